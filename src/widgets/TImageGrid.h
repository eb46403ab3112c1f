#pragma once

#include "widgets/ImageGridCells.h"
#include "widgets/TableCopy.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

#include <algorithm>

class QFontMetrics;
class QPainter;

// The result table of the selection windows: a light, read-only grid of short texts painted
// directly, without scroll bars or editing. It takes the focus only when clicked, and then copies
// the whole table with the copy keys (Ctrl+C). Data column 0 holds the row labels; display
// column 0 always shows it and display columns 1 .. ColCount() - 1 show the data columns from
// FirstColumn() on. The marked data column is drawn in MarkColor(), a column in error (a model
// outside its operating limits) in ErrorColor(), also when it is the marked one.
//
// Columns are as wide as their widest text (at least "ABCD") plus CellPadding() on each side;
// a display column without data has width 0. Changes are not painted until the owner calls
// Repaint() after a batch of changes.
class TImageGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int RowLimit = ImageGridCells::RowLimit;
    static constexpr int ColumnLimit = ImageGridCells::ColumnLimit;

    explicit TImageGrid(QWidget* parent = nullptr);

    // A colour given as the 0x00BBGGRR value of the maker's colour tables.
    static QColor colorFromBgr(quint32 bgr);

    // n <= 0 counts as 1; a value above the limit leaves the count unchanged.
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int n);
    int ColCount() const { return m_colCount; }
    void SetColCount(int n);

    void SetCell(int column, int row, const QString& text) { m_cells.SetCell(column, row, text); }
    QString GetCell(int column, int row) const { return m_cells.GetCell(column, row); }
    // Drops the model columns, keeping the row labels, and shows the label column and one more.
    void ClearColumns();
    void ClearValues() { m_cells.ClearValues(); }
    int LastRow() const { return m_cells.LastRow(); }
    int LastColumn() const { return m_cells.LastColumn(); }

    // Lowered to LastColumn(), then raised to 1.
    int FirstColumn() const { return m_firstColumn; }
    void SetFirstColumn(int column);
    // -1 marks none; lower values become -1.
    int MarkedColumn() const { return m_markedColumn; }
    void SetMarkedColumn(int column);

    // Sizes in pixels as the table is painted; 0 for an index outside the rows or display
    // columns, and for a display column that shows no data column.
    int RowHeight(int row) const;
    int ColWidth(int displayColumn) const;
    // The narrowest a column gets: "ABCD" plus the padding.
    int MinimumColWidth() const;
    // The label column as wide as its widest label, whatever LabelWidthLimit().
    int FullLabelWidth() const;
    int TableWidth() const;
    int TableHeight() const;

    QColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    QColor HeaderRowColor() const { return m_headerRowColor; }
    void SetHeaderRowColor(const QColor& color) { m_headerRowColor = color; }
    QColor LabelColumnColor() const { return m_labelColumnColor; }
    void SetLabelColumnColor(const QColor& color) { m_labelColumnColor = color; }
    QColor LineColor() const { return m_lineColor; }
    void SetLineColor(const QColor& color) { m_lineColor = color; }
    QColor SeparatorColor() const { return m_separatorColor; }
    void SetSeparatorColor(const QColor& color) { m_separatorColor = color; }
    QColor LabelTextColor() const { return m_labelTextColor; }
    void SetLabelTextColor(const QColor& color) { m_labelTextColor = color; }
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    QColor MarkColor() const { return m_markColor; }
    void SetMarkColor(const QColor& color) { m_markColor = color; }
    QColor ErrorColor() const { return m_errorColor; }
    void SetErrorColor(const QColor& color) { m_errorColor = color; }
    // The data columns drawn in ErrorColor(); ClearColumns() drops them with the models.
    QList<int> ErrorColumns() const { return m_errorColumns; }
    void SetErrorColumns(const QList<int>& columns) { m_errorColumns = columns; }

    // Pen widths; negative values become 0.
    int LineWidth() const { return m_lineWidth; }
    void SetLineWidth(int width);
    int SeparatorWidth() const { return m_separatorWidth; }
    void SetSeparatorWidth(int width);
    bool VertLines() const { return m_vertLines; }
    void SetVertLines(bool on) { m_vertLines = on; }
    bool HorzLines() const { return m_horzLines; }
    void SetHorzLines(bool on) { m_horzLines = on; }

    QString GridFontName() const { return m_gridFontName; }
    void SetGridFontName(const QString& name) { m_gridFontName = name; }
    int GridFontSize() const { return m_gridFontSize; }
    void SetGridFontSize(int points) { m_gridFontSize = points; }
    int CellPadding() const { return m_cellPadding; }
    void SetCellPadding(int pixels) { m_cellPadding = pixels; }
    // In a narrow window the label column is at most this wide (never below MinimumColWidth());
    // 0 leaves it as wide as its widest label. A label cut short ends in "…" before its unit
    // and shows whole in a tool tip.
    int LabelWidthLimit() const { return m_labelWidthLimit; }
    void SetLabelWidthLimit(int pixels) { m_labelWidthLimit = std::max(pixels, 0); }
    // The text the label column shows for the label of `row`: the label, or the label cut short.
    QString ShownLabel(int row) const;

    // Paints the table with its top-left corner at (x, y). Sizes are measured for the painter's
    // device from then on.
    void PaintTable(QPainter& painter, int x, int y);
    // Shows the changes made since the last call: schedules a paint and tells the layout the
    // table's new size.
    void Repaint();

    // The whole table as texts: row 0 to RowCount() - 1 of the label column and of every model
    // column, shown or not. Empty while the grid holds no cells.
    TableRows AllRows() const;
    // Puts AllRows() on the clipboard (CopyTable).
    void CopyToClipboard() const;

    QSize sizeHint() const override;
    // Never squeezed below the table: a value is shown whole, and a window too narrow for the
    // table scrolls it instead of cutting it.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont tableFont(bool bold) const;
    int dataColumn(int displayColumn) const;
    int naturalWidth(int displayColumn) const;
    QString shownLabel(const QString& label, const QFontMetrics& bold) const;
    int textHeight() const;

    ImageGridCells m_cells;
    bool m_ready = false;
    int m_rowCount = 5;
    int m_colCount = 3;
    int m_firstColumn = 1;
    int m_markedColumn = -1;

    QColor m_backgroundColor;
    QColor m_headerRowColor;
    QColor m_labelColumnColor;
    QColor m_lineColor;
    QColor m_separatorColor;
    QColor m_labelTextColor;
    QColor m_textColor;
    QColor m_markColor;
    QColor m_errorColor;
    QList<int> m_errorColumns;
    int m_lineWidth = 1;
    int m_separatorWidth = 2;
    bool m_vertLines = true;
    bool m_horzLines = false;

    QString m_gridFontName;
    int m_gridFontSize = 10;
    int m_cellPadding = 4;
    int m_labelWidthLimit = 0;
    // Resolution of the device painted on last (this widget's before the first painting); the
    // table font is sized in its pixels so that measuring and painting agree.
    int m_measureDpi = 0;
};
