// How the performance page reacts to the user: ranges, conditions, mode boxes and standard
// rating conditions.
#include "datasheet/PerformancePage.h"

#include "datasheet/PerformanceUnits.h"
#include "platform/NumberFormat.h"
#include "texts/Messages.h"

#include <cmath>

namespace {

const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");

} // namespace

void PerformancePage::rangeChanged(bool senderFocused) {
    // Also while the standard rating conditions hold: then validation lets everything pass.
    if (!m_setUp)
        return;
    if (!validate())
        return;
    const QString warning = m_view.Warning ? m_view.Error : QString();
    rebuild();
    PerformanceRange t0, tc;
    readCounts(t0, tc);
    const long long cells = static_cast<long long>(t0.Count) * tc.Count;
    if (cells < 1) {
        m_view.CalculateEnabled = false;
        return;
    }
    if (cells > 100) {
        m_view.Error = BuildMessage(m_context.Lang, 9);
        m_view.Warning = false;
        m_view.CalculateEnabled = false;
        return;
    }
    m_view.Error = warning;
    m_view.Warning = !warning.isEmpty();
    m_view.CalculateEnabled = true;
    if (m_context.AutoCalc)
        calculate();
    if (senderFocused)
        m_conditionsChanged = true;
}

void PerformancePage::conditionChanged(bool senderFocused) {
    if (!m_ready)
        return;
    rangeChanged(false);
    // The standard rating conditions stand in for the user's own, which wait in the saved
    // conditions.
    if (!m_view.hasError() && !m_in.StandardRating)
        storeTypedConditions();
    if (senderFocused)
        m_conditionsChanged = true;
}

void PerformancePage::storeTypedConditions() {
    const auto number = [this](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, m_context.Separator) && std::isfinite(value);
    };
    double value = 0;
    if (number(m_in.Suction, value))
        (m_in.SuctionSuperheat ? m_suctionSuperheat : m_suctionGasTemp) = value;
    if (number(m_in.EvapSuperheat, value))
        (m_in.EvapPercent ? m_evapSuperheatPct : m_evapSuperheatK) = value;
    if (m_in.LiquidSubcooling && number(m_in.Liquid, value))
        m_subcooling = value;
}

void PerformancePage::calculateClicked() {
    if (!m_setUp || !validate())
        return;
    rangeChanged(false);
    if (!m_context.AutoCalc && m_view.CalculateEnabled)
        calculate();
}

void PerformancePage::suctionModeClicked(bool focused) {
    writeSuction();
    if (focused)
        m_conditionsChanged = true;
    conditionChanged(false);
}

void PerformancePage::evapModeClicked(bool focused) {
    writeEvapSuperheat();
    if (focused)
        m_conditionsChanged = true;
    conditionChanged(false);
}

void PerformancePage::liquidModeClicked(bool focused) {
    writeLiquid();
    if (focused)
        m_conditionsChanged = true;
    conditionChanged(false);
}

void PerformancePage::standardRatingClicked() {
    m_ready = false;
    m_conditionsChanged = true;
    if (m_in.StandardRating)
        applyStandardRating();
    else
        restoreSavedConditions();
    const bool standard = m_in.StandardRating;
    m_view.ModeBoxesShown = !standard;
    m_view.ConditionsEditable = !standard;
    m_ready = true;
    conditionChanged(false);
    // While the standard conditions hold, only the condensing range changes the table, and
    // unchecked.
    m_ready = !standard;
}

void PerformancePage::applyStandardRating() {
    m_savedConditions = {m_in.Suction,       m_in.SuctionSuperheat ? kTrue : kFalse,
                         m_in.EvapSuperheat, m_in.EvapPercent ? kTrue : kFalse,
                         m_in.Liquid,        m_in.LiquidSubcooling ? kTrue : kFalse,
                         m_in.Frequency};
    // EN 12900: 20 °C suction gas temperature, all of the superheat useful, no subcooling.
    const PerformanceUnits units(m_context.Units);
    m_suctionGasTemp = units.fromKelvin(293.15);
    m_in.SuctionSuperheat = false;
    writeSuction();
    m_evapSuperheatPct = 100;
    m_in.EvapPercent = true;
    writeEvapSuperheat();
    if (m_request.traits().HasLiquidInput) {
        m_subcooling = 0;
        m_in.LiquidSubcooling = true;
        writeLiquid();
    }
    m_in.Frequency = format(m_frequency, 6);
}

void PerformancePage::restoreSavedConditions() {
    if (m_savedConditions.size() <= 6)
        return;
    const QStringList& saved = m_savedConditions;
    const auto number = [this](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, m_context.Separator) && std::isfinite(value);
    };
    double value = 0;
    m_in.SuctionSuperheat = saved[1] == kTrue;
    if (!number(saved[0], value))
        return;
    (m_in.SuctionSuperheat ? m_suctionSuperheat : m_suctionGasTemp) = value;
    writeSuction();
    m_in.EvapPercent = saved[3] == kTrue;
    if (!number(saved[2], value))
        return;
    (m_in.EvapPercent ? m_evapSuperheatPct : m_evapSuperheatK) = value;
    writeEvapSuperheat();
    if (m_request.traits().HasLiquidInput) {
        m_in.LiquidSubcooling = saved[5] == kTrue;
        if (m_in.LiquidSubcooling) {
            if (!number(saved[4], value))
                return;
            m_subcooling = value;
            writeLiquid();
        } else {
            // The liquid temperature the user had typed comes back as it was.
            m_in.Liquid = saved[4];
            refreshModeTexts();
        }
    }
    m_in.Frequency = saved[6];
}

DataSheetConditions PerformancePage::conditions() const {
    DataSheetConditions c;
    c.Changed = m_conditionsChanged;
    c.Error = m_view.hasError();
    c.SuctionSuperheat = m_in.SuctionSuperheat;
    c.Suction = m_in.Suction;
    c.EvapPercent = m_in.EvapPercent;
    c.EvapSuperheat = m_in.EvapSuperheat;
    c.LiquidSubcooling = m_in.LiquidSubcooling;
    c.Liquid = m_in.Liquid;
    return c;
}
