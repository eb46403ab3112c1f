// The performance data section: the table in column groups as wide as the page allows, each
// page headed by the conditions the table holds for.
#include "datasheet/DataSheetPrintout.h"

#include "datasheet/PrintTools.h"
#include "printing/PrintFontStyle.h"
#include "printing/TSimplePrint.h"

#include <QColor>

#include <algorithm>
#include <cmath>

using namespace PrintTools;

namespace {

constexpr double kTableFont = 3.5;
constexpr double kTableLine = 3.7;
constexpr double kHeadFont = 4.0;
constexpr double kHeadLine = 4.1;
constexpr double kColumn = 15.0; // width of a value column, mm
// The marker of cells beyond the compressor's condensing limit; the note explains it below the
// table, where the full text has room.
const QString kLimitMarker = QStringLiteral("*");
// Values outside the operating limits: still shown, in grey italics.
const QColor kOutsideColour(128, 128, 128);

} // namespace

void DataSheetPrintout::pageHead(TSimplePrint& print) const {
    print.SetUseAlignment(false);
    print.SetFontName(kArial);
    print.SetFontHeight(kHeadFont);
    setLineHeight(print, kHeadLine);

    const auto& d = m_doc;
    const QString colon = QStringLiteral(":");
    const QStringList left = {d.RefrigerantCaption, d.Suction.Caption, d.Liquid.Caption};
    const QStringList right = {d.SupplyCaption, d.EvapSuperheat.Caption, d.Frequency.Caption};
    const QStringList leftValues = {d.Refrigerant, d.Suction.Value, d.Liquid.Value};
    const QStringList rightValues = {d.Supply, d.EvapSuperheat.Value, d.Frequency.Value};

    // Cells: caption, ":", value, caption, ":", value; stops moved apart where texts need it.
    // The title line above shares the first three stops.
    std::vector<double> widths(6, 0.0);
    widths[0] = print.TextWidth(d.PageCaptions[0], kArial, kHeadFont, PrintFontStyle::Bold);
    for (int i = 0; i < 3; ++i) {
        const auto bold = [&](const QString& s) {
            return print.TextWidth(s, kArial, kHeadFont, PrintFontStyle::Bold);
        };
        widths[0] = std::max(widths[0], bold(left[i]));
        widths[1] = std::max(widths[1], bold(colon));
        widths[2] = std::max(widths[2], print.TextWidth(leftValues[i]));
        widths[3] = std::max(widths[3], bold(right[i]));
        widths[4] = std::max(widths[4], bold(colon));
        widths[5] = std::max(widths[5], print.TextWidth(rightValues[i]));
    }
    const std::vector<double> tabs =
        fitTabs(print, {0, 50, 55, 80, 130, 135, 175}, std::vector<bool>(6, false), widths);
    setTabs(print, tabs);

    print.PrintLine({});
    titleLine(print, pageCaption(1), tabs[1], tabs[2]);
    setTabs(print, tabs);
    print.PrintLine({});
    for (int i = 0; i < 3; ++i) {
        if (left[i].isEmpty() && right[i].isEmpty())
            continue;
        print.SetFontStyle(PrintFontStyle::Bold);
        const int line = print.PrintLine({left[i], left[i].isEmpty() ? QString() : colon, QString(),
                                          right[i], right[i].isEmpty() ? QString() : colon});
        print.SetFontStyle(PrintFontStyle::Normal);
        print.PrintCells(
            line, {QString(), QString(), leftValues[i], QString(), QString(), rightValues[i]});
    }
    print.PrintLine({});
    print.PrintLine({});
    print.SetUseAlignment(true);
}

void DataSheetPrintout::PrintPerformance(TSimplePrint& print) const {
    print.SetAutoPageBreak(false);
    print.SetUseAlignment(false);
    print.SetFontName(kArial);
    print.SetFontColor(Qt::black);
    const PerformanceGrid& grid = m_doc.Grid;
    const int rowsPerBlock = std::max(1, m_doc.RowsPerBlock);
    const int dataColumns = grid.columnCount() - 1;
    if (dataColumns < 1)
        return;

    // The captions take 55 mm, or what the longest of them needs.
    double captions = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        captions = std::max(
            captions, print.TextWidth(grid.cell(0, row), kArial, kTableFont, PrintFontStyle::Bold));
    const double first = std::max(55.0, captions + 2);
    const double pw = print.PrintableWidth();
    const int perPage = std::max(1, static_cast<int>((pw - first) / kColumn));
    const int groups = (dataColumns + perPage - 1) / perPage;
    const int blockRows = rowsPerBlock + 1;
    const int blocks = (grid.rowCount() + blockRows - 1) / blockRows;
    const double blockHeight = rowsPerBlock * kTableLine;
    const bool unit = traitsOf(m_doc.Kind).IsUnit;
    bool limitsMarked = false;
    bool outsideShown = false; // values outside the operating limits on this page

    const auto tableSetup = [&](int columns) {
        print.SetFontHeight(kTableFont);
        setLineHeight(print, kTableLine);
        std::vector<double> stops{0, first};
        std::vector<bool> right{false};
        for (int i = 1; i <= columns; ++i) {
            stops.push_back(first + i * kColumn);
            right.push_back(true);
        }
        setTabs(print, stops, right);
        print.SetUseAlignment(true);
    };
    const auto limitNote = [&] {
        if (!limitsMarked && !outsideShown)
            return;
        print.SetFontHeight(kTableFont);
        setTabs(print, {0, pw});
        if (limitsMarked)
            print.PrintLine({kLimitMarker + QLatin1Char(' ') +
                             m_doc.Lang.text(TextId::OperationLimitsExceeded)});
        if (outsideShown) {
            // The note is set as the values it explains.
            print.SetFontStyle(PrintFontStyle::Italic);
            print.SetFontColor(kOutsideColour);
            print.PrintLine({m_doc.Lang.text(TextId::OutsideOperatingLimits)});
            print.SetFontColor(Qt::black);
            print.SetFontStyle(PrintFontStyle::Normal);
        }
        limitsMarked = false;
        outsideShown = false;
    };

    for (int g = 0; g < groups; ++g) {
        const int from = g * perPage + 1;
        const int to = std::min(dataColumns, from + perPage - 1);
        if (g > 0)
            print.NewPage();
        pageHead(print);
        tableSetup(to - from + 1);
        bool pageStart = true;
        for (int b = 0; b < blocks; ++b) {
            for (int k = 0; k < blockRows; ++k) {
                const int row = b * blockRows + k;
                if (row >= grid.rowCount())
                    break;
                QStringList values{QString()};
                QStringList outside{QString()};
                bool empty = grid.cell(0, row).isEmpty();
                for (int c = from; c <= to; ++c) {
                    QString text = grid.cell(c, row);
                    if (unit && k == rowsPerBlock - 1 && !text.isEmpty()) {
                        text = kLimitMarker;
                        limitsMarked = true;
                    }
                    empty = empty && text.isEmpty();
                    const bool out = grid.isOutside(c, row) && !text.isEmpty();
                    values << (out ? QString() : text);
                    outside << (out ? text : QString());
                    outsideShown = outsideShown || out;
                }
                if (empty && (pageStart || k == 0))
                    continue;
                pageStart = false;
                // The row of condensing temperatures heads its block in bold.
                print.SetFontStyle(PrintFontStyle::Bold);
                const int line = print.PrintLine({grid.cell(0, row)});
                if (line < 0)
                    break;
                if (k != 0)
                    print.SetFontStyle(PrintFontStyle::Normal);
                const int style = k != 0 ? PrintFontStyle::Normal : PrintFontStyle::Bold;
                print.PrintCells(line, values);
                if (outside.join(QString()).size() > 0) {
                    print.SetFontStyle(style | PrintFontStyle::Italic);
                    print.SetFontColor(kOutsideColour);
                    print.PrintCells(line, outside);
                    print.SetFontColor(Qt::black);
                }
                print.SetFontStyle(PrintFontStyle::Normal);
            }
            const bool lastBlock = b == blocks - 1;
            const int next = print.CurrentLine() + 1;
            const bool room = next <= print.LinesPerPage() &&
                              print.SpaceBelowLine(next) >= blockHeight + kTableLine;
            if (lastBlock) {
                limitNote();
            } else if (!room) {
                limitNote();
                print.NewPage();
                pageHead(print);
                tableSetup(to - from + 1);
                pageStart = true;
            }
        }
    }
}
