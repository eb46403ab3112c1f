// Printing and drawing of the tabular print engine.
#include "printing/PrintFontStyle.h"
#include "printing/PrintFonts.h"
#include "printing/PrintJob.h"
#include "printing/TSimpleTabPrint.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

const PrintFont& TSimpleTabPrint::font(const QString& name, double heightMm, int style) const {
    return m_job.fonts().font(name, heightMm, style);
}

double TSimpleTabPrint::TextWidth(const QString& text) const {
    return TextWidth(text, m_fontName, m_fontHeight, m_fontStyle);
}

double TSimpleTabPrint::TextWidth(const QString& text, const QString& fontName, double heightMm,
                                  int style) const {
    if (!m_job.isActive() || text.isEmpty())
        return 0;
    const PrintFont& f = font(fontName, heightMm, style);
    return m_job.mapping().deviceToUnitsX(f.metrics.horizontalAdvance(text)) / UnitsPerMm;
}

QString TSimpleTabPrint::ElideText(const QString& text, const QString& fontName, double heightMm,
                                   int style, double widthMm) const {
    if (!m_job.isActive() || text.isEmpty())
        return text;
    const PrintFont& f = font(fontName, heightMm, style);
    const double width = m_job.mapping().unitsToDeviceX(std::max(widthMm, 0.0) * UnitsPerMm);
    return f.metrics.elidedText(text, Qt::ElideRight, width);
}

void TSimpleTabPrint::drawText(const QString& text, const PrintFont& f, const QColor& color,
                               double x, double y) {
    if (!m_job.isActive() || text.isEmpty())
        return;
    QPainter& painter = m_job.painter();
    painter.setFont(f.font);
    painter.setPen(color);
    const QPointF top = m_job.mapping().toDevice(x, y);
    // The top of the text is the top of its cell: the baseline lies one ascent below.
    painter.drawText(QPointF(top.x(), top.y() + f.metrics.ascent()), text);
}

void TSimpleTabPrint::drawPolyline(const std::vector<QPointF>& logicalPoints, bool closed) {
    if (!m_job.isActive())
        return;
    QPolygonF polygon;
    for (const QPointF& p : logicalPoints)
        polygon << m_job.mapping().toDevice(p.x(), p.y());
    QPainter& painter = m_job.painter();
    QPen pen(m_penColor, m_job.mapping().unitsToDeviceX(std::max(m_penWidth, 0)), Qt::SolidLine,
             Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (closed)
        painter.drawPolygon(polygon);
    else
        painter.drawPolyline(polygon);
}

double TSimpleTabPrint::textHeightUnits() const {
    if (!m_job.isActive())
        return m_fontHeight * UnitsPerMm;
    const PrintFont& f = font(m_fontName, m_fontHeight, m_fontStyle);
    return m_job.mapping().deviceToUnitsY(f.metrics.ascent() + f.metrics.descent());
}

int TSimpleTabPrint::fittingLines() const {
    // The same test as PrintCell's: a line fits while its text stays above the body's bottom.
    const int first = std::max(m_currentLine + 1, 0);
    const double lowest = textHeightUnits() + m_bodyBottom;
    int last = m_linesPerPage;
    while (last >= first && m_bodyTop - std::round(last * m_lineHeight * UnitsPerMm) < lowest)
        --last;
    return std::max(0, last - first + 1);
}

int TSimpleTabPrint::LinesLeft() const {
    const int fitting = fittingLines();
    return m_keepLeft >= 0 ? std::min(fitting, m_keepLeft) : fitting;
}

void TSimpleTabPrint::KeepLines(int lines, int least) {
    if (!m_autoPageBreak || m_currentLine < 0 || lines <= 0)
        return;
    least = std::max(least, 1);
    const int left = LinesLeft();
    if (lines <= left)
        return;
    const int here = left < least || lines < 2 * least ? 0 : std::min(left, lines - least);
    m_keepLeft = m_keepLeft >= 0 ? std::min(m_keepLeft, here) : here;
}

int TSimpleTabPrint::PrintLine(const QStringList& texts) {
    if (m_keepLeft == 0 && m_currentLine >= 0)
        NewPage(); // a kept block breaks here
    ++m_currentLine;
    if (m_currentLine > m_linesPerPage) {
        // The caller would place further cells on the returned line: without a page break
        // there is none, so nothing lands on a line already printed.
        if (!m_autoPageBreak)
            return -1;
        NewPage();
        m_currentLine = 0;
    }
    if (m_currentLine < 0)
        m_currentLine = 0;
    if (m_keepLeft > 0)
        --m_keepLeft;
    for (int i = 0; i < texts.size(); ++i)
        PrintCell(i, m_currentLine, texts[i]);
    return m_currentLine;
}

void TSimpleTabPrint::PrintCells(int line, const QStringList& texts) {
    if (line < 0)
        return;
    for (int i = 0; i < texts.size(); ++i) {
        const int page = m_pageCounter;
        PrintCell(i, line, texts[i]);
        if (m_pageCounter != page) // the line went to the next page: the rest follows it
            line = m_currentLine;
    }
}

void TSimpleTabPrint::PrintCell(int cell, int line, const QString& text) {
    if (cell < 0 || line < 0)
        return;
    const auto index = static_cast<std::size_t>(cell);
    const int align = m_useAlignment && index < m_tabAlign.size() ? m_tabAlign[index] : 0;
    if (!m_job.isActive())
        return;
    const PrintFont& f = font(m_fontName, m_fontHeight, m_fontStyle);
    const double textHeight = textHeightUnits();

    double y = m_bodyTop - std::round(line * m_lineHeight * UnitsPerMm);
    if (y < textHeight + m_bodyBottom) {
        if (!m_autoPageBreak)
            return;
        NewPage();
        m_currentLine = 0;
        line = 0;
        y = m_bodyTop;
    }

    const double base = m_leftEdge + m_textIndent;
    double x = base + tabUnits(cell);
    if (align == 1 || align == 2) {
        const double width = TextWidth(text) * UnitsPerMm;
        const double next = base + tabUnits(cell + 1);
        if (align == 1)
            x = next - width - 2 * m_textIndent;
        else
            x = x + (next - x) / 2 - width / 2 - m_textIndent;
    }
    m_maxLine = std::max(m_maxLine, line);
    drawText(text, f, m_fontColor, x, y);
}

void TSimpleTabPrint::PrintTextAt(const QString& text, const QString& fontName, bool rightAligned,
                                  int style, const QColor& color, double heightMm, double y,
                                  double x) {
    if (!m_job.isActive())
        return;
    const QString name = fontName.isEmpty() ? m_fontName : fontName;
    const PrintFont& f = font(name, heightMm, style);
    double left = absoluteX(x);
    if (rightAligned)
        left -= TextWidth(text, name, heightMm, style) * UnitsPerMm;
    drawText(text, f, color, left, MapY(y) * UnitsPerMm);
}

void TSimpleTabPrint::DrawRect(double width, double height, double y, double x) {
    const double left = absoluteX(x);
    const double top = MapY(y) * UnitsPerMm;
    const double right = left + width * UnitsPerMm;
    const double bottom = top - height * UnitsPerMm;
    if (!std::isfinite(right) || !std::isfinite(bottom))
        return;
    drawPolyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true);
}

void TSimpleTabPrint::DrawLine(double y2, double x2, double y1, double x1) {
    const QPointF from(absoluteX(x1), MapY(y1) * UnitsPerMm);
    const QPointF to(absoluteX(x2), MapY(y2) * UnitsPerMm);
    if (!std::isfinite(from.y()) || !std::isfinite(to.y()))
        return;
    drawPolyline({from, to}, false);
}

void TSimpleTabPrint::DrawGraphic(double height, double width, double y, double x) {
    if (!m_job.isActive() || m_graphic.isNull() || !(width > 0) || !(height > 0))
        return;
    const double left = absoluteX(x);
    const double top = MapY(y) * UnitsPerMm;
    const QPointF a = m_job.mapping().toDevice(left, top);
    const QPointF b =
        m_job.mapping().toDevice(left + width * UnitsPerMm, top - height * UnitsPerMm);
    const QRectF rect = QRectF(a, b).normalized();
    if (!std::isfinite(rect.width()) || !std::isfinite(rect.height()))
        return;
    m_graphic.draw(m_job.painter(), rect);
}

void TSimpleTabPrint::NewPage() {
    FinishPage();
    m_job.newPage();
    m_currentLine = -1;
    m_maxLine = 0;
    m_keepLeft = -1;
    ++m_pageCounter;
}

void TSimpleTabPrint::printTopLine(const TTopLine& line, int y) {
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        const TopLineCell& cell = line.cells[i];
        const QString text = cell.text.toUpper() == QLatin1String("PAGENO")
                                 ? QString::number(PageNumber())
                                 : cell.text;
        if (text.isEmpty())
            continue;
        const QString name = cell.fontName.isEmpty() ? m_fontName : cell.fontName;
        const int style = PrintFontStyle::fromCode(cell.style);
        const int index = static_cast<int>(i);
        double x = headerStop(index) + m_textIndent;
        if (cell.rightAligned)
            x = headerStop(index + 1) - m_textIndent -
                TextWidth(text, name, cell.fontHeight, style) * UnitsPerMm;
        // The text sits on the bottom of its line.
        const double top = y - line.Height + std::round(std::abs(cell.fontHeight) * UnitsPerMm);
        drawText(text, font(name, cell.fontHeight, style), cell.color, x, top);
    }
}

void TSimpleTabPrint::FinishPage() {
    if (!m_job.isActive())
        return;
    if (m_drawFrame)
        drawPolyline({QPointF(m_leftEdge, m_topEdge), QPointF(m_rightEdge, m_topEdge),
                      QPointF(m_rightEdge, m_bottomEdge), QPointF(m_leftEdge, m_bottomEdge)},
                     true);

    int y = m_topEdge;
    for (const TTopLine& line : m_headerLines) {
        if (y <= m_bodyTop)
            break;
        printTopLine(line, y);
        y -= line.Height;
    }

    const int footerTop = m_bottomEdge + static_cast<int>(std::lround(m_footerHeight * UnitsPerMm));
    y = m_bottomEdge;
    for (auto line = m_footerLines.rbegin(); line != m_footerLines.rend(); ++line) {
        y += line->Height;
        if (y > footerTop)
            break;
        printTopLine(*line, y);
    }
}
