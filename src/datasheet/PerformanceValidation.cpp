// The checks of the performance page's inputs, in the order the user reads them.
#include "datasheet/PerformancePage.h"

#include "platform/NumberFormat.h"
#include "refprops/PropertyLibrary.h"
#include "texts/Messages.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitKinds.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Tolerance of the comparisons with the product's limits: the limits pass through a unit
// conversion, the typed values do not.
constexpr double kLimitSlack = 1e-6;

} // namespace

struct PerformancePage::Check {
    const PerformancePage& page;
    Language l;
    QString message;
    QString warning;

    bool failed() const { return !message.isEmpty(); }
    // "Fehler! <caption> Kein Wert zugewiesen: " and the like.
    void error(const QString& caption, int code, const QString& detail = QString()) {
        if (failed())
            return;
        message = BuildMessage(l, 0) + caption + QLatin1Char(' ') +
                  BuildMessage(l, static_cast<uint32_t>(code), {detail});
    }
    void limits(const QString& caption) {
        if (!failed())
            message = BuildMessage(l, 0) + caption + QLatin1Char(' ') + BuildMessage(l, 11);
    }
    bool number(const QString& text, double& value) const {
        return NumberFormat::parse(text, value, false, page.m_context.Separator) &&
               std::isfinite(value);
    }
    QString belowZero() const { return BuildMessage(l, 8) + QStringLiteral(" < 0"); }
};

bool PerformancePage::validate() {
    if (!m_ready) {
        // Nothing is checked while the page is not ready (the standard rating conditions).
        m_view.Error.clear();
        m_view.Warning = false;
        m_view.CalculateEnabled = m_refrigerantKnown;
        return true;
    }
    bool warning = false;
    const QString message = validationMessage(warning);
    m_view.Error = message;
    m_view.Warning = warning;
    m_view.CalculateEnabled = m_refrigerantKnown && (message.isEmpty() || warning);
    return message.isEmpty() || warning;
}

QString PerformancePage::validationMessage(bool& warning) const {
    warning = false;
    TUserParams& u = m_context.Units;
    const int tempUnit = u.ParamUnit(TUserParams::TemperatureIndex);
    Check c{*this, m_context.Lang, {}, {}};

    // The band of temperatures the refrigerant's properties cover, in the user's unit.
    const std::string fluid = m_request.RefrigerantName.toStdString();
    double lowK = 0;
    double highK = 373;
    try {
        lowK = m_context.Properties.T_D(fluid, 5000);
        highK = m_context.Properties.TC(fluid) - 3;
        if (highK < -1000)
            highK = 373;
    } catch (const std::exception&) {
        // An unknown refrigerant is reported on its own; the band stays wide.
    }
    const double low = u.Convert(UnitKind::Temperature, KindUnit::Kelvin, tempUnit, lowK);
    const double high = u.Convert(UnitKind::Temperature, KindUnit::Kelvin, tempUnit, highK);

    const PerformanceInputs& in = m_in;
    const QString& evaporating = m_view.EvaporatingCaption;
    const QString& condensing = m_view.CondensingCaption;

    // 1, 2: suction gas and evaporator superheat.
    double suction = 0, evap = 0;
    if (!c.number(in.Suction, suction))
        c.error(m_view.SuctionCaption, 2);
    else if (in.SuctionSuperheat && !in.EvapPercent && suction < 0)
        c.error(m_view.SuctionCaption, 3, c.belowZero());
    if (!c.number(in.EvapSuperheat, evap))
        c.error(m_view.EvapSuperheatCaption, 2);
    else if (in.EvapPercent) {
        if (evap < 0 || evap > 100)
            c.error(m_view.EvapSuperheatCaption, 3);
    } else if (evap < 0) {
        c.error(m_view.EvapSuperheatCaption, 3, c.belowZero());
    } else if (in.SuctionSuperheat && evap > suction + 0.1) {
        // The evaporator cannot use more superheat than the suction gas has.
        c.error(m_view.EvapSuperheatCaption, 3);
    }

    // 3: liquid. The liquid temperature may not lie above the whole condensing range.
    double liquid = 0, tcStart = 0, tcEnd = 0;
    const bool tcStartOk = c.number(in.TcStart, tcStart);
    const bool tcEndOk = c.number(in.TcEnd, tcEnd);
    const auto liquidAboveRange = [&] {
        return !in.LiquidSubcooling && tcStartOk && tcEndOk && liquid > tcStart + 0.1 &&
               liquid > tcEnd + 0.1;
    };
    if (!c.number(in.Liquid, liquid))
        c.error(m_view.LiquidCaption, 2);
    else if (in.LiquidSubcooling && liquid < 0)
        c.error(m_view.LiquidCaption, 3, c.belowZero());
    else if (liquidAboveRange())
        c.error(m_view.LiquidCaption, 3);

    // 4: frequency. Outside the product's range it is only a warning.
    double f = 0;
    if (!c.number(in.Frequency, f))
        c.error(m_view.FrequencyCaption, 2);
    else if (f < 10 || f > 120)
        c.error(m_view.FrequencyCaption, 3);
    else if (f < m_freqMin || f > m_freqMax)
        c.warning = BuildMessage(c.l, 1) + m_view.FrequencyCaption + QLatin1Char(' ') +
                    BuildMessage(c.l, 3);

    // 5 to 10: the ranges within the refrigerant's band, their steps.
    const auto bounded = [&](const QString& text, const QString& caption, double& value) {
        if (!c.number(text, value)) {
            c.error(caption, 2);
            return false;
        }
        if (value < low || value > high) {
            c.error(caption, 3);
            return false;
        }
        return true;
    };
    double t0Start = 0, t0End = 0, tc0 = 0, tc1 = 0;
    const bool t0StartOk = bounded(in.T0Start, evaporating, t0Start);
    const bool t0EndOk = bounded(in.T0End, evaporating, t0End);
    if (t0StartOk && t0EndOk && std::fabs(t0Start - t0End) <= 0.01)
        c.error(evaporating, 3);
    bounded(in.TcStart, condensing, tc0);
    bounded(in.TcEnd, condensing, tc1);
    if (liquidAboveRange())
        c.error(m_view.LiquidCaption, 3);
    const QString stepDetail = RemoveChars(c.l.text(TextId::Step), QStringLiteral("&:"));
    double t0Step = 0, tcStep = 0;
    if (!c.number(in.T0Step, t0Step))
        c.error(evaporating, 2);
    else if (std::fabs(t0Step) < 0.1)
        c.error(evaporating, 3, stepDetail);
    else if (t0StartOk && t0EndOk && std::fabs(t0Start - t0End) / std::fabs(t0Step) >= 200 &&
             !c.failed())
        c.message = BuildMessage(c.l, 9);
    if (!c.number(in.TcStep, tcStep))
        c.error(condensing, 2);
    else if (std::fabs(tcStep) < 0.1)
        c.error(condensing, 3, stepDetail);

    // 11 to 14: the product's limits, whichever way a range runs.
    const auto [evapMin, evapMax, condMin, condMax] = m_request.limits();
    if (t0StartOk && t0EndOk) {
        if (std::min(t0Start, t0End) < evapMin - kLimitSlack ||
            std::max(t0Start, t0End) > evapMax + kLimitSlack)
            c.limits(evaporating);
    }
    if (tcStartOk && tcEndOk) {
        const bool compressor = !m_request.traits().IsUnit;
        if ((compressor && std::min(tcStart, tcEnd) < condMin - kLimitSlack) ||
            std::max(tcStart, tcEnd) > condMax + kLimitSlack)
            c.limits(condensing);
    }

    if (c.failed())
        return c.message;
    warning = !c.warning.isEmpty();
    return c.warning;
}
