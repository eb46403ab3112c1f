#include "widgets/TImageGrid.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace {

// Every column is at least as wide as this text, so that short values and "-" still get a
// readable column.
const QString MinimumWidthText = QStringLiteral("ABCD");
// Height of a row beyond the height of its text.
constexpr int RowSpacing = 4;

} // namespace

TImageGrid::TImageGrid(QWidget* parent)
    : QWidget(parent), m_backgroundColor(Qt::white), m_headerRowColor(Qt::white),
      m_labelColumnColor(Qt::white), m_lineColor(colorFromBgr(0x808080)),
      m_separatorColor(colorFromBgr(0x800000)), m_labelTextColor(Qt::black), m_textColor(Qt::black),
      m_markColor(colorFromBgr(0x0000FF)), m_errorColor(colorFromBgr(0x0000FF)),
      m_gridFontName(QStringLiteral("Arial")) {
    // Clicked, it takes the focus so that Ctrl+C copies it; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    // Painting before construction has finished would measure with half-set defaults.
    m_ready = true;
}

QColor TImageGrid::colorFromBgr(quint32 bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void TImageGrid::SetRowCount(int n) {
    if (n <= 0)
        n = 1;
    if (n > RowLimit)
        return;
    m_rowCount = n;
}

void TImageGrid::SetColCount(int n) {
    if (n <= 0)
        n = 1;
    if (n > ColumnLimit)
        return;
    m_colCount = n;
}

void TImageGrid::ClearColumns() {
    m_cells.ClearColumns();
    m_errorColumns.clear();
    m_colCount = 2;
}

void TImageGrid::SetFirstColumn(int column) {
    column = std::min(column, LastColumn());
    m_firstColumn = std::max(column, 1);
}

void TImageGrid::SetMarkedColumn(int column) {
    m_markedColumn = std::max(column, -1);
}

void TImageGrid::SetLineWidth(int width) {
    m_lineWidth = std::max(width, 0);
}

void TImageGrid::SetSeparatorWidth(int width) {
    m_separatorWidth = std::max(width, 0);
}

QFont TImageGrid::tableFont(bool bold) const {
    const int dpi = m_measureDpi > 0 ? m_measureDpi : logicalDpiY();
    QFont font(m_gridFontName);
    // Sized in device pixels: the same metrics whether measured here or on the painter.
    font.setPixelSize(std::max(1, qRound(m_gridFontSize * dpi / 72.0)));
    font.setBold(bold);
    return font;
}

int TImageGrid::dataColumn(int displayColumn) const {
    return displayColumn == 0 ? 0 : m_firstColumn + displayColumn - 1;
}

int TImageGrid::textHeight() const {
    return QFontMetrics(tableFont(false)).height();
}

int TImageGrid::RowHeight(int row) const {
    if (row < 0 || row >= m_rowCount)
        return 0;
    return textHeight() + RowSpacing;
}

int TImageGrid::naturalWidth(int displayColumn) const {
    if (displayColumn < 0 || displayColumn >= m_colCount)
        return 0;
    const int column = dataColumn(displayColumn);
    if (column > LastColumn())
        return 0;
    const QFontMetrics regular(tableFont(false));
    const QFontMetrics bold(tableFont(true));
    int width = regular.horizontalAdvance(MinimumWidthText);
    for (int row = 0; row < m_rowCount; ++row) {
        const QString text = GetCell(column, row);
        if (text.isEmpty())
            continue;
        const QFontMetrics& metrics = displayColumn == 0 || row == 0 ? bold : regular;
        width = std::max(width, metrics.horizontalAdvance(text));
    }
    return width + 2 * m_cellPadding;
}

int TImageGrid::ColWidth(int displayColumn) const {
    const int width = naturalWidth(displayColumn);
    if (displayColumn != 0 || m_labelWidthLimit <= 0 || width == 0)
        return width;
    return std::min(width, std::max(m_labelWidthLimit, MinimumColWidth()));
}

int TImageGrid::MinimumColWidth() const {
    return QFontMetrics(tableFont(false)).horizontalAdvance(MinimumWidthText) + 2 * m_cellPadding;
}

int TImageGrid::FullLabelWidth() const {
    return naturalWidth(0);
}

QString TImageGrid::shownLabel(const QString& label, const QFontMetrics& bold) const {
    const int room = ColWidth(0) - 2 * m_cellPadding;
    if (bold.horizontalAdvance(label) <= room)
        return label;
    // The unit says what the value is measured in: it stays, the caption before it is cut.
    qsizetype unitStart = label.endsWith(u']') ? label.lastIndexOf(QStringLiteral(" [")) : -1;
    // A mark such as the "*" of a footnote stays with the unit: it tells two rows apart.
    if (unitStart > 0 && label.at(unitStart - 1) == u'*')
        --unitStart;
    if (unitStart > 0) {
        const QString unit = label.mid(unitStart);
        const int captionRoom = room - bold.horizontalAdvance(unit);
        if (captionRoom > bold.horizontalAdvance(QStringLiteral("AB…")))
            return bold.elidedText(label.left(unitStart), Qt::ElideRight, captionRoom) + unit;
    }
    return bold.elidedText(label, Qt::ElideRight, room);
}

QString TImageGrid::ShownLabel(int row) const {
    return shownLabel(GetCell(0, row), QFontMetrics(tableFont(true)));
}

int TImageGrid::TableWidth() const {
    int width = 0;
    for (int d = 0; d < m_colCount; ++d)
        width += ColWidth(d);
    return width;
}

int TImageGrid::TableHeight() const {
    int height = 0;
    for (int r = 0; r < m_rowCount; ++r)
        height += RowHeight(r);
    return height;
}

void TImageGrid::PaintTable(QPainter& painter, int x, int y) {
    if (painter.device())
        m_measureDpi = painter.device()->logicalDpiY();

    // Column edges measured once: edges[d] is the left edge of display column d.
    std::vector<int> edges(static_cast<size_t>(m_colCount) + 1, x);
    for (int d = 0; d < m_colCount; ++d)
        edges[d + 1] = edges[d] + ColWidth(d);
    const int rowHeight = RowHeight(0);
    const int right = edges.back();
    const int bottom = y + rowHeight * m_rowCount;
    // Without data every column is 0 wide: no table, and no stray separator or line either.
    if (right == x)
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(x, y, right - x, bottom - y), m_backgroundColor);
    painter.fillRect(QRect(x, y, right - x, rowHeight), m_headerRowColor);
    painter.fillRect(QRect(x, y, edges[1] - x, bottom - y), m_labelColumnColor);

    painter.setPen(QPen(m_separatorColor, m_separatorWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, y + rowHeight, right, y + rowHeight);
    painter.drawLine(edges[1], y, edges[1], bottom);

    // Thin lines between rows and between model columns; no frame around the table.
    painter.setPen(QPen(m_lineColor, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    if (m_horzLines)
        for (int k = 1; k <= m_rowCount - 2; ++k)
            painter.drawLine(x, y + rowHeight * (k + 1), right, y + rowHeight * (k + 1));
    if (m_vertLines)
        for (int k = 1; k <= m_colCount - 2; ++k)
            painter.drawLine(edges[k + 1], y, edges[k + 1], bottom);

    if (LastColumn() >= 0) {
        const QFont regularFont = tableFont(false);
        const QFont boldFont = tableFont(true);
        const QFontMetrics regular(regularFont);
        const QFontMetrics bold(boldFont);
        const int inset = (rowHeight - regular.height()) / 2;
        for (int d = 0; d < m_colCount; ++d) {
            const int column = dataColumn(d);
            if (column > LastColumn())
                break;
            painter.setPen(column == 0                       ? m_labelTextColor
                           : m_errorColumns.contains(column) ? m_errorColor
                           : column == m_markedColumn        ? m_markColor
                                                             : m_textColor);
            for (int row = 0; row < m_rowCount && row <= LastRow(); ++row) {
                const bool isBold = d == 0 || row == 0;
                const QFontMetrics& metrics = isBold ? bold : regular;
                const QString text =
                    d == 0 ? shownLabel(GetCell(0, row), bold) : GetCell(column, row);
                if (text.isEmpty())
                    continue;
                painter.setFont(isBold ? boldFont : regularFont);
                // Labels start at the left edge, values end at the right edge of their column.
                const int left =
                    d == 0 ? x + m_cellPadding
                           : edges[d + 1] - m_cellPadding - metrics.horizontalAdvance(text);
                const int top = y + rowHeight * row + inset;
                painter.drawText(left, top + metrics.ascent(), text);
            }
        }
    }
    painter.restore();
}

void TImageGrid::Repaint() {
    updateGeometry();
    update();
}

QSize TImageGrid::sizeHint() const {
    return {TableWidth(), TableHeight()};
}

bool TImageGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // A label cut short shows whole where the pointer rests on it.
    const auto* help = static_cast<QHelpEvent*>(event);
    const int rowHeight = RowHeight(0);
    const int row = rowHeight > 0 ? help->pos().y() / rowHeight : -1;
    if (help->pos().x() < ColWidth(0) && row >= 0 && row < m_rowCount && row <= LastRow() &&
        ShownLabel(row) != GetCell(0, row))
        QToolTip::showText(help->globalPos(), GetCell(0, row), this);
    else
        QToolTip::hideText();
    return true;
}

void TImageGrid::paintEvent(QPaintEvent* /*event*/) {
    if (!m_ready)
        return;
    QPainter painter(this);
    PaintTable(painter, 0, 0);
}

TableRows TImageGrid::AllRows() const {
    TableRows rows;
    const int lastRow = std::min(m_rowCount - 1, LastRow());
    for (int r = 0; r <= lastRow; ++r) {
        QStringList row;
        for (int c = 0; c <= LastColumn(); ++c)
            row.append(GetCell(c, r));
        rows.append(row);
    }
    return rows;
}

void TImageGrid::CopyToClipboard() const {
    CopyTable(AllRows());
}

void TImageGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
