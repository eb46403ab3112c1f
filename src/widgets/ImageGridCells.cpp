#include "widgets/ImageGridCells.h"

#include <algorithm>

void ImageGridCells::SetCell(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || row > RowLimit || column > ColumnLimit)
        return;
    if (column > m_lastColumn || row > m_lastRow) {
        m_lastColumn = std::max(m_lastColumn, column);
        m_lastRow = std::max(m_lastRow, row);
        m_columns.resize(static_cast<size_t>(m_lastColumn) + 1);
        for (std::vector<QString>& cells : m_columns)
            cells.resize(static_cast<size_t>(m_lastRow) + 1);
    }
    m_columns[column][row] = text.left(MaxTextLength);
}

QString ImageGridCells::GetCell(int column, int row) const {
    if (column < 0 || row < 0 || column > m_lastColumn || row > m_lastRow)
        return {};
    return m_columns[column][row];
}

void ImageGridCells::ClearColumns() {
    m_columns.resize(1);
    m_columns[0].resize(static_cast<size_t>(m_lastRow) + 1);
    m_lastColumn = 0;
}

void ImageGridCells::ClearValues() {
    for (int c = 1; c <= m_lastColumn; ++c)
        for (int r = 1; r <= m_lastRow; ++r)
            m_columns[c][r].clear();
}
