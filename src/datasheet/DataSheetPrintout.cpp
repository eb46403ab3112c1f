// The data sheet's printout: the sections besides the performance data, and the printout as a
// whole.
#include "datasheet/DataSheetPrintout.h"

#include "datasheet/CurvePainter.h"
#include "datasheet/PrintTools.h"
#include "printing/PrintFontStyle.h"
#include "printing/PrintJob.h"
#include "printing/TSimplePrint.h"
#include "printing/TextWrap.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace PrintTools;

namespace {

constexpr double kBody = 4.0;   // font of the sections, mm
constexpr double kIndent = 5.0; // captions sit 5 mm in from the titles
// The title line of the operating limits and the dimensions: ":" and the product's name.
constexpr double kTitleColon = 55.0;
constexpr double kTitleName = 60.0;
constexpr double kColonToName = 5.0;

QString withBlank(const QString& unit) {
    return unit.trimmed().isEmpty() ? QString() : QLatin1Char(' ') + unit.trimmed();
}

// Moves on below a picture drawn from `top` (mm from the top margin) down by `height`.
void passPicture(TSimplePrint& print, double top, double height) {
    int line = print.CurrentLine() + 1;
    while (print.LineY(line) < top + height && line <= print.LinesPerPage())
        ++line;
    skipTo(print, line);
}

} // namespace

QString DataSheetPrintout::pageCaption(int page) const {
    return m_doc.PageCaptions[static_cast<std::size_t>(page - 1)];
}

void DataSheetPrintout::titleLine(TSimplePrint& print, const QString& caption, double colonTab,
                                  double nameTab) const {
    print.SetFontName(kArial);
    print.SetFontHeight(kBody);
    print.SetFontStyle(PrintFontStyle::Bold);
    const double shift = std::max(0.0, print.TextWidth(caption) + 1.5 - colonTab);
    const double pw = print.PrintableWidth();
    setTabs(print, {0, colonTab + shift, nameTab + shift, pw});
    // A product caption too long for the room right of the tab goes on in the lines below, so
    // that the model's name is never cut off.
    const QString product = m_doc.ProductCaption + QStringLiteral("  ") + m_doc.ProductName;
    const QStringList parts =
        wrapText(print, product, pw - nameTab - shift - 1, kArial, kBody, PrintFontStyle::Bold);
    PrintTools::printLine(print, {caption, QStringLiteral(":"), parts.value(0)});
    for (qsizetype i = 1; i < parts.size(); ++i)
        PrintTools::printLine(print, {QString(), QString(), parts[i]});
    print.SetFontStyle(PrintFontStyle::Normal);
}

void DataSheetPrintout::titleLines(TSimplePrint& print, const QString& caption, double colonTab,
                                   double nameTab) const {
    PrintTools::printLine(print, {});
    PrintTools::printLine(print, {});
    titleLine(print, caption, colonTab, nameTab);
}

void DataSheetPrintout::PrintLimits(TSimplePrint& print) const {
    print.SetAutoPageBreak(true);
    print.SetUseAlignment(true);
    titleLines(print, pageCaption(2), kTitleColon, kTitleName);

    // Caption cells 0, 1 and 4, 5 (bold); values in 2, 3 and 6, 7, each value right-aligned
    // with its unit after it.
    const auto& d = m_doc.DesignLines;
    const auto name = [&](std::size_t i) { return d[i].Present ? d[i].Name : QString(); };
    const auto value = [&](std::size_t i) { return d[i].Present ? d[i].ValueText : QString(); };
    const auto unit = [&](std::size_t i) {
        return d[i].Present ? withBlank(d[i].UnitText) : QString();
    };
    const auto colon = [](const QString& caption) {
        return caption.isEmpty() ? QString() : QStringLiteral(":");
    };
    struct Line {
        QStringList captions;
        QStringList values;
    };
    const QList<Line> lines = {
        {{m_doc.RefrigerantCaption, colon(m_doc.RefrigerantCaption)},
         {QString(), QString(), m_doc.Refrigerant}},
        {{name(0), colon(name(0)), QString(), QString(), name(1), colon(name(1))},
         {QString(), QString(), value(0), unit(0), QString(), QString(), value(1), unit(1)}},
        {{QString(), QString(), QString(), QString(), name(2), colon(name(2))},
         {QString(), QString(), QString(), QString(), QString(), QString(), value(2), unit(2)}},
        {{name(3), colon(name(3)), QString(), QString(), name(4), colon(name(4))},
         {QString(), QString(), value(3), unit(3), QString(), QString(), value(4), unit(4)}},
    };
    const std::vector<bool> right = {false, false, true, false, false, false, true, false};
    std::vector<double> widths(8, 0.0);
    for (const Line& line : lines) {
        for (int i = 0; i < 8; ++i) {
            const auto k = static_cast<std::size_t>(i);
            widths[k] = std::max(
                {widths[k],
                 print.TextWidth(line.captions.value(i), kArial, kBody, PrintFontStyle::Bold),
                 print.TextWidth(line.values.value(i))});
        }
    }
    const std::vector<double> tabs =
        fitTabs(print, {kIndent, 55, 60, 70, 90, 140, 145, 150, 170}, right, widths);
    setTabs(print, tabs, right);
    PrintTools::printLine(print, {});
    for (const Line& line : lines) {
        print.SetFontStyle(PrintFontStyle::Bold);
        const int n = PrintTools::printLine(print, line.captions);
        print.SetFontStyle(PrintFontStyle::Normal);
        print.PrintCells(n, line.values);
    }

    // The diagram below, as wide as the page allows and at most 100 mm high; with an envelope
    // file the maker's picture takes the left half and our diagram the right.
    PrintTools::printLine(print, {});
    const PrintGraphic graphic = PrintGraphic::fromPicture(m_doc.LimitsPicture);
    PrintGraphic envelope;
    if (m_doc.Envelope) {
        const EnvelopeDiagram diagram = *m_doc.Envelope;
        envelope = PrintGraphic(
            QSizeF(EnvelopeDiagram::AspectRatio, 1),
            [diagram](QPainter& painter, const QRectF& area) { diagram.paint(painter, area); });
    }
    if (graphic.isNull() && envelope.isNull())
        return;
    int next = print.CurrentLine() + 1;
    if (print.SpaceBelowLine(next) < 40) {
        print.NewPage();
        next = 0;
    }
    const double top = print.LineY(next);
    const double room = std::min(print.SpaceBelowLine(next), 100.0);
    const bool both = !envelope.isNull();
    const double gap = 6;
    const double slot = both ? (print.PrintableWidth() - gap) / 2 : print.PrintableWidth() - 20;
    const auto fit = [&](const PrintGraphic& g) {
        const QSizeF size = g.size();
        QSizeF fitted(slot, slot * size.height() / size.width());
        if (fitted.height() > room)
            fitted = QSizeF(room * size.width() / size.height(), room);
        return fitted;
    };
    double height = 0;
    if (!graphic.isNull()) {
        const QSizeF s = fit(graphic);
        const double left =
            both ? (slot - s.width()) / 2 : (print.PrintableWidth() - s.width()) / 2;
        print.SetGraphic(graphic);
        print.DrawGraphic(s.height(), s.width(), top, left);
        height = s.height();
    }
    if (both) {
        const QSizeF s = fit(envelope);
        print.SetGraphic(envelope);
        print.DrawGraphic(s.height(), s.width(), top, slot + gap + (slot - s.width()) / 2);
        height = std::max(height, s.height());
    }
    passPicture(print, top, height);
}

void DataSheetPrintout::PrintCurves(TSimplePrint& print) const {
    print.SetAutoPageBreak(true);
    print.SetUseAlignment(true);
    titleLines(print, m_doc.Curves.Caption, kTitleColon, kTitleName);
    PrintTools::printLine(print, {});
    if (!m_doc.Curves.hasData())
        return;
    // Both diagrams as vectors, as wide as the page and at most as high as the room below.
    const int next = print.CurrentLine() + 1;
    const double top = print.LineY(next);
    const QSizeF natural = CurvePainter::kNaturalSize;
    double width = print.PrintableWidth();
    double height = width * natural.height() / natural.width();
    const double room = print.SpaceBelowLine(next) - 2;
    if (height > room) {
        height = room;
        width = height * natural.width() / natural.height();
    }
    const PerformanceCurves curves = m_doc.Curves;
    print.SetGraphic(PrintGraphic(natural, [curves, natural](QPainter& p, const QRectF& rect) {
        CurvePainter::paint(p, rect, curves, natural.width());
    }));
    print.DrawGraphic(height, width, top, (print.PrintableWidth() - width) / 2);
    passPicture(print, top, height);
}

void DataSheetPrintout::PrintDimensions(TSimplePrint& print) const {
    print.SetAutoPageBreak(true);
    print.SetUseAlignment(true);
    titleLines(print, pageCaption(3), kTitleColon, kTitleName);
    const double pw = print.PrintableWidth();
    setTabs(print, {0, pw / 2 + 5, pw});
    PrintTools::printLine(print, {});

    int next = print.CurrentLine() + 1;
    const double top = print.LineY(next);
    const double room = std::min(print.SpaceBelowLine(next), 120.0);
    const PrintGraphic graphic = PrintGraphic::fromPicture(m_doc.Sketch);
    double width = 0;
    double height = 0;
    if (!graphic.isNull()) {
        const QSizeF size = graphic.size();
        double scale = pw / size.width();
        if (size.height() * scale > room)
            scale = room / size.height();
        width = size.width() * scale;
        height = size.height() * scale;
    }

    // The legend goes beside a narrow picture when its lines fit half the page, else below.
    const double legendFont = 3.2;
    double widest = 0;
    for (const QString& line : m_doc.LegendLines)
        widest = std::max(widest, print.TextWidth(line, kFixedPitch, legendFont, 0));
    const bool beside = width < pw / 2 && widest <= pw / 2 - 5 && !m_doc.LegendLines.isEmpty();
    if (!graphic.isNull()) {
        print.SetGraphic(graphic);
        print.DrawGraphic(height, width, top, beside ? 0 : (pw - width) / 2);
    }

    // The legend's lines follow its small font; captions keep the section's line height.
    const double bodyLine = print.LineHeight();
    const double legendPitch = print.LineSpacing() / 100.0 * legendFont;
    qsizetype done = 0;
    // Beside the picture the lines stop at its foot; below it they go on to the end, the last
    // ones kept together.
    const auto legendLines = [&](int cell, const auto& more, bool keep) {
        setLineHeight(print, legendPitch);
        print.SetFontName(kFixedPitch);
        print.SetFontHeight(legendFont);
        if (keep)
            print.KeepLines(static_cast<int>(m_doc.LegendLines.size() - done));
        while (done < m_doc.LegendLines.size() && more()) {
            QStringList cells;
            for (int i = 0; i < cell; ++i)
                cells << QString();
            cells << m_doc.LegendLines[done++];
            PrintTools::printLine(print, cells);
        }
        print.SetFontName(kArial);
        print.SetFontHeight(kBody);
        setLineHeight(print, bodyLine);
    };
    if (beside) {
        print.SetFontStyle(PrintFontStyle::Bold);
        PrintTools::printLine(print, {QString(), m_doc.LegendCaption});
        print.SetFontStyle(PrintFontStyle::Normal);
        PrintTools::printLine(print, {});
        legendLines(
            1,
            [&] {
                return print.LineY(print.CurrentLine() + 1) + print.LineHeight() <= top + height;
            },
            false);
    }
    if (done >= m_doc.LegendLines.size())
        return;
    passPicture(print, top, height);
    // The empty line and the caption go over with room for the first legend lines.
    print.KeepLines(4, 4);
    PrintTools::printLine(print, {});
    setTabs(print, {kIndent, pw / 2 + 5, pw});
    print.SetFontStyle(PrintFontStyle::Bold);
    PrintTools::printLine(print, {beside ? QString() : m_doc.LegendCaption});
    print.SetFontStyle(PrintFontStyle::Normal);
    legendLines(
        0, [] { return true; }, true);
}

void DataSheetPrintout::printRows(TSimplePrint& print, const QList<QStringList>& rows,
                                  int page) const {
    print.SetAutoPageBreak(true);
    print.SetUseAlignment(true);
    // Label and value share the width as the dialog's two equal grid columns do; the title's
    // ":" stands over the values, the product 5 mm beyond it.
    const double pw = print.PrintableWidth();
    const double split = pw / 2;
    titleLines(print, pageCaption(page), split, split + kColonToName);
    setLineHeight(print, 4.5);
    setTabs(print, {0, split, pw});
    PrintTools::printLine(print, {});

    // Every row as the lines it takes: a heading (no indent, no value) in bold; a label without
    // value may use the whole line; a long value goes on below itself.
    struct Row {
        QList<QStringList> lines;
        int style = PrintFontStyle::Normal;
        bool heading = false;
    };
    std::vector<Row> laidOut;
    for (const QStringList& row : rows) {
        const QString label = row.value(0);
        const QString value = row.value(1);
        Row r;
        r.heading = value.isEmpty() && !label.isEmpty() && !label.startsWith(' ');
        r.style = r.heading ? PrintFontStyle::Bold : PrintFontStyle::Normal;
        if (value.isEmpty()) {
            for (const QString& part : wrapText(print, label, pw - 1, kArial, kBody, r.style))
                r.lines.append({part});
        } else {
            const QStringList parts =
                wrapText(print, value, pw - split - 1, kArial, kBody, r.style);
            r.lines.append(
                {print.ElideText(label, kArial, kBody, r.style, split - 2), parts.value(0)});
            for (qsizetype i = 1; i < parts.size(); ++i)
                r.lines.append({QString(), parts[i]});
        }
        laidOut.push_back(std::move(r));
    }
    const auto blank = [](const Row& r) {
        return r.lines.size() == 1 && r.lines[0].join(QString()).trimmed().isEmpty();
    };

    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        const Row& row = laidOut[i];
        if (row.heading) {
            // A heading goes with at least its first two lines, and its group (up to the next
            // heading or empty row) leaves no short remainder behind.
            qsizetype group = row.lines.size();
            for (std::size_t k = i + 1;
                 k < laidOut.size() && !laidOut[k].heading && !blank(laidOut[k]); ++k)
                group += laidOut[k].lines.size();
            print.KeepLines(static_cast<int>(group), 3);
        }
        print.KeepLines(static_cast<int>(row.lines.size()));
        print.SetFontStyle(row.style);
        for (const QStringList& line : row.lines)
            PrintTools::printLine(print, line);
    }
    print.SetFontStyle(PrintFontStyle::Normal);
}

void DataSheetPrintout::PrintTechnicalData(TSimplePrint& print) const {
    printRows(print, m_doc.TechnicalData, 4);
}

void DataSheetPrintout::PrintAccessories(TSimplePrint& print) const {
    printRows(print, m_doc.Accessories, 5);
}

void DataSheetPrintout::PrintNotes(TSimplePrint& print) const {
    print.SetAutoPageBreak(true);
    print.SetUseAlignment(true);
    const double pw = print.PrintableWidth();
    titleLines(print, pageCaption(6), pw / 2 - kColonToName, pw / 2);
    setTabs(print, {kIndent, pw});
    PrintTools::printLine(print, {});
    for (const QString& line : m_doc.Notes) {
        if (line.trimmed().isEmpty()) {
            PrintTools::printLine(print, {});
            continue;
        }
        const QStringList parts = wrapText(print, line, pw - kIndent - 1, kArial, kBody, 0);
        print.KeepLines(static_cast<int>(parts.size()));
        for (const QString& part : parts)
            PrintTools::printLine(print, {part});
    }
}

bool DataSheetPrintout::Print(PrintJob& job, const LetterheadData& letterhead,
                              const PrintDialogData& data) const {
    using Printer = void (DataSheetPrintout::*)(TSimplePrint&) const;
    const std::pair<int, Printer> sections[] = {
        {Performance, &DataSheetPrintout::PrintPerformance},
        {Curves, &DataSheetPrintout::PrintCurves},
        {Limits, &DataSheetPrintout::PrintLimits},
        {Dimensions, &DataSheetPrintout::PrintDimensions},
        {TechnicalData, &DataSheetPrintout::PrintTechnicalData},
        {Accessories, &DataSheetPrintout::PrintAccessories},
        {Notes, &DataSheetPrintout::PrintNotes},
    };
    LetterheadData head = letterhead;
    head.sender = data.sender;
    for (const auto& [box, printer] : sections) {
        if (!data.section(box) || job.hasFailed())
            continue;
        if ((box == Performance || box == Curves) && !m_doc.TableFilled)
            continue;
        TSimplePrint print(job, head);
        ApplyPrintDialogData(data, print);
        (this->*printer)(print);
    }
    return !job.hasFailed();
}

bool PrintDataSheetToPdf(const DataSheetDocument& document, const LetterheadData& letterhead,
                         const PrintDialogData& data, const QString& fileName, QString* error) {
    const DataSheetPrintout printout(document);
    PrintJob job(letterhead.language);
    job.setDocumentName(document.documentName());
    if (job.beginPdfFile(fileName))
        printout.Print(job, letterhead, data);
    const bool written = job.end();
    if (!written && error)
        *error = job.errorText();
    return written;
}
