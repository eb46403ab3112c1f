// The data sheet printed into a PDF file through the command line, read back with pdftotext.
#include "TestConfig.h"
#include "cli/DatasheetCommand.h"
#include "support/CommandRun.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Language.h"
#include "texts/TextIds.h"

#include <gtest/gtest.h>

namespace {

using kvtest::PdfPageWords;
using kvtest::PdfWord;

const QStringList kModel{"--family",    "tc",           "--refrigerant",
                         "R134a",       "--model",      "2KH3-5.2",
                         "--superheat", "10",           "--useful-superheat",
                         "10",          "--subcooling", "0",
                         "--language",  "en",           "--date",
                         "2026-03-01"};

int run(const QStringList& args, std::string* err = nullptr) {
    const kvtest::CommandRun r = kvtest::runCommand(runDatasheetCommand, args);
    if (err)
        *err = r.err;
    return r.code;
}

// The page number in the foot of each page, in order.
QList<int> pageNumbers(const std::vector<PdfPageWords>& pages) {
    QList<int> numbers;
    for (const PdfPageWords& page : pages) {
        int number = 0;
        double lowest = 0;
        for (const PdfWord& w : page.words) {
            bool ok = false;
            const int n = w.text.toInt(&ok);
            if (ok && w.bottom > page.heightMm - 40 && w.bottom > lowest) {
                lowest = w.bottom;
                number = n;
            }
        }
        numbers << number;
    }
    return numbers;
}

} // namespace

TEST(DataSheetPrintout, AllSectionsInOneFileWithPageNumbersRunningOn) {
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("sheet.pdf").string());
    std::string err;
    ASSERT_EQ(
        run(kModel + QStringList{"--t0-range", "-20:0:10", "--tc-range", "30:50:10", "--pdf", pdf,
                                 "--print-name", "Anna Planner", "--print-company", "Cold Ltd"},
            &err),
        0)
        << err;
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_GE(pages.size(), 6u);
    QList<int> expected;
    for (int i = 1; i <= static_cast<int>(pages.size()); ++i)
        expected << i;
    EXPECT_EQ(pageNumbers(pages), expected);
    // A page that the printout opens itself keeps its first line clear of the letterhead: no
    // word of the sheet on the line of the letterhead's date.
    const QStringList letterheadLine{"Version", "1.1.0", "/", "©", "KRYONVEL", "1", "Mar", "2026"};
    for (const PdfPageWords& page : pages) {
        const PdfWord* year = page.find("2026");
        ASSERT_NE(year, nullptr);
        for (const PdfWord& w : page.words) {
            const double middle = (w.top + w.bottom) / 2;
            if (middle > year->top && middle < year->bottom) {
                EXPECT_TRUE(letterheadLine.contains(w.text)) << w.text.toStdString();
            }
        }
    }
    QString all;
    for (const PdfPageWords& page : pages)
        all += page.allText() + '\n';
    // The sections in their order, the letterhead, the table's values and the technical data.
    qsizetype at = 0;
    for (const char* title : {"Performance data", "Operating limits", "Dimensions",
                              "Technical data", "Accessories", "Notes"}) {
        const qsizetype found = all.indexOf(title, at);
        EXPECT_GE(found, at) << title;
        at = std::max(at, found);
    }
    EXPECT_TRUE(all.contains("Anna Planner"));
    EXPECT_TRUE(all.contains("Cold Ltd"));
    EXPECT_TRUE(all.contains("1.407")); // capacity at -10 °C / 40 °C
    EXPECT_TRUE(all.contains("0.7286"));
    EXPECT_TRUE(all.contains("Displacement"));
}

TEST(DataSheetPrintout, ChosenSectionsOnlyAndClearErrors) {
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("tech.pdf").string());
    std::string err;
    ASSERT_EQ(run(kModel + QStringList{"--pdf", pdf, "--sections", "tech,notes"}, &err), 0) << err;
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    QString all;
    for (const PdfPageWords& page : pages)
        all += page.allText() + '\n';
    EXPECT_TRUE(all.contains("Technical data"));
    EXPECT_TRUE(all.contains("Notes"));
    for (const char* left : {"Operating limits", "Dimensions", "Accessories"})
        EXPECT_FALSE(all.contains(left)) << left;
    EXPECT_EQ(pageNumbers(pages).constFirst(), 1);

    EXPECT_EQ(run(kModel + QStringList{"--pdf", pdf, "--sections", "tech,pictures"}, &err), 2);
    EXPECT_NE(err.find("unknown section pictures"), std::string::npos) << err;
    EXPECT_EQ(run(kModel), 2);
    EXPECT_EQ(run(kModel + QStringList{"--pdf", pdf, "--t0-range", "-25:10:1"}, &err), 2);
    EXPECT_NE(err.find("To much data!"), std::string::npos) << err;
}

namespace {

// A title line: caption, ":" and the product, whose model name ends this line or, where the
// product caption goes on below, the next.
struct TitleLine {
    double caption = 0; // left edges, mm from the paper edge
    double colon = 0;
    double product = 0;
    double productGoesOn = -1; // left edge of the product's next line, if any
    // The right edge of the widest caption in front of a ":" on the title's stop, on its page.
    double widestCaption = 0;
};

std::vector<TitleLine> titleLines(const std::vector<PdfPageWords>& pages, const QString& model) {
    std::vector<TitleLine> titles;
    for (const PdfPageWords& page : pages) {
        const auto lines = kvtest::printedLines(page);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::vector<PdfWord>& line = lines[n];
            const bool next = n + 1 < lines.size() && lines[n + 1].back().text == model;
            if (line.size() < 3 || (line.back().text != model && !next))
                continue;
            for (std::size_t i = 1; i + 1 < line.size(); ++i)
                if (line[i].text == ":")
                    titles.push_back({line.front().left, line[i].left, line[i + 1].left,
                                      line.back().text == model ? -1 : lines[n + 1].front().left});
        }
        for (TitleLine& title : titles)
            for (const std::vector<PdfWord>& line : lines)
                for (std::size_t i = 1; i < line.size(); ++i)
                    if (line[i].text == ":" && std::abs(line[i].left - title.colon) < 0.3)
                        title.widestCaption = std::max(title.widestCaption, line[i - 1].right);
    }
    return titles;
}

} // namespace

TEST(DataSheetPrintout, EverySectionsTitleLineStandsOnItsTabs) {
    // Left margin 25 mm and the text indent of 0.1 mm; the printable width of A4 175 mm.
    constexpr double kLeft = 25.1;
    constexpr double kWidth = 175;
    kvtest::TempDir dir;
    for (const char* language : {"de", "en", "fr"}) {
        SCOPED_TRACE(language);
        const QString pdf = QString::fromStdString(dir.file("titles.pdf").string());
        QStringList args = kModel;
        args[args.indexOf("--language") + 1] = language;
        std::string err;
        ASSERT_EQ(run(args + QStringList{"--t0-range", "-20:0:10", "--tc-range", "30:50:10",
                                         "--pdf", pdf},
                      &err),
                  0)
            << err;
        const std::vector<TitleLine> titles = titleLines(kvtest::readPdfWords(pdf), "2KH3-5.2");
        ASSERT_GE(titles.size(), 7u);
        // ":" and the product from the caption: the performance data's page heads first, then
        // performance curves, operating limits, dimensions, technical data, accessories and notes.
        // The stops move right only where a caption in front of the ":" would reach into it (the
        // French liquid subcooling of the performance data's head).
        std::vector<std::pair<double, double>> expected(titles.size() - 6, {50, 55});
        for (const auto& tabs :
             std::vector<std::pair<double, double>>{{55, 60},
                                                    {55, 60},
                                                    {55, 60},
                                                    {kWidth / 2, kWidth / 2 + 5},
                                                    {kWidth / 2, kWidth / 2 + 5},
                                                    {kWidth / 2 - 5, kWidth / 2}})
            expected.push_back(tabs);
        for (std::size_t i = 0; i < titles.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(titles[i].caption, kLeft, 0.3);
            const double shift =
                std::max(0.0, titles[i].widestCaption - kLeft + 1.5 - expected[i].first);
            EXPECT_NEAR(titles[i].colon - kLeft, expected[i].first + shift, 0.3);
            EXPECT_NEAR(titles[i].product - kLeft, expected[i].second + shift, 0.3);
            if (titles[i].productGoesOn >= 0) {
                EXPECT_NEAR(titles[i].productGoesOn, titles[i].product, 0.3);
            }
        }
    }
}

namespace {

// The body lines of a page: below the letterhead's date line and above the footer.
std::vector<std::vector<PdfWord>> bodyLines(const PdfPageWords& page) {
    std::vector<std::vector<PdfWord>> body;
    const PdfWord* year = page.find("2026");
    for (const std::vector<PdfWord>& line : kvtest::printedLines(page))
        if (year && line.front().top > year->bottom && line.front().bottom < page.heightMm - 13)
            body.push_back(line);
    return body;
}

QString lineText(const std::vector<PdfWord>& line) {
    QStringList words;
    for (const PdfWord& w : line)
        words << w.text;
    return words.join(' ');
}

} // namespace

TEST(DataSheetPrintout, NoHeadingEndsAPageAndNoSectionSpillsOneRowOntoAPage) {
    // Guards against "Electrical data:" alone at the foot of a separating hood compressor's
    // technical data and a screw compressor's last legend line on a page of its own.
    const struct {
        const char *family, *refrigerant, *model;
    } sheets[] = {{"tc", "R404A", "2KH3-5.2"}, {"sc", "R134a", "KSA 84"}};
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("pages.pdf").string());
    for (const auto& sheet : sheets) {
        for (const auto& [language, l] :
             {std::pair{"de", Language::German()}, std::pair{"en", Language::English()},
              std::pair{"fr", Language::French()}}) {
            SCOPED_TRACE(std::string(sheet.model) + " " + language);
            std::string err;
            ASSERT_EQ(run({"--family",
                           sheet.family,
                           "--refrigerant",
                           sheet.refrigerant,
                           "--model",
                           sheet.model,
                           "--superheat",
                           "10",
                           "--useful-superheat",
                           "10",
                           "--subcooling",
                           "0",
                           "--language",
                           language,
                           "--date",
                           "2026-03-01",
                           "--sections",
                           "limits,sketch,tech,acc,notes",
                           "--pdf",
                           pdf},
                          &err),
                      0)
                << err;
            const QString legend = l.text(TextId::Legend).remove('&').remove(':');
            const std::vector<PdfPageWords> pages = kvtest::readPdfWords(pdf);
            ASSERT_GE(pages.size(), 5u);
            for (std::size_t p = 0; p < pages.size(); ++p) {
                SCOPED_TRACE(p + 1);
                const auto body = bodyLines(pages[p]);
                ASSERT_FALSE(body.empty());
                // A heading (a caption ending in ":" with nothing after it, or the legend's
                // caption) is followed by its first lines on the same page.
                const QString last = lineText(body.back());
                EXPECT_FALSE(last.endsWith(':') || last == legend) << last.toStdString();
                // A page that continues a section (no title line) holds at least two of its
                // rows: lines that begin at the left, not the second line of a long value.
                const bool title = std::any_of(body.begin(), body.end(), [](const auto& line) {
                    return std::any_of(line.begin(), line.end(),
                                       [](const PdfWord& w) { return w.text == ":"; });
                });
                if (title)
                    continue;
                const auto rows = std::count_if(body.begin(), body.end(), [](const auto& line) {
                    return line.front().left < 45; // within 20 mm of the left margin
                });
                EXPECT_GE(rows, 2) << lineText(body.front()).toStdString();
            }
        }
    }
}

TEST(DataSheetPrintout, LegendLinesArePitchedToTheirSmallFont) {
    // Guards against legend lines of a 3.2 mm font printed 5.5 mm apart.
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("legend.pdf").string());
    std::string err;
    ASSERT_EQ(run({"--family", "sc", "--refrigerant", "R134a", "--model", "KSA 84", "--superheat",
                   "10", "--useful-superheat", "10", "--subcooling", "0", "--language", "en",
                   "--sections", "sketch", "--pdf", pdf},
                  &err),
              0)
        << err;
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    // The legend's lines (a mark padded with dots, "A...") follow its caption; their pitch is
    // 110 % of the font.
    std::vector<double> baselines;
    bool legend = false;
    for (const auto& line : kvtest::printedLines(pages[0])) {
        if (legend && line.front().text.endsWith(".."))
            baselines.push_back(line.front().bottom);
        legend = legend || lineText(line) == "Legend";
    }
    ASSERT_GE(baselines.size(), 10u);
    for (std::size_t i = 1; i < baselines.size(); ++i)
        EXPECT_NEAR(baselines[i] - baselines[i - 1], 1.1 * 3.2, 0.1) << i;
}
