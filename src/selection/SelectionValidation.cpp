// Validation of the design conditions.
#include "platform/NumberFormat.h"
#include "productdata/CompressorRecord.h"
#include "refprops/PropertyLibrary.h"
#include "selection/SelectionEngine.h"
#include "texts/Messages.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitKinds.h"
#include "units/UnitSets.h"

#include <cmath>
#include <exception>

namespace {

// The evaporator superheat share in percent, as the window shows it; false when it is no
// percentage at all (negative, above 100 or beyond any number).
bool superheatShare(double useful, double superheat, QString& text) {
    const double share = std::round(useful / superheat * 100);
    if (!std::isfinite(share)) {
        text = QStringLiteral("-");
        return false;
    }
    // Shares far out of range are shown as whole numbers too.
    text = NumberFormat::formatFixed(share, 0, QLatin1Char('.'));
    return share >= 0 && share <= 100;
}

} // namespace

ValidationResult SelectionEngine::validate(const SelectionInputs& in) const {
    const QChar sep = m_context.Separator;
    const auto number = [sep](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, sep);
    };
    TUserParams& u = m_context.Units;
    const int tempUnit = u.ParamUnit(TUserParams::TemperatureIndex);
    const int diffKind = u.ParamKind(TUserParams::TempDifferenceIndex);
    const int diffUnit = u.ParamUnit(TUserParams::TempDifferenceIndex);
    const auto temperature = [&](double celsius) {
        return u.Convert(UnitKind::Temperature, KindUnit::Celsius, tempUnit, celsius);
    };
    const auto kelvinOf = [&](double userTemperature) {
        return u.Convert(UnitKind::Temperature, tempUnit, KindUnit::Kelvin, userTemperature);
    };
    const auto celsiusOf = [&](double userTemperature) {
        return u.Convert(UnitKind::Temperature, tempUnit, KindUnit::Celsius, userTemperature);
    };
    // A difference of two temperatures in the user's temperature difference unit.
    const auto difference = [&](double a, double b) {
        return u.Convert(diffKind, KindUnit::Kelvin, diffUnit, kelvinOf(a) - kelvinOf(b));
    };
    const auto differenceToKelvin = [&](double d) {
        return u.Convert(diffKind, diffUnit, KindUnit::Kelvin, d);
    };
    const auto defaultDifference = [&](double kelvin) {
        return u.Convert(diffKind, KindUnit::Kelvin, diffUnit, kelvin);
    };

    ValidationResult v;
    const std::string fluid = m_refrigerant.toStdString();
    double tMinK = 0;
    try {
        tMinK = m_context.Properties.T_D(fluid, 5000);
    } catch (const std::exception&) {
        tMinK = 0; // an unknown refrigerant has no lower bound; its calculation fails later
    }
    double tMaxK = m_context.Properties.TC(fluid) - 3;
    if (tMaxK < -1000)
        tMaxK = 373;
    v.MinTemperature = u.Convert(UnitKind::Temperature, KindUnit::Kelvin, tempUnit, tMinK);
    v.MaxTemperature = u.Convert(UnitKind::Temperature, KindUnit::Kelvin, tempUnit, tMaxK);

    using Step = ValidationStep;
    QList<Step>& failed = v.FailedSteps;
    const auto fail = [&](Step step) { failed.append(step); };
    if (modelCount() == 0)
        fail(Step::NoModels);
    // No file, or a damaged one: said alone (after an empty model list), as the data sheet says it.
    const bool refrigerantKnown = kv::refprops::knowsFluid(m_context.Properties, fluid);
    if (!refrigerantKnown)
        fail(Step::RefrigerantNotDefined);
    double t0 = 0, tc = 0, suction = 0, useful = 0, liquid = 0, frequency = 0;
    if (!number(in.EvaporatingTemperature, t0)) {
        fail(Step::EvaporatingMissing);
        t0 = temperature(0);
    }
    if (!number(in.CondensingTemperature, tc)) {
        fail(Step::CondensingMissing);
        tc = temperature(40);
    }
    const bool suctionOk = number(in.Suction, suction);
    if (!suctionOk)
        fail(Step::SuctionMissing);
    const bool usefulOk = number(in.UsefulSuperheat, useful);
    if (!usefulOk)
        fail(Step::UsefulSuperheatMissing);
    const bool liquidOk = number(in.Liquid, liquid);
    if (!liquidOk)
        fail(Step::LiquidMissing);
    const bool frequencyOk = number(in.Frequency, frequency);
    if (!frequencyOk)
        fail(Step::FrequencyMissing);
    if (t0 > v.MaxTemperature)
        fail(Step::EvaporatingTooHigh);
    if (t0 < v.MinTemperature)
        fail(Step::EvaporatingTooLow);
    if (tc > v.MaxTemperature)
        fail(Step::CondensingTooHigh);
    if (tc < v.MinTemperature)
        fail(Step::CondensingTooLow);
    // Compared in °C, so that the margin of condensing units means 20 K in every unit set.
    if (m_family->condensingTooLow(celsiusOf(t0), celsiusOf(tc)))
        fail(Step::CondensingNotAbove);

    // Suction gas superheat: the temperature less t0, or given directly.
    double superheat = defaultDifference(10);
    if (suctionOk) {
        superheat = in.SuctionMode == 0 ? difference(suction, t0) : suction;
        if (differenceToKelvin(superheat) < -0.0001) {
            fail(Step::SuctionSuperheatNegative);
            superheat = defaultDifference(10);
        }
    }
    if (!usefulOk)
        useful = 0;
    if (differenceToKelvin(useful) < -0.0001) {
        fail(Step::UsefulSuperheatNegative);
        useful = 0;
    }
    // The share of the suction superheat that the evaporator uses.
    if (std::fabs(useful - superheat) < 0.000001) {
        v.SuperheatShare = QStringLiteral("100");
    } else if (std::fabs(superheat) < 0.000001) {
        // No suction superheat leaves no room for a useful one.
        v.SuperheatShare = QStringLiteral("-");
        v.SuperheatShareInvalid = true;
        fail(Step::SuperheatShareInvalid);
    } else if (!superheatShare(useful, superheat, v.SuperheatShare)) {
        v.SuperheatShareInvalid = true;
        fail(Step::SuperheatShareInvalid);
    }
    double subcooling = 0;
    if (m_family->hasLiquidInput()) {
        if (liquidOk) {
            subcooling = in.LiquidMode == 0 ? difference(tc, liquid) : liquid;
            if (differenceToKelvin(subcooling) < -0.0001) {
                fail(Step::SubcoolingNegative);
                subcooling = 0;
            }
        }
        // The liquid must stay warmer than the evaporation; a condensing temperature that is not
        // above t0 has already been reported for the same reason.
        const double liquidTemperature =
            u.Convert(UnitKind::Temperature, KindUnit::Kelvin, tempUnit,
                      kelvinOf(tc) - differenceToKelvin(subcooling));
        if (t0 > liquidTemperature && !failed.contains(Step::CondensingNotAbove))
            fail(Step::LiquidBelowEvaporating);
    }
    v.EvaporatingTemperature = t0;
    v.CondensingTemperature = tc;
    v.SuctionSuperheat = superheat;
    v.UsefulSuperheat = useful;
    v.Subcooling = subcooling;
    v.Frequency = frequency;

    const bool rangeSteps = m_family->checksFrequencyRange();
    if (rangeSteps) {
        // With models but none chosen there is no range to check and nothing to report yet;
        // without any model the listing still says so.
        const bool chosen = in.ModelIndex >= 0 && in.ModelIndex < modelCount();
        if (!chosen && modelCount() > 0 && refrigerantKnown)
            return v;
    }
    if (rangeSteps && in.ModelIndex >= 0 && in.ModelIndex < modelCount()) {
        const CompressorRecord& r = compressor(in.ModelIndex);
        if (frequencyOk && frequency <= r.MinFrequencyItem.Value - 1) {
            fail(Step::FrequencyBelowRange);
            frequency = r.MinFrequencyItem.Value;
            v.FrequencyReplaced = true;
        }
        if (frequencyOk && frequency >= r.MaxFrequencyItem.Value + 1) {
            fail(Step::FrequencyAboveRange);
            frequency = r.MaxFrequencyItem.Value;
            v.FrequencyReplaced = true;
        }
        v.Frequency = frequency;
    }

    v.MessagesBuilt = true;
    if (failed.isEmpty())
        return v;
    const Language l = m_context.Lang;
    const QString error = l.text(TextId::Error) + QStringLiteral("! ");
    const QString tempSymbol = ParamUnitName(&u, TUserParams::TemperatureIndex);
    const QString suctionItem =
        caption(in.SuctionMode == 0 ? TextId::SuctionGasTemperature : TextId::SuctionGasSuperheat);
    const QString liquidItem =
        caption(in.LiquidMode == 0 ? TextId::LiquidTemperature : TextId::LiquidSubcooling);
    const QString condensingCaption = caption(m_family->condensingCaption());
    const auto fixed1 = [sep](double x) { return NumberFormat::formatFixed(x, 1, sep); };
    QStringList& messages = v.Messages;
    for (const Step step : failed) {
        if (step == Step::RefrigerantNotDefined) {
            messages = {RefrigerantNotDefinedMessage(l)};
            break;
        }
        if (step == Step::NoModels) {
            messages = {l.text(TextId::PleaseContactKryonvel)};
            break;
        }
        QString line = error;
        if (step >= Step::EvaporatingMissing && step <= Step::FrequencyMissing)
            line += l.text(TextId::NoValueAllocated) + QStringLiteral(": ");
        if (step == Step::SuperheatShareInvalid)
            line += l.text(TextId::InvalidValue) + QStringLiteral(": ");
        switch (step) {
        case Step::EvaporatingMissing:
            line += caption(TextId::EvaporatingTemperature);
            break;
        case Step::CondensingMissing:
            line += condensingCaption;
            break;
        case Step::SuctionMissing:
            line += suctionItem;
            break;
        case Step::UsefulSuperheatMissing:
            line += caption(TextId::EvaporatorSuperheat);
            break;
        case Step::LiquidMissing:
            line += liquidItem;
            break;
        case Step::FrequencyMissing:
            line += caption(TextId::OperatingFrequency);
            break;
        case Step::EvaporatingTooHigh:
            line += caption(TextId::EvaporatingTemperature) + " > " + fixed1(v.MaxTemperature) +
                    tempSymbol;
            break;
        case Step::EvaporatingTooLow:
            line += caption(TextId::EvaporatingTemperature) + " < " + fixed1(v.MinTemperature) +
                    tempSymbol;
            break;
        case Step::CondensingTooHigh:
            line += condensingCaption + " > " + fixed1(v.MaxTemperature) + tempSymbol;
            break;
        case Step::CondensingTooLow:
            line += condensingCaption + " < " + fixed1(v.MinTemperature) + tempSymbol;
            break;
        case Step::CondensingNotAbove:
            line += caption(TextId::EvaporatingTemperature) + " >= " + condensingCaption;
            break;
        case Step::SuctionSuperheatNegative:
            line += caption(TextId::SuctionGasSuperheat) + " < 0";
            break;
        case Step::UsefulSuperheatNegative:
            line += caption(TextId::EvaporatorSuperheat) + " < 0";
            break;
        case Step::SuperheatShareInvalid:
            line += caption(TextId::ShareOfEvaporatorSuperheat);
            break;
        case Step::SubcoolingNegative:
            line += caption(TextId::LiquidSubcooling) + " < 0";
            break;
        case Step::LiquidBelowEvaporating:
            line += caption(TextId::LiquidTemperature) + " < " +
                    caption(TextId::EvaporatingTemperature);
            break;
        case Step::FrequencyBelowRange:
        case Step::FrequencyAboveRange:
            line += caption(TextId::OperatingFrequency) +
                    (step == Step::FrequencyBelowRange ? " < " : " > ") +
                    NumberFormat::formatFixed(v.Frequency, 0, sep) + " " +
                    ParamUnitName(&u, TUserParams::FrequencyIndex);
            break;
        default:
            break;
        }
        messages.append(line);
    }
    return v;
}
