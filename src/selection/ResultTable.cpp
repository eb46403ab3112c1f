#include "selection/ResultTable.h"

#include "platform/NumberFormat.h"

#include <algorithm>

void ResultTable::reset(const QStringList& rowLabels, const QStringList& modelNames) {
    m_labels = rowLabels;
    m_columns.clear();
    for (const QString& name : modelNames) {
        Column c;
        for (int row = 0; row < rowLabels.size(); ++row) {
            c.texts.append(row == 0 ? name : QString());
            c.values.append(NAN);
        }
        m_columns.append(c);
    }
    m_firstColumn = 1;
    m_markedColumn = -1;
}

void ResultTable::setFirstColumn(int column) {
    m_firstColumn = std::max(1, std::min(column, lastColumn()));
}

void ResultTable::clearValues() {
    for (Column& c : m_columns) {
        for (int row = 1; row < c.texts.size(); ++row) {
            c.texts[row].clear();
            c.values[row] = NAN;
        }
    }
}

QString ResultTable::text(int column, int row) const {
    if (column < 1 || column > m_columns.size())
        return {};
    return m_columns[column - 1].texts.value(row);
}

double ResultTable::value(int column, int row) const {
    if (column < 1 || column > m_columns.size())
        return NAN;
    return m_columns[column - 1].values.value(row, NAN);
}

void ResultTable::setCell(int column, int row, const QString& text, double value) {
    if (column < 1 || column > m_columns.size() || row < 0 || row >= m_labels.size())
        return;
    m_columns[column - 1].texts[row] = text;
    m_columns[column - 1].values[row] = value;
}

bool ResultTable::number(int column, int row, double& value) const {
    return NumberFormat::parse(text(column, row), value, false, m_separator);
}
