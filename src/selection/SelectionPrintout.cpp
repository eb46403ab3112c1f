#include "selection/SelectionPrintout.h"

#include "platform/NumberFormat.h"
#include "printing/PrintFontStyle.h"
#include "printing/PrintJob.h"
#include "printing/TSimplePrint.h"
#include "printing/TabFit.h"
#include "printing/TextWrap.h"
#include "selection/SelectionEngine.h"
#include "texts/Texts.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kColon = QStringLiteral(":");
constexpr double kBodyFont = 4.2; // the engine's body font
constexpr double kSmallest = 3.4; // below this the printout would be hard to read
constexpr double kGap = 1.5;      // least room between two texts of a line, mm
constexpr double kIndent = 5;     // captions sit 5 mm in from the headings

QString cleaned(const QString& text) {
    return RemoveChars(text, QStringLiteral("&:")).trimmed();
}

QString joinUnit(const QString& value, const QString& unit) {
    if (value.isEmpty() || unit.isEmpty())
        return value;
    return value + QLatin1Char(' ') + unit;
}

// The unit between the brackets of a row label ("Kälteleistung [kW]").
QString unitOfLabel(const QString& label) {
    const qsizetype open = label.lastIndexOf(QLatin1Char('['));
    const qsizetype close = label.lastIndexOf(QLatin1Char(']'));
    return open >= 0 && close > open ? label.mid(open + 1, close - open - 1) : QString();
}

// Prints a body line; a line that would open a new page starts it with an empty line, so that
// it keeps clear of the letterhead as the first line of the printout does.
int printLine(TSimplePrint& print, const QStringList& texts) {
    const int next = print.CurrentLine() + 1;
    if (print.CurrentLine() >= 0 &&
        (next > print.LinesPerPage() || print.SpaceBelowLine(next) < print.FontHeight())) {
        print.NewPage();
        const int blank = print.PrintLine({});
        if (texts.isEmpty())
            return blank;
    }
    return print.PrintLine(texts);
}

// The widest text of each cell in mm.
std::vector<double> cellWidths(const TSimplePrint& print, const SelectionPrintout::Table& table,
                               double height) {
    std::vector<double> widths(table.tabs.size() - 1, 0.0);
    for (const SelectionPrintout::Row& row : table.rows) {
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const auto cell = static_cast<qsizetype>(i);
            const double bold =
                print.TextWidth(row.captions.value(cell), kArial, height, PrintFontStyle::Bold);
            const double regular =
                print.TextWidth(row.values.value(cell), kArial, height, PrintFontStyle::Normal);
            widths[i] = std::max({widths[i], bold, regular});
        }
    }
    return widths;
}

} // namespace

SelectionPrintout::SelectionPrintout(const SelectionSnapshot& snapshot) : m_snapshot(snapshot) {}

QString SelectionPrintout::plain(int number) const {
    return cleaned(m_snapshot.Lang.text(number));
}

QString SelectionPrintout::shownCaption(int index) const {
    return cleaned(m_snapshot.Shown.value(index).Caption);
}

QString SelectionPrintout::shownText(int index) const {
    return m_snapshot.Shown.value(index).Text.trimmed();
}

QString SelectionPrintout::shownUnit(int index) const {
    return m_snapshot.Shown.value(index).Unit.trimmed();
}

const SnapshotColumn& SelectionPrintout::firstColumn() const {
    return m_snapshot.FirstShown.valid() ? m_snapshot.FirstShown : m_snapshot.Selected;
}

const SnapshotColumn* SelectionPrintout::secondColumn() const {
    const SnapshotColumn& first = firstColumn();
    const SnapshotColumn& marked = m_snapshot.Marked;
    if (!first.valid() || !marked.valid() || marked.Column == first.Column)
        return nullptr;
    return &marked;
}

bool SelectionPrintout::TwoModels() const {
    return secondColumn() != nullptr;
}

QString SelectionPrintout::ProductLine() const {
    QString product = cleaned(m_snapshot.ProductText);
    if (product.isEmpty())
        product = plain(m_snapshot.Traits.ProductText);
    const QString model =
        m_snapshot.Selected.valid() ? m_snapshot.Selected.Model.trimmed() : QString();
    // The colon stands also when no model is selected (a calculation the inputs refused).
    return (product + QStringLiteral(": ") + model).trimmed();
}

QString SelectionPrintout::DesignHeading() const {
    return plain(TextId::DesignConditions);
}

QString SelectionPrintout::DocumentName() const {
    QString name = ProductLine();
    name.replace(QStringLiteral(": "), QStringLiteral(" "));
    if (name.endsWith(kColon))
        name.chop(1);
    return name;
}

SelectionPrintout::Table SelectionPrintout::DesignTable() const {
    using namespace ShownInput;
    const bool unit = m_snapshot.Traits.IsUnit;
    Table table;
    table.tabs = unit ? std::vector<double>{kIndent, 60, 65, 105, 155, 160, 165, 180}
                      : std::vector<double>{kIndent, 50, 55, 95, 145, 155, 160, 175};
    table.rightAligned = {false, false, false, false, false, true, false};

    QString refrigerant = m_snapshot.Refrigerant.trimmed();
    if (refrigerant.isEmpty())
        refrigerant = shownText(Refrigerant);
    QString mode = cleaned(m_snapshot.SelectionModeText);
    if (mode.isEmpty())
        mode = shownCaption(Selection);
    const QString selection = m_snapshot.Inputs.SelectionMode == 0
                                  ? joinUnit(shownText(Selection), shownUnit(Selection))
                                  : shownText(Selection);
    // The screw compressor window shows no supply of the model: its supply list entry stands.
    QString supply = m_snapshot.Traits.ModelHasOwnSupply ? m_snapshot.ModelSupplyText.trimmed()
                                                         : m_snapshot.SupplyText.trimmed();
    if (supply.isEmpty())
        supply = m_snapshot.SupplyText.trimmed();
    if (supply.isEmpty())
        supply = shownText(Supply);

    const auto line = [&](const QString& left, const QString& leftValue, int right) {
        Row row;
        row.captions = {left, left.isEmpty() ? QString() : kColon, QString(), shownCaption(right),
                        kColon};
        // The unit follows its right-aligned value after a blank, as in the window.
        const QString unitText = shownUnit(right);
        row.values = {QString(),
                      QString(),
                      leftValue,
                      QString(),
                      QString(),
                      shownText(right),
                      unitText.isEmpty() ? QString() : QLatin1Char(' ') + unitText};
        return row;
    };
    table.rows.push_back(line(shownCaption(Refrigerant), refrigerant, Evaporating));
    table.rows.push_back(line(mode, selection, Suction));
    table.rows.push_back(line(shownCaption(Supply), supply, UsefulSuperheat));
    table.rows.push_back(line(shownCaption(Frequency),
                              joinUnit(shownText(Frequency), shownUnit(Frequency)), Condensing));
    if (!unit)
        table.rows.push_back(line(QString(), QString(), Liquid));
    return table;
}

QString SelectionPrintout::deviation(const SnapshotColumn& column) const {
    // From the capacity as printed, so that the line adds up with the row above it.
    const int row = m_snapshot.row(ResultRow::Capacity);
    double capacity = 0;
    double required = 0;
    const QChar separator = m_snapshot.Separator;
    if (row < 0 || !NumberFormat::parse(column.text(row), capacity, false, separator) ||
        !NumberFormat::parse(m_snapshot.Inputs.RequiredCapacity, required, false, separator))
        return {};
    QString unit = shownUnit(ShownInput::Selection);
    if (unit.isEmpty())
        unit = unitOfLabel(m_snapshot.RowLabels.value(row));
    // The unit follows the number without a blank, as the selection printout has it.
    return NumberFormat::formatGeneral(capacity - required, 4, separator) + unit;
}

SelectionPrintout::Table SelectionPrintout::ResultTable() const {
    const bool unit = m_snapshot.Traits.IsUnit;
    Table table;
    table.tabs = unit ? std::vector<double>{kIndent, 60, 65, 100, 140, 165}
                      : std::vector<double>{kIndent, 50, 55, 95, 135, 160};
    table.rightAligned = {false, false, true, true, false};

    const SnapshotColumn& first = firstColumn();
    const SnapshotColumn* second = secondColumn();
    Row heading;
    heading.captions = {plain(TextId::Selection), QString(),
                        second ? QStringLiteral("(1)") : QString(),
                        second ? QStringLiteral("(2)") : QString()};
    table.rows.push_back(heading);

    // Every row of the table stands, also when the inputs were refused: the model shown then
    // has its name and empty values.
    for (qsizetype r = 0; r < m_snapshot.RowLabels.size(); ++r) {
        const int row = static_cast<int>(r);
        Row line;
        line.captions = {cleaned(m_snapshot.RowLabels[r]), kColon};
        line.values = {QString(), QString(), first.text(row).trimmed(),
                       second ? second->text(row).trimmed() : QString()};
        table.rows.push_back(line);
    }
    if (m_snapshot.Inputs.SelectionMode == 0 && first.valid()) {
        Row line;
        line.captions = {plain(TextId::CapacityDeviation), kColon};
        // A value that is no number leaves the line without values from there on.
        const QString shown = deviation(first);
        line.values = {QString(), QString(), shown,
                       second && !shown.isEmpty() ? deviation(*second) : QString()};
        table.rows.push_back(line);
    }
    if (m_snapshot.CompoundShown && !m_snapshot.CompoundModel.isEmpty()) {
        table.rows.push_back(Row{});
        Row set;
        set.captions = {plain(TextId::CompoundCompressors), kColon};
        set.values = {QString(), QString(),
                      QString::number(m_snapshot.CompoundCount) + QStringLiteral(" x ") +
                          m_snapshot.CompoundModel.trimmed()};
        table.rows.push_back(set);
        for (qsizetype i = 0; i < m_snapshot.CompoundCaptions.size(); ++i) {
            Row line;
            line.captions = {cleaned(m_snapshot.CompoundCaptions[i]), kColon};
            line.values = {QString(), QString(), m_snapshot.CompoundValues.value(i).trimmed()};
            table.rows.push_back(line);
        }
    }
    return table;
}

QStringList SelectionPrintout::TrailingLines() const {
    QStringList lines = m_snapshot.MessageLines;
    // A list that ends in blank lines would only push the warning down.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const QString warning = m_snapshot.BalanceWarning.trimmed();
    if (!warning.isEmpty() && !lines.contains(warning) &&
        !lines.contains(m_snapshot.BalanceWarning)) {
        if (!lines.isEmpty())
            lines << QString();
        lines << m_snapshot.BalanceWarning;
    }
    return lines;
}

double SelectionPrintout::BodyFontHeight(const TSimplePrint& print) const {
    const Table design = DesignTable();
    const Table result = ResultTable();
    const double limit = print.PrintableWidth();
    const auto fitsAt = [&](double height) {
        for (const Table* table : {&design, &result}) {
            const TabFit fit = FitTabs(table->tabs, table->rightAligned,
                                       cellWidths(print, *table, height), kGap, limit);
            if (!fit.fits)
                return false;
        }
        return true;
    };
    for (double height = kBodyFont; height > kSmallest + 1e-9; height -= 0.2) {
        if (fitsAt(height))
            return height;
    }
    return kSmallest;
}

SelectionPrintout::Layout SelectionPrintout::layout(const TSimplePrint& print, const Table& table,
                                                    double fontHeight) const {
    Layout result;
    result.widths = cellWidths(print, table, fontHeight);
    const TabFit fit =
        FitTabs(table.tabs, table.rightAligned, result.widths, kGap, print.PrintableWidth());
    // Texts too wide even for the smallest font are cut at the stated stops instead.
    result.cut = !fit.fits;
    result.tabs = fit.fits ? fit.tabs : table.tabs;
    return result;
}

void SelectionPrintout::printRows(TSimplePrint& print, const Table& table, const Layout& layout,
                                  std::size_t first, std::size_t count, double fontHeight) const {
    const double limit = print.PrintableWidth();
    print.SetTabs(layout.tabs);
    for (int i = 0; i <= 10; ++i)
        print.SetTabAlign(i, 0);
    for (std::size_t i = 0; i < table.rightAligned.size(); ++i) {
        if (table.rightAligned[i])
            print.SetTabAlign(static_cast<int>(i), 1);
    }

    const std::size_t cells = layout.tabs.size() - 1;
    const auto room = [&](std::size_t i) {
        const double next = i + 1 < cells ? layout.tabs[i + 1] : limit;
        if (!table.rightAligned[i])
            return next - layout.tabs[i] - kGap;
        // A right-aligned text may reach back to the end of the cell before it.
        const double before = i > 0 ? layout.tabs[i - 1] + layout.widths[i - 1] + kGap : 0;
        return next - before;
    };
    const auto fitted = [&](QStringList texts, int style) {
        if (!layout.cut)
            return texts;
        for (qsizetype i = 0; i < texts.size() && static_cast<std::size_t>(i) < cells; ++i)
            texts[i] = print.ElideText(texts[i], kArial, fontHeight, style,
                                       room(static_cast<std::size_t>(i)));
        return texts;
    };

    const std::size_t last = std::min(table.rows.size(), first + count);
    for (std::size_t r = first; r < last; ++r) {
        const Row& row = table.rows[r];
        print.SetFontStyle(PrintFontStyle::Bold);
        const int line = printLine(print, fitted(row.captions, PrintFontStyle::Bold));
        print.SetFontStyle(PrintFontStyle::Normal);
        print.PrintCells(line, fitted(row.values, PrintFontStyle::Normal));
    }
}

void SelectionPrintout::keepTogether(TSimplePrint& print, int lines) {
    // A block starts on a fresh page rather than being split, when it fits on one.
    if (print.CurrentLine() > 0 && print.CurrentLine() + lines > print.LinesPerPage() &&
        lines <= print.LinesPerPage())
        print.NewPage();
}

void SelectionPrintout::PrintDesignConditions(TSimplePrint& print) const {
    const double height = BodyFontHeight(print);
    const double width = print.PrintableWidth();
    print.SetFontName(kArial);
    print.SetFontHeight(height);
    print.SetFontColor(Qt::black);
    print.SetTabs({0});
    print.SetTabAlign(0, 0);

    const Table table = DesignTable();
    keepTogether(print, 5 + static_cast<int>(table.rows.size()));
    printLine(print, {});
    print.SetFontStyle(PrintFontStyle::Bold);
    printLine(print, {print.ElideText(ProductLine(), kArial, height, PrintFontStyle::Bold, width)});
    printLine(print, {});
    printLine(print,
              {print.ElideText(DesignHeading(), kArial, height, PrintFontStyle::Bold, width)});
    printRows(print, table, layout(print, table, height), 0, table.rows.size(), height);
    print.SetFontStyle(PrintFontStyle::Normal);
}

void SelectionPrintout::PrintSelectionResult(TSimplePrint& print) const {
    const double height = BodyFontHeight(print);
    const double width = print.PrintableWidth();
    print.SetFontName(kArial);
    print.SetFontHeight(height);
    print.SetFontColor(Qt::black);

    const Table table = ResultTable();
    const Layout tabs = layout(print, table, height);
    keepTogether(print, 1 + static_cast<int>(table.rows.size()));
    printLine(print, {});
    // The selection heading starts at the left edge, its model numbers over the value columns.
    Layout heading = tabs;
    heading.tabs.front() = 0;
    printRows(print, table, heading, 0, 1, height);
    printRows(print, table, tabs, 1, table.rows.size(), height);

    const QStringList lines = TrailingLines();
    if (lines.isEmpty())
        return;
    print.SetFontStyle(PrintFontStyle::Normal);
    print.SetTabs({0});
    print.SetTabAlign(0, 0);
    printLine(print, {});
    for (const QString& text : lines) {
        if (text.trimmed().isEmpty()) {
            printLine(print, {});
            continue;
        }
        for (const QString& part :
             wrapText(print, text, width - 1, kArial, height, PrintFontStyle::Normal))
            printLine(print, {part});
    }
}

bool SelectionPrintout::Print(PrintJob& job, LetterheadData letterhead,
                              const PrintDialogData& data) const {
    letterhead.sender = data.sender;
    {
        TSimplePrint print(job, std::move(letterhead));
        ApplyPrintDialogData(data, print);
        PrintDesignConditions(print);
        PrintSelectionResult(print);
    }
    return !job.hasFailed();
}

bool PrintSelectionToPdf(const SelectionSnapshot& snapshot, const LetterheadData& letterhead,
                         const PrintDialogData& data, const QString& fileName, QString* error) {
    const SelectionPrintout printout(snapshot);
    PrintJob job(letterhead.language);
    job.setDocumentName(printout.DocumentName());
    if (job.beginPdfFile(fileName))
        printout.Print(job, letterhead, data);
    const bool written = job.end();
    if (!written && error)
        *error = job.errorText();
    return written;
}
