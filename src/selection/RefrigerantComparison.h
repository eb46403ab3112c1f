#pragma once
// One model at one design point for several refrigerants, side by side: each refrigerant's
// result is a selection run of its own (the numbers of `select --model NAME --refrigerant X`),
// with the glide at the evaporating pressure and the GWP beside it.
#include "selection/SelectionRun.h"

#include <QList>
#include <QString>
#include <QStringList>

class TUserParams;

namespace kv::refprops {
class FluidLibrary;
}

// The compared quantities, in column order after the refrigerant.
enum class ComparedValue {
    Capacity,
    PowerInput,
    Cop,
    MassFlow,
    Current,
    DischargeTemperature,
    Glide,
    Gwp,
    Co2ePerKg,
};
inline constexpr int kComparedValueCount = static_cast<int>(ComparedValue::Co2ePerKg) + 1;

// The JSON key of a quantity ("capacity", "power_input", ..., "co2e_per_kg").
QString comparedValueKey(ComparedValue value);

struct ComparisonRow {
    QString Refrigerant;
    // in the request's unit set; NaN where the cell shows "-"
    QList<double> Values;
    QStringList Texts;     // as shown
    QStringList Messages;  // why values are missing (the selection's refusal, the GWP file)
    bool Selected = false; // the selection ran (false: refused, every result is "-")
    // Texts[v] as a window shows it: the number with the user's decimal separator
    QString shownText(int v, QChar separator) const;
};

// The order of the comparison's columns: by value, and cells without one ("-", NaN) last
// whichever way up. True when a sorts before b in ascending order; for descending order the
// table asks the other way round, so "-" must compare as the larger one then.
bool ComparedValueLess(double a, double b, bool ascending);

// One design condition every row is selected at ("Verdampfungstemperatur", "-12.5", "°C"):
// numbers written with a point, as the rows' texts.
struct ComparisonCondition {
    QString Caption;
    QString Text;
    QString Unit;
    // "-12,5 °C": a number with the given decimal separator, then the unit after a blank
    QString shown(QChar separator) const;
};

struct Comparison {
    QStringList Labels; // "Kältemittel" and one per ComparedValue, with units
    // The design point (evaporating, suction, superheat, condensing or ambient, liquid, supply,
    // frequency), in window order; the refrigerant is what the rows vary.
    QList<ComparisonCondition> Conditions;
    QList<ComparisonRow> Rows;
    QStringList Errors; // why nothing could be compared
    int Status = 0;     // 0 every row selected, 1 no comparison, 2 some rows refused
};

// Compares request.Model (request.Inputs.SelectionMode 1) for `refrigerants`; an empty list
// takes every refrigerant of the window's list whose data file holds that model. A refrigerant
// named in the list that has no such model is refused with a message. `units`: the unit set to
// show the values in (a window's, which may mix SI and imperial units); without it the
// request's SI or imperial set.
Comparison CompareRefrigerants(const SelectionRequest& request, const QStringList& refrigerants,
                               const kv::refprops::FluidLibrary& fluids,
                               const TUserParams* units = nullptr);
