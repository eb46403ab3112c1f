// Settings and queries of the tabular print engine; the drawing is in TSimpleTabPrintDraw.cpp.
#include "printing/TSimpleTabPrint.h"

#include "printing/PrintJob.h"

#include <algorithm>
#include <cmath>

namespace {

// Millimetres as logical units; values that are no number, or absurdly large, are held in a
// range where the integer arithmetic stays exact.
int toUnits(double mm) {
    if (!std::isfinite(mm))
        return 0;
    return static_cast<int>(std::lround(std::clamp(mm, -1.0e5, 1.0e5) * 10.0));
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

TSimpleTabPrint::TSimpleTabPrint(PrintJob& job) : m_job(job) {
    m_job.beginSection();
    m_firstPageNo = std::max(1, m_job.currentPage());
    SetLeftMargin(0);
    SetTopMargin(0);
    SetRightMargin(0);
    SetBottomMargin(0);
    SetLineHeight(5.5);
    m_columnWidth = 15;
    SetHeaderHeight(0);
    SetFooterHeight(0);
    SetColumnCount(1);
}

TSimpleTabPrint::~TSimpleTabPrint() {
    finish();
}

void TSimpleTabPrint::finish() {
    if (m_finished)
        return;
    m_finished = true;
    if (m_job.isActive())
        FinishPage();
}

int TSimpleTabPrint::PageHeightUnits() const {
    return m_job.mapping().pageHeightUnits();
}
int TSimpleTabPrint::PageWidthUnits() const {
    return m_job.mapping().pageWidthUnits();
}
int TSimpleTabPrint::PhysOffsetX() const {
    return m_job.mapping().physOffsetX();
}
int TSimpleTabPrint::PhysOffsetY() const {
    return m_job.mapping().physOffsetY();
}

double TSimpleTabPrint::PrintableWidth() const {
    return (m_rightEdge - m_leftEdge) / double(UnitsPerMm);
}

double TSimpleTabPrint::PrintableHeight() const {
    return std::abs(m_bottomEdge - m_topEdge) / double(UnitsPerMm);
}

double TSimpleTabPrint::MapY(double y) const {
    // From the top margin downward: the top edge is the printable height plus the bottom
    // margin above the bottom.
    return m_fromTop ? m_topEdge / double(UnitsPerMm) - y : y;
}

double TSimpleTabPrint::LineY(int line) const {
    if (line < 0)
        return 0;
    return MapY(m_bodyTop / double(UnitsPerMm) - line * m_lineHeight);
}

int TSimpleTabPrint::LineAt(double y) const {
    if (!(y >= 0))
        return 0;
    return static_cast<int>(std::lround((m_bodyTop / double(UnitsPerMm) - MapY(y)) / m_lineHeight));
}

double TSimpleTabPrint::SpaceBelowLine(int line) const {
    const double top = m_bodyTop / double(UnitsPerMm) - std::max(line, 0) * m_lineHeight;
    return top - m_bodyBottom / double(UnitsPerMm);
}

double TSimpleTabPrint::GetTab(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tabs.size()))
        return 0;
    return m_tabs[static_cast<std::size_t>(index)] / double(UnitsPerMm);
}

void TSimpleTabPrint::SetLeftMargin(double mm) {
    m_leftMargin = finiteOr(mm, 0);
    m_leftEdge = toUnits(m_leftMargin - PhysOffsetX());
}

void TSimpleTabPrint::SetTopMargin(double mm) {
    m_topMargin = finiteOr(mm, 0);
    m_topEdge = PageHeightUnits() - toUnits(m_topMargin - PhysOffsetY());
    SetHeaderHeight(m_headerHeight);
}

void TSimpleTabPrint::SetRightMargin(double mm) {
    m_rightMargin = finiteOr(mm, 0);
    m_rightEdge = PageWidthUnits() - toUnits(m_rightMargin);
}

void TSimpleTabPrint::SetBottomMargin(double mm) {
    m_bottomMargin = finiteOr(mm, 0);
    m_bottomEdge = toUnits(m_bottomMargin);
    SetFooterHeight(m_footerHeight);
}

void TSimpleTabPrint::SetHeaderHeight(double mm) {
    m_headerHeight = finiteOr(mm, 0);
    m_bodyTop = PageHeightUnits() - toUnits(m_topMargin - PhysOffsetY() + m_headerHeight);
    SetLineHeight(m_lineHeight);
}

void TSimpleTabPrint::SetFooterHeight(double mm) {
    m_footerHeight = finiteOr(mm, 0);
    // The body ends where the footer begins, both counted from the bottom edge, so that body
    // text never runs into the footer lines.
    m_bodyBottom = m_bottomEdge + toUnits(m_footerHeight);
    SetLineHeight(m_lineHeight);
}

void TSimpleTabPrint::SetLineHeight(double mm) {
    m_lineHeight = std::max(2.0, finiteOr(mm, 2.0));
    const double room = std::abs(m_bodyTop - m_bodyBottom) / double(UnitsPerMm);
    const double lines = std::floor(room / m_lineHeight + 1e-9);
    m_linesPerPage = std::max(1, static_cast<int>(std::min(lines, 1.0e6)));
}

void TSimpleTabPrint::SetColumnWidth(double mm) {
    const double widest = std::max(2.0, PageWidthUnits() / double(UnitsPerMm));
    m_columnWidth = std::clamp(finiteOr(mm, 2.0), 2.0, widest);
    SetColumnCount(static_cast<int>(std::floor(std::abs(PrintableWidth()) / m_columnWidth)));
}

void TSimpleTabPrint::SetColumnCount(int count) {
    m_columnCount = std::clamp(count, 1, MaxTabIndex);
    m_tabs.assign(static_cast<std::size_t>(m_columnCount) + 1, 0);
    for (int i = 0; i <= m_columnCount; ++i)
        m_tabs[static_cast<std::size_t>(i)] = toUnits(i * m_columnWidth);
}

void TSimpleTabPrint::SetTabs(const std::vector<double>& mm) {
    for (std::size_t i = 0; i < mm.size() && i <= MaxTabIndex; ++i)
        SetTab(static_cast<int>(i), mm[i]);
}

void TSimpleTabPrint::SetHeaderTabs(const std::vector<double>& mm) {
    for (std::size_t i = 0; i < mm.size() && i <= MaxTabIndex; ++i) {
        if (m_headerTabs.size() <= i)
            m_headerTabs.resize(i + 1, 0);
        m_headerTabs[i] = toUnits(mm[i]);
    }
}

void TSimpleTabPrint::SetTab(int index, double mm) {
    if (index < 0 || index > MaxTabIndex)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (m_tabs.size() <= i)
        m_tabs.resize(i + 1, 0);
    m_tabs[i] = toUnits(mm);
}

void TSimpleTabPrint::SetTabAlign(int index, int align) {
    if (index < 0 || index > MaxTabIndex)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (m_tabAlign.size() <= i)
        m_tabAlign.resize(i + 1, 0);
    m_tabAlign[i] = static_cast<std::uint8_t>(align >= 0 && align <= 2 ? align : 0);
}

void TSimpleTabPrint::SetFontHeight(double mm) {
    m_fontHeight = std::max(0.0, finiteOr(mm, 0));
}
void TSimpleTabPrint::SetFontName(const QString& name) {
    m_fontName = name;
}
void TSimpleTabPrint::SetFontColor(const QColor& color) {
    m_fontColor = color;
}
void TSimpleTabPrint::SetFontStyle(int style) {
    m_fontStyle = style;
}

TTopLine TSimpleTabPrint::makeTopLine(std::vector<TopLineCell> cells) const {
    TTopLine line;
    double highest = 0;
    for (TopLineCell& cell : cells) {
        cell.fontHeight = std::max(0.0, finiteOr(cell.fontHeight, 0));
        highest = std::max(highest, cell.fontHeight);
    }
    line.Height = static_cast<int>(std::lround(m_lineSpacing / 100.0 * highest * UnitsPerMm));
    line.cells = std::move(cells);
    return line;
}

namespace {

void storeLine(std::vector<TTopLine>& lines, int index, TTopLine line, const TTopLine& filler) {
    const auto i = static_cast<std::size_t>(index);
    if (lines.size() <= i)
        lines.resize(i + 1, filler);
    lines[i] = std::move(line);
}

} // namespace

void TSimpleTabPrint::SetHeaderLine(int index, std::vector<TopLineCell> cells) {
    if (index < 0 || index > MaxTabIndex)
        return;
    storeLine(m_headerLines, index, makeTopLine(std::move(cells)),
              makeTopLine({TopLineCell{QString(), m_defaultFontName}}));
}

void TSimpleTabPrint::SetFooterLine(int index, std::vector<TopLineCell> cells) {
    if (index < 0 || index > MaxTabIndex)
        return;
    storeLine(m_footerLines, index, makeTopLine(std::move(cells)),
              makeTopLine({TopLineCell{QString(), m_defaultFontName}}));
}

int TSimpleTabPrint::tabUnits(int index) const {
    const int step = toUnits(m_columnWidth);
    if (m_tabs.empty())
        return index * step;
    const int last = static_cast<int>(m_tabs.size()) - 1;
    if (index <= last)
        return m_tabs[static_cast<std::size_t>(index)];
    // Cells beyond the defined stops continue in steps of the column width.
    return m_tabs.back() + (index - last) * step;
}

int TSimpleTabPrint::headerStop(int index) const {
    const int last = static_cast<int>(m_headerTabs.size()) - 1;
    int stop = 0;
    if (index <= last)
        stop = m_headerTabs[static_cast<std::size_t>(index)];
    else // a stop every 10 mm after the defined ones
        stop = (last >= 0 ? m_headerTabs.back() : 0) + (index - std::max(last, 0)) * 100;
    return m_leftEdge + stop;
}

double TSimpleTabPrint::absoluteX(double mm) const {
    return (finiteOr(mm, 0) + m_leftMargin - PhysOffsetX()) * UnitsPerMm;
}
