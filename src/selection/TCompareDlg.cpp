#include "selection/TCompareDlg.h"

#include "printing/PrintFontStyle.h"
#include "printing/TSimplePrint.h"
#include "printing/TextWrap.h"
#include "selection/PrintSelection.h"
#include "shell/PrintTarget.h"
#include "shell/ProgramContext.h"
#include "texts/TextIds.h"
#include "texts/Texts.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sorts by the value behind the text; cells without a value ("-") come last either way up.
class ValueItem : public QTableWidgetItem {
public:
    ValueItem(const QString& text, double value) : QTableWidgetItem(text), m_value(value) {}
    bool operator<(const QTableWidgetItem& other) const override {
        return ComparedValueLess(m_value, static_cast<const ValueItem&>(other).m_value,
                                 !tableWidget() ||
                                     tableWidget()->horizontalHeader()->sortIndicatorOrder() ==
                                         Qt::AscendingOrder);
    }

private:
    double m_value;
};

constexpr int kBlockColumns = 6;   // refrigerants side by side on one printed block
constexpr double kLabelWidth = 62; // mm
constexpr double kValueWidth = 19; // mm
constexpr double kLabelGap = 3;    // mm kept free between a label and the first value
constexpr int kHeaderDigits = 9;   // a header line is about as wide as this many digits

// A column header on a few short lines, so that the columns stay about as wide as their
// numbers: the name wrapped at blanks, the unit ("[kW]") on a line of its own.
// A label's name and its unit ("[kW]", empty for none).
std::pair<QString, QString> nameAndUnit(const QString& label) {
    const qsizetype unitAt = label.lastIndexOf(QStringLiteral(" ["));
    if (unitAt <= 0)
        return {label, QString()};
    return {label.left(unitAt), label.mid(unitAt + 1)};
}

QString headerText(const QString& label, const QFontMetrics& metrics) {
    const auto [name, unit] = nameAndUnit(label);
    const TextMeasure measure = [&metrics](const QString& text) {
        return double(metrics.horizontalAdvance(text));
    };
    // never narrower than the longest word: words stay whole
    double width = kHeaderDigits * measure(QStringLiteral("0"));
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        width = std::max(width, measure(word));
    QStringList lines = wrapText(name, width, measure);
    if (!unit.isEmpty())
        lines << unit;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TCompareDlg::TCompareDlg(ProgramContext& context, Language language, QString model,
                         Comparison comparison, QWidget* parent)
    : QDialog(parent), m_context(context), m_language(language), m_model(std::move(model)),
      m_comparison(std::move(comparison)) {
    setWindowTitle(m_language.text(TextId::RefrigerantComparison) + QStringLiteral(" – ") +
                   m_model);
    Table = new QTableWidget(m_comparison.Rows.size(), m_comparison.Labels.size(), this);
    QStringList headers;
    const QFontMetrics headerMetrics(Table->horizontalHeader()->font());
    for (const QString& label : m_comparison.Labels)
        headers << headerText(label, headerMetrics);
    Table->setHorizontalHeaderLabels(headers);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    const QChar separator = m_context.decimalSeparator;
    QStringList messages;
    for (int r = 0; r < m_comparison.Rows.size(); ++r) {
        const ComparisonRow& row = m_comparison.Rows[r];
        auto* name = new QTableWidgetItem(row.Refrigerant);
        Table->setItem(r, 0, name);
        for (int v = 0; v < row.Values.size() && v + 1 < Table->columnCount(); ++v) {
            auto* item = new ValueItem(row.shownText(v, separator), row.Values[v]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(r, v + 1, item);
        }
        for (const QString& message : row.Messages)
            messages << row.Refrigerant + QStringLiteral(": ") + message;
    }
    // unsorted until the user clicks a header: the comparison's order first
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
    // Qt reserves as much room for the sort arrow as the header is high, which several header
    // lines make wide: the columns are fitted without the arrow, then given its own size.
    Table->horizontalHeader()->setSortIndicatorShown(false);
    Table->resizeColumnsToContents();
    const int arrow = Table->style()->pixelMetric(QStyle::PM_HeaderMarkSize) +
                      Table->style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int c = 0; c < Table->columnCount(); ++c)
        Table->setColumnWidth(c, Table->columnWidth(c) + arrow);
    Table->horizontalHeader()->setSortIndicatorShown(true);
    Table->resizeRowsToContents();
    CopyTableOnCopyKeys(Table, [this] { return Rows(); });

    QStringList conditions;
    for (const ComparisonCondition& c : m_comparison.Conditions)
        // a value stays with its unit where the line wraps
        conditions << c.Caption + QStringLiteral(": ") +
                          c.shown(separator).replace(QLatin1Char(' '), QChar(0x00A0));
    Conditions = new QLabel(conditions.join(QStringLiteral("   ")), this);
    Conditions->setWordWrap(true);
    Conditions->setVisible(!conditions.isEmpty());

    Messages = new QLabel(messages.join(QLatin1Char('\n')), this);
    Messages->setWordWrap(true);
    Messages->setVisible(!messages.isEmpty());

    auto* buttons = new QDialogButtonBox(this);
    sbPrint =
        buttons->addButton(RemoveChars(m_language.text(TextId::ButtonPrint), QStringLiteral("&:")),
                           QDialogButtonBox::ActionRole);
    sbClose =
        buttons->addButton(RemoveChars(m_language.text(TextId::ButtonClose), QStringLiteral("&:")),
                           QDialogButtonBox::RejectRole);
    connect(sbPrint, &QPushButton::clicked, this, &TCompareDlg::PrintClick);
    connect(sbClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Conditions);
    layout->addWidget(Table, 1);
    layout->addWidget(Messages);
    layout->addWidget(buttons);
    // the whole table where the screen has room for it, else as much as fits
    const QScreen* shownOn = parent ? parent->screen() : screen();
    const QSize room = shownOn ? shownOn->availableGeometry().size() * 0.95 : QSize(1400, 700);
    const int frame = 2 * Table->frameWidth() + 2 * layout->contentsMargins().left();
    const int width = std::min(room.width(), Table->horizontalHeader()->length() + frame + 4);
    const int above =
        Conditions->isVisibleTo(this)
            ? Conditions->heightForWidth(width - 2 * layout->contentsMargins().left()) +
                  layout->spacing()
            : 0;
    resize(width, std::min(room.height(), Table->verticalHeader()->length() +
                                              Table->horizontalHeader()->height() + above + 120));
}

TableRows TCompareDlg::Rows() const {
    TableRows rows;
    rows << m_comparison.Labels;
    for (int r = 0; r < Table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < Table->columnCount(); ++c)
            cells << (Table->item(r, c) ? Table->item(r, c)->text() : QString());
        rows << cells;
    }
    return rows;
}

QString TCompareDlg::documentName() const {
    return m_language.text(TextId::RefrigerantComparison) + QLatin1Char(' ') + m_model;
}

void TCompareDlg::PrintClick() {
    const TableRows rows = Rows();
    PrintToTarget(this, m_context, m_language, documentName(), [&](PrintJob& job) {
        TSimplePrint print(job, ProgramLetterhead(m_context, m_language));
        print.SetFontStyle(PrintFontStyle::Bold);
        print.SetTabs({0});
        print.SetTabAlign(0, 0);
        print.PrintLine({}); // apart from the letterhead, as the other printouts
        print.PrintLine({documentName()});
        print.SetFontStyle(PrintFontStyle::Normal);
        // the design point every refrigerant is selected at
        if (!m_comparison.Conditions.isEmpty()) {
            print.SetTabs({0, kLabelWidth});
            print.SetTabAlign(0, 0);
            print.SetTabAlign(1, 0);
            print.PrintLine({});
            for (const ComparisonCondition& c : m_comparison.Conditions)
                print.PrintLine({c.Caption, c.shown(m_context.decimalSeparator)});
        }
        // quantities down, refrigerants across, in the order the table shows them
        const int refrigerants = static_cast<int>(rows.size()) - 1;
        for (int first = 0; first < refrigerants; first += kBlockColumns) {
            const int count = std::min(kBlockColumns, refrigerants - first);
            std::vector<double> tabs{0};
            for (int i = 0; i <= count; ++i)
                tabs.push_back(kLabelWidth + i * kValueWidth);
            print.SetTabs(tabs);
            print.SetTabAlign(0, 0);
            for (int i = 1; i <= count; ++i)
                print.SetTabAlign(i, 1);
            print.PrintLine({});
            for (int line = 0; line < rows[0].size(); ++line) {
                print.SetFontStyle(line == 0 ? PrintFontStyle::Bold : PrintFontStyle::Normal);
                // a long label takes more lines; the values stand beside its last one, the unit
                const double width = kLabelWidth - kLabelGap;
                const auto [name, unit] = nameAndUnit(rows[0][line]);
                QStringList label = wrapText(print, name, width);
                // the unit whole, after the name where it fits
                if (!unit.isEmpty()) {
                    const QString joined = label.last() + QLatin1Char(' ') + unit;
                    if (print.TextWidth(joined) <= width)
                        label.last() = joined;
                    else
                        label << unit;
                }
                for (qsizetype piece = 0; piece + 1 < label.size(); ++piece)
                    print.PrintLine({label[piece]});
                QStringList cells{label.value(label.size() - 1)};
                for (int i = 0; i < count; ++i)
                    cells << rows[first + 1 + i].value(line);
                print.PrintLine(cells);
            }
        }
    });
}
