#pragma once

#include <QString>
#include <vector>

// The texts of the result table: data columns of equal length, indexed [column][row]. It grows
// on demand up to fixed limits and never shrinks except through ClearColumns.
class ImageGridCells {
public:
    static constexpr int RowLimit = 1000;
    static constexpr int ColumnLimit = 255;
    // Cells hold short strings; longer texts are cut.
    static constexpr int MaxTextLength = 255;

    // Ignored for a negative index, a row above RowLimit or a column above ColumnLimit. A cell
    // beyond the store grows it: every column gets LastRow() + 1 rows, new cells are empty.
    void SetCell(int column, int row, const QString& text);
    // Empty outside the store.
    QString GetCell(int column, int row) const;

    // Keeps data column 0 (all its rows) and drops the rest: LastColumn() becomes 0.
    void ClearColumns();
    // Empties the value cells (columns from 1, rows from 1); row 0 and column 0 stay.
    void ClearValues();

    // Highest row and column index held, -1 when empty.
    int LastRow() const { return m_lastRow; }
    int LastColumn() const { return m_lastColumn; }

private:
    std::vector<std::vector<QString>> m_columns;
    int m_lastRow = -1;
    int m_lastColumn = -1;
};
