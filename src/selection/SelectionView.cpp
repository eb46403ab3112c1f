// Choosing the model to show, the deviation, the limits, the compound set and the notes.
#include "platform/NumberFormat.h"
#include "productdata/CompressorRecord.h"
#include "selection/SelectionEngine.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitSets.h"

#include <cmath>

SelectionView SelectionEngine::tableView() const {
    SelectionView view;
    if (m_table.lastColumn() > 0) {
        view.FirstColumn = m_table.firstColumn();
        view.MarkedColumn = m_table.markedColumn();
    }
    view.Marked = view.FirstColumn == view.MarkedColumn;
    return view;
}

SelectionView SelectionEngine::showSelection(const SelectionInputs& in, int scrollPosition) {
    const QChar sep = m_context.Separator;
    const int capacityRow = row(ResultRow::Capacity);
    const int last = m_table.lastColumn();
    int p = -1;
    // Scrolling by capacity moves the table only: the mark stays on the model chosen by capacity.
    if (scrollPosition > 0) {
        p = std::min(scrollPosition, last);
        if (in.SelectionMode == 1)
            m_table.setMarkedColumn(p);
    } else if (in.SelectionMode == 1) {
        p = in.ModelIndex >= 0 ? in.ModelIndex + 1 : -1;
        if (p > last)
            p = -1;
        m_table.setMarkedColumn(p);
    } else {
        double required = 0;
        double best = 1000000;
        if (NumberFormat::parse(in.RequiredCapacity, required, false, sep)) {
            for (int j = 1; j <= last; ++j) {
                double q = 0;
                if (!m_table.number(j, capacityRow, q))
                    continue;
                const double d = std::fabs(q - required);
                if (d < best) { // ties keep the lower column: the smaller displacement
                    best = d;
                    p = j;
                }
            }
        }
        m_table.setMarkedColumn(p);
    }
    if (p > 0)
        m_table.setFirstColumn(p);
    SelectionView view = tableView();
    view.Column = p;
    if (p > 0) {
        // A model without a supply of its own (screw compressors) shows none: the chosen
        // entry of the supply list stands for it.
        const int supply = supplyListIndex(p - 1);
        if (m_family->traits().ModelHasOwnSupply && supply >= 0 && supply < m_supplyList.size())
            view.SupplyText = m_supplyList[supply];
        view.SelectedModelName = m_table.text(p, 0);
    }

    view.ShowDeviation = in.SelectionMode == 0;
    double q = 0, required = 0;
    if (p > 0 && m_table.number(p, capacityRow, q) &&
        NumberFormat::parse(in.RequiredCapacity, required, false, sep)) {
        view.DeviationValue = q - required;
        view.Deviation = NumberFormat::formatGeneral(view.DeviationValue, 4, sep) +
                         QStringLiteral(" ") +
                         ParamUnitName(&m_context.Units, TUserParams::CapacityIndex);
    } else {
        view.Deviation = QStringLiteral("-");
    }

    // The chosen model is the one of the model list: p - 1.
    const int chosen = p > 0 ? p - 1 : -1;
    if (chosen >= 0 && !limitsOk(chosen)) {
        const LimitTexts limits = m_family->limitTexts(
            chosen, ParamUnitName(&m_context.Units, TUserParams::TemperatureIndex),
            caption(TextId::EvaporatingTemperature), caption(TextId::CondensingTemperature), sep);
        view.ShowLimits = true;
        view.EvaporatingLimits = limits.Evaporating;
        view.CondensingLimits = limits.Condensing;
    }
    if (m_family->copiesFrequency(in.SupplyIndex) && !in.FrequencyFixed && view.FirstColumn > 0) {
        const int frequencyRow = row(ResultRow::Frequency);
        double f = 0;
        if (m_table.number(view.FirstColumn, frequencyRow, f)) {
            view.CopyFrequency = true;
            view.Frequency = m_table.text(view.FirstColumn, frequencyRow);
        }
    }
    return view;
}

CompoundView SelectionEngine::compound(const SelectionInputs& in, const SelectionView& view) const {
    CompoundView c;
    if (!m_family->offersCompound() || !in.Compound || modelCount() == 0)
        return c;
    const int chosen = view.Column > 0 ? view.Column - 1 : -1;
    double q = 0;
    if (chosen < 0 || compressor(chosen).MaxCompoundCount <= 1 ||
        !m_table.number(view.FirstColumn, row(ResultRow::Capacity), q))
        return c;
    c.Visible = true;
    c.Maximum = compressor(chosen).MaxCompoundCount;
    c.CountEnabled = c.Maximum > 2;
    c.Count = c.CountEnabled ? in.CompoundCount : 2;
    c.ModelName = compressor(chosen).ModelName;
    const ResultRow shown[] = {ResultRow::Capacity, ResultRow::EvaporatorCapacity,
                               ResultRow::PowerInput, ResultRow::CondenserCapacity};
    for (const ResultRow kind : shown)
        c.Captions << m_table.label(row(kind));
    const bool tooMany = c.Count > c.Maximum;
    for (const ResultRow kind : shown) {
        double value = 0;
        if (tooMany || !m_table.number(view.FirstColumn, row(kind), value))
            c.Values << QString();
        else
            c.Values << NumberFormat::formatGeneral(c.Count * value, 4, m_context.Separator);
    }
    return c;
}

QStringList SelectionEngine::notes(const SelectionInputs&, const SelectionView& view,
                                   bool compoundShown) const {
    return m_family->notes(m_refrigerant, view.Column > 0 ? view.Column - 1 : -1, compoundShown,
                           m_context.Lang);
}
