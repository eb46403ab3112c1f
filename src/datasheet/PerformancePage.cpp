// The set-up of the performance page and its reactions to the inputs.
#include "datasheet/PerformancePage.h"

#include "datasheet/PerformanceUnits.h"
#include "platform/NumberFormat.h"
#include "refprops/PropertyLibrary.h"
#include "selection/SelectionPrintout.h"
#include "texts/Messages.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitSets.h"

#include <cmath>
#include <exception>

PerformancePage::PerformancePage(DataSheetRequest request, PerformanceContext context)
    : m_request(std::move(request)), m_context(context) {
    m_rowsPerBlock = m_request.traits().IsUnit ? 10 : 8;
    m_view.EvaporatingCaption = caption(TextId::EvaporatingTemperature);
    m_view.CondensingCaption = caption(TextId::CondensingTemperature);
    if (m_request.traits().IsUnit) {
        // The window's caption tells air (ambient) from water (inlet temperature).
        const QString shown = m_request.Selection.Shown.value(ShownInput::Condensing).Caption;
        m_view.CondensingCaption = shown.isEmpty() ? caption(TextId::AmbientTemperature)
                                                   : RemoveChars(shown, QStringLiteral("&:")) + ':';
        m_view.LiquidShown = false;
    }
    m_view.EvapSuperheatCaption = caption(TextId::EvaporatorSuperheat);
    m_view.FrequencyCaption = caption(TextId::OperatingFrequency);
    m_view.FrequencyUnit = unitOf(TUserParams::FrequencyIndex);
    refreshModeTexts();
    resetGrid();
}

QString PerformancePage::caption(int text) const {
    return RemoveChars(m_context.Lang.text(text), QStringLiteral("&:")) + QLatin1Char(':');
}

QString PerformancePage::temperatureUnit() const {
    return unitOf(TUserParams::TemperatureIndex);
}

QString PerformancePage::unitOf(int parameter) const {
    return ParamUnitName(&m_context.Units, parameter);
}

QString PerformancePage::format(double value, int digits) const {
    return NumberFormat::formatGeneral(value, digits, m_context.Separator);
}

void PerformancePage::refreshModeTexts() {
    const int temperature = TUserParams::TemperatureIndex;
    const int difference = TUserParams::TempDifferenceIndex;
    m_view.SuctionCaption = caption(m_in.SuctionSuperheat ? TextId::SuctionGasSuperheat
                                                          : TextId::SuctionGasTemperature);
    m_view.SuctionUnit = unitOf(m_in.SuctionSuperheat ? difference : temperature);
    m_view.EvapSuperheatUnit = m_in.EvapPercent ? QStringLiteral("%") : unitOf(difference);
    m_view.LiquidCaption =
        caption(m_in.LiquidSubcooling ? TextId::LiquidSubcooling : TextId::LiquidTemperature);
    m_view.LiquidUnit = unitOf(m_in.LiquidSubcooling ? difference : temperature);
}

void PerformancePage::writeSuction() {
    m_in.Suction =
        m_in.SuctionSuperheat ? format(m_suctionSuperheat, 3) : format(m_suctionGasTemp, 4);
    refreshModeTexts();
}

void PerformancePage::writeEvapSuperheat() {
    m_in.EvapSuperheat =
        m_in.EvapPercent ? format(m_evapSuperheatPct, 4) : format(m_evapSuperheatK, 3);
    refreshModeTexts();
}

void PerformancePage::writeLiquid() {
    if (m_in.LiquidSubcooling) {
        m_in.Liquid = format(m_subcooling, 3);
    } else {
        // The lowest condensing temperature of the range: no subcooling there.
        double start = 0, end = 0;
        const QChar sep = m_context.Separator;
        const bool lower = NumberFormat::parse(m_in.TcStart, start, false, sep) &&
                           NumberFormat::parse(m_in.TcEnd, end, false, sep) && end < start;
        m_in.Liquid = lower ? m_in.TcEnd : m_in.TcStart;
    }
    refreshModeTexts();
}

void PerformancePage::setUp() {
    if (m_setUp)
        return;
    m_setUp = true;
    m_ready = false;
    const PerformanceUnits units(m_context.Units);
    const CompressorRecord& record = m_request.compressor();

    // The conditions of a new sheet, stated in SI and shown in the user's units.
    m_in.T0Step = format(units.differenceFromKelvin(5), 4);
    m_in.TcStep = m_in.T0Step;
    m_frequency = units.frequencyFromHz(50);
    m_suctionGasTemp = units.fromCelsius(25);
    m_suctionSuperheat = units.differenceFromKelvin(10);
    m_evapSuperheatK = units.differenceFromKelvin(10);
    m_subcooling = units.differenceFromKelvin(0);

    // The product's table range, whole numbers inside its limits (a unit's own limits default
    // to its compressor's).
    const auto [evapMin, evapMax, condMin, condMax] = m_request.limits();
    const auto whole = [this](double value, bool up) {
        const double rounded = up ? std::ceil(value - 1e-6) : std::floor(value + 1e-6);
        return NumberFormat::formatFixed(rounded, 0, m_context.Separator);
    };
    m_in.T0Start = whole(evapMin, true);
    m_in.T0End = whole(evapMax, false);
    m_in.TcStart = whole(condMin, true);
    m_in.TcEnd = whole(condMax, false);

    // The frequency of the selection, within the product's range.
    m_freqMin = record.MinFrequencyItem.Value;
    m_freqMax = record.MaxFrequencyItem.Value;
    m_frequency = std::isfinite(m_request.OperatingFrequency) ? m_request.OperatingFrequency : 0;
    if (m_frequency < 1)
        m_frequency = units.frequencyFromHz(50);
    if (m_frequency < m_freqMin)
        m_frequency = m_freqMin;
    if (m_freqMax < 1)
        m_freqMax = m_frequency;
    if (m_frequency > m_freqMax)
        m_frequency = m_freqMax;
    // Shown as exactly as the selection used it, so that the table repeats its numbers.
    m_in.Frequency = format(m_frequency, 6);

    writeSuction();
    writeEvapSuperheat();
    writeLiquid();
    takeCallerConditions();

    m_refrigerantKnown =
        kv::refprops::knowsFluid(m_context.Properties, m_request.RefrigerantName.toStdString());
    m_view.InputsEnabled = m_refrigerantKnown;
    m_ready = true;
    if (!m_refrigerantKnown) {
        resetGrid();
        m_view.CalculateEnabled = false;
        m_view.Warning = false;
        m_view.Error = RefrigerantNotDefinedMessage(m_context.Lang);
        return;
    }
    rangeChanged(false);
}

void PerformancePage::takeCallerConditions() {
    const SelectionInputs& caller = m_request.Selection.Inputs;
    m_in.SuctionSuperheat = caller.SuctionMode == 1;
    m_in.Suction = caller.Suction;
    m_in.EvapPercent = false;
    m_in.EvapSuperheat = caller.UsefulSuperheat;
    if (m_request.traits().HasLiquidInput) {
        m_in.LiquidSubcooling = caller.LiquidMode == 1;
        m_in.Liquid = caller.Liquid;
    }
    refreshModeTexts();

    // The same conditions as numbers; a value that is no number leaves the rest as it is.
    const PerformanceUnits units(m_context.Units);
    const auto number = [this](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, m_context.Separator) && std::isfinite(value);
    };
    double t0 = 0, tc = 0, suction = 0, liquid = 0, share = 0;
    if (!number(caller.EvaporatingTemperature, t0) || !number(caller.Suction, suction))
        return;
    if (m_in.SuctionSuperheat) {
        m_suctionSuperheat = suction;
        m_suctionGasTemp = units.plus(t0, suction);
    } else {
        m_suctionGasTemp = suction;
        m_suctionSuperheat = units.difference(suction, t0);
    }
    if (!m_request.traits().HasLiquidInput) {
        m_subcooling = 0;
    } else {
        if (!number(caller.Liquid, liquid))
            return;
        if (m_in.LiquidSubcooling) {
            m_subcooling = liquid;
        } else {
            if (!number(caller.CondensingTemperature, tc))
                return;
            m_subcooling = units.difference(tc, liquid);
        }
    }
    if (!number(m_request.Selection.Shown.value(ShownInput::SuperheatShare).Text, share))
        return;
    m_evapSuperheatPct = share;
    m_evapSuperheatK = share * m_suctionSuperheat / 100;
}
