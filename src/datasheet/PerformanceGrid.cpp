#include "datasheet/PerformanceGrid.h"

#include <algorithm>

void PerformanceGrid::setColumnCount(int count) {
    m_columns = std::max(0, count);
    for (QStringList& r : m_rows)
        r.resize(m_columns);
}

void PerformanceGrid::setRowCount(int count) {
    m_rows.resize(std::max(0, count));
    for (QStringList& r : m_rows)
        r.resize(m_columns);
}

void PerformanceGrid::clear(int columns, int rows) {
    m_rows.clear();
    m_points.clear();
    m_outside.clear();
    m_columns = std::max(0, columns);
    setRowCount(rows);
}

QString PerformanceGrid::cell(int column, int row) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return {};
    return m_rows[row][column];
}

void PerformanceGrid::setCell(int column, int row, const QString& text) {
    if (row < 0 || column < 0 || column >= m_columns)
        return;
    if (row >= rowCount())
        setRowCount(row + 1);
    m_rows[row][column] = text;
}
