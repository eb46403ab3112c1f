#pragma once

#include "printing/PrintGraphic.h"
#include "printing/TTopLine.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class PrintJob;
struct PrintFont;

// The tabular print engine: text line by line in the cells of a tab grid, in millimetres, with
// automatic page breaks, header and footer lines on every page, an optional frame round the
// printable area, page numbers, and rectangles, lines and stretched pictures.
//
// Internally positions are logical units of 0.1 mm with y running upward from the bottom of the
// printable area (see PageMapping); callers pass millimetres. Absolute x positions are
// millimetres from the left margin; absolute y positions are millimetres from the bottom
// (FromTop off) or downward from the top margin (FromTop on).
//
// One engine draws one section of a printout into an open PrintJob. The section starts on a
// fresh page when it is not the job's first, and its page numbers run on from the job's.
// Destroying the engine (or calling finish()) finishes the last page.
class TSimpleTabPrint {
public:
    static constexpr int UnitsPerMm = 10;
    static constexpr int MaxTabIndex = 100;

    explicit TSimpleTabPrint(PrintJob& job);
    virtual ~TSimpleTabPrint();
    TSimpleTabPrint(const TSimpleTabPrint&) = delete;
    TSimpleTabPrint& operator=(const TSimpleTabPrint&) = delete;

    // Finishes the last page (decorations); later calls do nothing. Derived classes call it in
    // their destructor so that their own page decoration is drawn.
    void finish();

    // Page and size queries (millimetres unless stated).
    int PageNumber() const { return m_firstPageNo + m_pageCounter - 1; }
    int FirstPageNo() const { return m_firstPageNo; }
    void SetFirstPageNo(int number) { m_firstPageNo = number; }
    int PageCounter() const { return m_pageCounter; }
    int PageHeightUnits() const;
    int PageWidthUnits() const;
    int PhysOffsetX() const;
    int PhysOffsetY() const;
    double PrintableWidth() const;
    double PrintableHeight() const;
    // Top of a body line (0 for a negative line), through MapY.
    double LineY(int line) const;
    // The body line at y (0 for a negative y).
    int LineAt(double y) const;
    // Room from the top of a line down to the body's lower limit (above the footer).
    double SpaceBelowLine(int line) const;
    double MapY(double y) const;
    double GetTab(int index) const;

    // Settings.
    void SetLeftMargin(double mm);
    void SetTopMargin(double mm);
    void SetRightMargin(double mm);
    void SetBottomMargin(double mm);
    void SetHeaderHeight(double mm);
    void SetFooterHeight(double mm);
    void SetLineHeight(double mm);
    void SetColumnWidth(double mm);
    void SetColumnCount(int count);
    void SetTabs(const std::vector<double>& mm);
    void SetHeaderTabs(const std::vector<double>& mm);
    void SetTab(int index, double mm);
    void SetTabAlign(int index, int align); // 0 left, 1 right, 2 centred
    void SetFontHeight(double mm);
    void SetFontName(const QString& name);
    void SetFontColor(const QColor& color);
    void SetFontStyle(int style); // PrintFontStyle bits
    // Builds the line (its height from the cells' fonts) and stores it at `index`; a larger
    // index grows the list with lines of one empty cell in DefaultFontName at 4.2 mm.
    void SetHeaderLine(int index, std::vector<TopLineCell> cells);
    void SetFooterLine(int index, std::vector<TopLineCell> cells);

    double LeftMargin() const { return m_leftMargin; }
    double TopMargin() const { return m_topMargin; }
    double RightMargin() const { return m_rightMargin; }
    double BottomMargin() const { return m_bottomMargin; }
    double HeaderHeight() const { return m_headerHeight; }
    double FooterHeight() const { return m_footerHeight; }
    double LineHeight() const { return m_lineHeight; }
    double ColumnWidth() const { return m_columnWidth; }
    int ColumnCount() const { return m_columnCount; }
    int LinesPerPage() const { return m_linesPerPage; }
    int LeftEdge() const { return m_leftEdge; }
    int TopEdge() const { return m_topEdge; }
    int RightEdge() const { return m_rightEdge; }
    int BottomEdge() const { return m_bottomEdge; }
    int BodyTop() const { return m_bodyTop; }
    int BodyBottom() const { return m_bodyBottom; }
    int CurrentLine() const { return m_currentLine; }
    int MaxLine() const { return m_maxLine; }
    double FontHeight() const { return m_fontHeight; }
    int FontStyle() const { return m_fontStyle; }
    QColor FontColor() const { return m_fontColor; }
    const QString& CurrentFontName() const { return m_fontName; }
    const std::vector<TTopLine>& HeaderLines() const { return m_headerLines; }
    const std::vector<TTopLine>& FooterLines() const { return m_footerLines; }

    // Plain switches and values.
    bool FromTop() const { return m_fromTop; }
    void SetFromTop(bool on) { m_fromTop = on; }
    bool AutoPageBreak() const { return m_autoPageBreak; }
    void SetAutoPageBreak(bool on) { m_autoPageBreak = on; }
    bool UseAlignment() const { return m_useAlignment; }
    void SetUseAlignment(bool on) { m_useAlignment = on; }
    bool DrawFrame() const { return m_drawFrame; }
    void SetDrawFrame(bool on) { m_drawFrame = on; }
    int TextIndent() const { return m_textIndent; }
    void SetTextIndent(int units) { m_textIndent = units; }
    int LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(int percent) { m_lineSpacing = percent; }
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int units) { m_penWidth = units; }
    QColor PenColor() const { return m_penColor; }
    void SetPenColor(const QColor& color) { m_penColor = color; }
    const QString& DefaultFontName() const { return m_defaultFontName; }
    const PrintGraphic& Graphic() const { return m_graphic; }
    void SetGraphic(PrintGraphic graphic) { m_graphic = std::move(graphic); }

    // Printing.
    // Text i in cell i of the next line; returns the line, or -1 when the line did not fit and
    // AutoPageBreak is off (nothing printed).
    int PrintLine(const QStringList& texts);
    // Body lines of the current line height and font that still fit on this page below the
    // last one printed; fewer where a kept block breaks earlier (KeepLines).
    int LinesLeft() const;
    // Keeps the next `lines` lines together as far as a page allows. Where they do not fit in
    // the room left, the page breaks before them when fewer than `least` would stay on this
    // page, or within them so that at least `least` go on to the next page; a block too short
    // to part that way goes over whole. So a heading stays with its first lines and a short
    // remainder with the rest. Blocks may nest: the earlier break wins. Nothing happens
    // without automatic page breaks or on a page with nothing printed yet.
    void KeepLines(int lines, int least = 2);
    void PrintCells(int line, const QStringList& texts);
    void PrintCell(int cell, int line, const QString& text);
    // Text with its top left corner at (x, y), or ending at x when right-aligned.
    void PrintTextAt(const QString& text, const QString& fontName, bool rightAligned, int style,
                     const QColor& color, double heightMm, double y, double x);
    // Outline from (x, y) to the right by `width` and down by `height`.
    void DrawRect(double width, double height, double y, double x);
    void DrawLine(double y2, double x2, double y1, double x1);
    // Graphic stretched into the rectangle whose top left corner is (x, y).
    void DrawGraphic(double height, double width, double y, double x);
    void NewPage();

    // The width of a text in the current font (or the given one), in mm.
    double TextWidth(const QString& text) const;
    double TextWidth(const QString& text, const QString& fontName, double heightMm,
                     int style) const;
    // The text, cut with an ellipsis where it is wider than `widthMm` in the given font.
    QString ElideText(const QString& text, const QString& fontName, double heightMm, int style,
                      double widthMm) const;

protected:
    // Draws the page decoration: frame, header and footer lines.
    virtual void FinishPage();
    PrintJob& job() const { return m_job; }

private:
    TTopLine makeTopLine(std::vector<TopLineCell> cells) const;
    void printTopLine(const TTopLine& line, int y);
    int headerStop(int index) const;
    int tabUnits(int index) const;
    double absoluteX(double mm) const;
    const PrintFont& font(const QString& name, double heightMm, int style) const;
    // Draws text with its top left corner at logical (x, y).
    void drawText(const QString& text, const PrintFont& font, const QColor& color, double x,
                  double y);
    void drawPolyline(const std::vector<QPointF>& logicalPoints, bool closed);
    // Height of a text in the current font, in logical units.
    double textHeightUnits() const;
    // LinesLeft without a kept block's break.
    int fittingLines() const;

    PrintJob& m_job;
    bool m_finished = false;
    int m_firstPageNo = 1;
    int m_pageCounter = 1;
    int m_currentLine = -1;
    double m_fontHeight = 4.2;
    int m_fontStyle = 0;
    QColor m_fontColor = Qt::black;
    QColor m_penColor = Qt::black;
    QString m_fontName = QStringLiteral("Arial");
    std::vector<int> m_headerTabs;
    std::vector<int> m_tabs;
    double m_leftMargin = 0;
    double m_topMargin = 0;
    double m_rightMargin = 0;
    double m_bottomMargin = 0;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    int m_columnCount = 1;
    int m_linesPerPage = 1;
    double m_columnWidth = 15;
    double m_lineHeight = 5.5;
    int m_leftEdge = 0;
    int m_topEdge = 0;
    int m_rightEdge = 0;
    int m_bottomEdge = 0;
    int m_bodyTop = 0;
    int m_bodyBottom = 0;
    std::vector<TTopLine> m_headerLines;
    std::vector<TTopLine> m_footerLines;
    QString m_defaultFontName = QStringLiteral("Arial");
    bool m_fromTop = false;
    bool m_autoPageBreak = true;
    int m_penWidth = 1;
    std::vector<std::uint8_t> m_tabAlign;
    int m_textIndent = 0;
    int m_lineSpacing = 110;
    bool m_drawFrame = false;
    PrintGraphic m_graphic;
    bool m_useAlignment = false;
    int m_maxLine = 0;
    int m_keepLeft = -1; // lines still to print before a kept block breaks; -1: no break due
};
