// Choosing the model to show, the deviation, the limits, the compound set and the notes.
#include "platform/NumberFormat.h"
#include "selection/SelectionEngine.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitSets.h"

#include <cmath>

SelectionView SelectionEngine::showSelection(const SelectionInputs& in, int scrollPosition) {
    SelectionView view;
    const int last = m_table.lastColumn();
    int p = -1;
    if (scrollPosition > 0) {
        p = std::min(scrollPosition, last);
        if (in.SelectionMode == 1)
            view.MarkedColumn = p;
    } else if (in.SelectionMode == 1) {
        p = in.ModelIndex >= 0 ? in.ModelIndex + 1 : -1;
        if (p > last)
            p = -1;
        view.MarkedColumn = p;
    } else {
        double required = 0;
        double best = 1000000;
        if (NumberFormat::parse(in.RequiredCapacity, required, false, m_context.Separator)) {
            for (int j = 1; j <= last; ++j) {
                double q = 0;
                if (!m_table.number(j, 1, q))
                    continue;
                const double d = std::fabs(q - required);
                if (d < best) { // ties keep the lower column: the smaller displacement
                    best = d;
                    p = j;
                }
            }
        }
        view.MarkedColumn = p;
    }
    view.Column = p;
    if (p > 0) {
        const int supply = supplyListIndex(p - 1);
        if (supply >= 0 && supply < m_supplyList.size())
            view.SupplyText = m_supplyList[supply];
        view.SelectedModelName = m_table.text(p, 0);
        view.FirstColumn = p;
    }
    view.Marked = view.FirstColumn == view.MarkedColumn;

    view.ShowDeviation = in.SelectionMode == 0;
    double q = 0, required = 0;
    if (p > 0 && m_table.number(p, 1, q) &&
        NumberFormat::parse(in.RequiredCapacity, required, false, m_context.Separator)) {
        view.DeviationValue = q - required;
        view.Deviation =
            NumberFormat::FormatGeneral(view.DeviationValue, 4, 1, m_context.Separator) +
            QStringLiteral(" ") + ParamUnitName(&m_context.Units, TUserParams::CapacityIndex);
    } else {
        view.Deviation = QStringLiteral("-");
    }

    // The chosen model is the one of the model list: p - 1.
    const int chosen = p > 0 ? p - 1 : -1;
    if (chosen >= 0 && !limitsOk(chosen)) {
        const QString unit = ParamUnitName(&m_context.Units, TUserParams::TemperatureIndex);
        const auto range = [&](double low, double high) {
            return NumberFormat::formatFixed(low, 0, m_context.Separator) + unit +
                   QStringLiteral(" ... ") +
                   NumberFormat::formatFixed(high, 0, m_context.Separator) + unit;
        };
        const QString t0Caption = caption(114);
        view.ShowLimits = true;
        if (m_family == ProductFamily::CondensingUnit) {
            const CondensingUnitRecord& u = m_units[chosen].Unit;
            view.EvaporatingLimits =
                t0Caption + QStringLiteral(":  ") +
                range(u.UnitEvapTempMinItem.Value, u.UnitEvapTempMaxItem.Value);
        } else {
            const CompressorRecord& r = m_models[chosen].Record;
            view.EvaporatingLimits = t0Caption + QStringLiteral(":  ") +
                                     range(r.EvapTempMinItem.Value, r.EvapTempMaxItem.Value);
            view.CondensingLimits = caption(117) + QStringLiteral(": ") +
                                    range(r.CondTempMinItem.Value, r.CondTempMaxItem.Value);
        }
    }
    if (m_family == ProductFamily::SeparatingHood && isSpeedControlled(in.SupplyIndex) &&
        !in.FrequencyFixed && view.FirstColumn > 0) {
        double f = 0;
        if (m_table.number(view.FirstColumn, 6, f)) {
            view.CopyFrequency = true;
            view.Frequency = m_table.text(view.FirstColumn, 6);
        }
    }
    return view;
}

CompoundView SelectionEngine::compound(const SelectionInputs& in, const SelectionView& view) const {
    CompoundView c;
    if (m_family != ProductFamily::SeparatingHood || !in.Compound || modelCount() == 0)
        return c;
    const int chosen = view.Column > 0 ? view.Column - 1 : -1;
    double q = 0;
    if (chosen < 0 || m_models[chosen].Record.MaxCompoundCount <= 1 ||
        !m_table.number(view.FirstColumn, 1, q))
        return c;
    c.Visible = true;
    c.Maximum = m_models[chosen].Record.MaxCompoundCount;
    c.CountEnabled = c.Maximum > 2;
    c.Count = c.CountEnabled ? in.CompoundCount : 2;
    c.ModelName = m_models[chosen].Record.ModelName;
    for (const int row : {1, 3, 4, 5})
        c.Captions << m_table.label(row);
    const bool tooMany = c.Count > c.Maximum;
    for (const int row : {1, 3, 4, 5}) {
        double value = 0;
        if (tooMany || !m_table.number(view.FirstColumn, row, value))
            c.Values << QString();
        else
            c.Values << NumberFormat::FormatGeneral(c.Count * value, 4, 1, m_context.Separator);
    }
    return c;
}

QStringList SelectionEngine::notes(const SelectionInputs&, const SelectionView& view,
                                   bool compoundShown) const {
    QStringList lines;
    if (m_family != ProductFamily::CondensingUnit)
        lines << m_context.Lang.text(500) << QString();
    const QString arrow = QStringLiteral("-> ");
    if (m_refrigerant.size() > 1 && m_refrigerant.at(1) == QLatin1Char('4'))
        lines << arrow + m_context.Lang.text(814);
    if (m_family == ProductFamily::SeparatingHood) {
        if (compoundShown)
            lines << arrow + m_context.Lang.text(817);
        if (view.Column > 0 && supplyListIndex(view.Column - 1) == 11)
            lines << arrow + m_context.Lang.text(818);
    }
    if (m_family == ProductFamily::CondensingUnit && view.Column > 0) {
        const QString warning = m_units[view.Column - 1].Warning;
        if (!warning.isEmpty())
            lines << QString() << warning;
    }
    return lines;
}
