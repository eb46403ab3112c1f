#include "printing/TSimpleTabPrint.h"

#include "PrintTestSupport.h"
#include "pictures/ProductPicture.h"
#include "printing/PrintCaptionLine.h"
#include "printing/PrintFontStyle.h"
#include "printing/PrintJob.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

class TabPrintTest : public ::testing::Test {
protected:
    explicit TabPrintTest(QPageLayout layout = PrintJob::defaultLayout())
        : device(std::move(layout)) {
        EXPECT_TRUE(device.beginJob(job));
    }
    ~TabPrintTest() override { job.end(); }

    // A body layout like the document's: margins 25/20/10/2 mm, header 25 mm, footer 10 mm.
    static void documentMargins(TSimpleTabPrint& print) {
        print.SetLeftMargin(25);
        print.SetTopMargin(20);
        print.SetRightMargin(10);
        print.SetBottomMargin(2);
        print.SetHeaderHeight(25);
        print.SetFooterHeight(10);
    }

    double leftMm(const RecordedText& t) const { return device.mmX(t.baseline.x()); }
    double rightMm(const RecordedText& t) const { return device.mmX(t.baseline.x() + t.width); }
    double topMm(const RecordedText& t) const { return device.mmY(t.baseline.y() - t.ascent); }
    double bottomMm(const RecordedText& t) const { return device.mmY(t.baseline.y() + t.descent); }

    // The recorded texts of a page that start with `prefix`.
    std::vector<RecordedText> texts(std::size_t page, const QString& prefix) {
        std::vector<RecordedText> found;
        for (const RecordedText& t : device.pages().at(page).texts)
            if (t.text.startsWith(prefix))
                found.push_back(t);
        return found;
    }

    RecordingDevice device;
    PrintJob job{Language::English()};
};

class BorderedTabPrintTest : public TabPrintTest {
protected:
    BorderedTabPrintTest() : TabPrintTest(A4WithBorder(5)) {}
};

} // namespace

TEST_F(TabPrintTest, CreationDefaults) {
    TSimpleTabPrint print(job);
    EXPECT_EQ(print.PageNumber(), 1);
    EXPECT_EQ(print.CurrentLine(), -1);
    EXPECT_DOUBLE_EQ(print.LineHeight(), 5.5);
    EXPECT_DOUBLE_EQ(print.FontHeight(), 4.2);
    EXPECT_EQ(print.CurrentFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(print.ColumnCount(), 1);
    EXPECT_DOUBLE_EQ(print.GetTab(1), 15);
    EXPECT_EQ(print.LeftEdge(), 0);
    EXPECT_EQ(print.TopEdge(), 2970);
    EXPECT_EQ(print.RightEdge(), 2100);
    EXPECT_EQ(print.BottomEdge(), 0);
    EXPECT_EQ(print.LinesPerPage(), 54); // 297 mm / 5.5 mm
    EXPECT_TRUE(print.AutoPageBreak());
    EXPECT_FALSE(print.FromTop());
}

TEST_F(TabPrintTest, MarginsHeaderAndFooterGiveTheBodyArea) {
    TSimpleTabPrint print(job);
    documentMargins(print);
    EXPECT_EQ(print.LeftEdge(), 250);
    EXPECT_EQ(print.RightEdge(), 2000);
    EXPECT_EQ(print.TopEdge(), 2770);
    EXPECT_EQ(print.BottomEdge(), 20);
    EXPECT_EQ(print.BodyTop(), 2520);
    EXPECT_EQ(print.BodyBottom(), 120);
    EXPECT_DOUBLE_EQ(print.PrintableWidth(), 175);
    EXPECT_DOUBLE_EQ(print.PrintableHeight(), 275);
    EXPECT_EQ(print.LinesPerPage(), 43); // 240 mm / 5.5 mm, truncated
    print.SetLineHeight(4);
    EXPECT_EQ(print.LinesPerPage(), 60);
    print.SetLineHeight(0.5); // below 2 mm becomes 2 mm
    EXPECT_DOUBLE_EQ(print.LineHeight(), 2);
    EXPECT_EQ(print.LinesPerPage(), 120);
    print.SetHeaderHeight(38);
    EXPECT_EQ(print.BodyTop(), 2390);
    EXPECT_EQ(print.LinesPerPage(), 113);
}

TEST_F(BorderedTabPrintTest, MarginsCountFromThePaperEdgeWhateverTheUnprintableBorder) {
    TSimpleTabPrint print(job);
    documentMargins(print);
    EXPECT_EQ(print.PhysOffsetX(), 5);
    EXPECT_EQ(print.LeftEdge(), 200);
    EXPECT_EQ(print.TopEdge(), 2720);
    EXPECT_EQ(print.BodyTop(), 2470);
    EXPECT_EQ(print.BodyBottom(), 120);
    EXPECT_EQ(print.LinesPerPage(), 42);
    print.PrintLine({QStringLiteral("Body")});
    const RecordedText* body = device.pages()[0].find(QStringLiteral("Body"));
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(leftMm(*body), 25.0, kMmTolerance);
    EXPECT_NEAR(topMm(*body), 45.0, kMmTolerance);
}

TEST_F(TabPrintTest, LinesRunDownTheBodyAndBreakBeforeTheFooter) {
    {
        TSimpleTabPrint print(job);
        documentMargins(print);
        print.SetTextIndent(1);
        for (int i = 0; i < 100; ++i)
            print.PrintLine({QStringLiteral("Line%1").arg(i)});
        EXPECT_EQ(print.PageCounter(), 3);
        EXPECT_EQ(print.CurrentLine(), 13);
    }
    ASSERT_EQ(device.pages().size(), 3u);
    // Line 43 would reach below the body bottom: 43 lines a page, the 44th starts page 2 on
    // line 0.
    EXPECT_EQ(texts(0, QStringLiteral("Line")).size(), 43u);
    EXPECT_EQ(texts(1, QStringLiteral("Line")).size(), 43u);
    EXPECT_EQ(texts(2, QStringLiteral("Line")).size(), 14u);
    EXPECT_EQ(texts(1, QStringLiteral("Line")).front().text, QStringLiteral("Line43"));
    for (std::size_t page = 0; page < 3; ++page) {
        const auto lines = texts(page, QStringLiteral("Line"));
        for (std::size_t n = 0; n < lines.size(); ++n) {
            EXPECT_NEAR(topMm(lines[n]), 45.0 + 5.5 * static_cast<double>(n), kMmTolerance);
            EXPECT_NEAR(leftMm(lines[n]), 25.1, kMmTolerance);
            EXPECT_LE(bottomMm(lines[n]), 297.0 - 12.0 + kMmTolerance); // above the footer
        }
    }
}

TEST_F(TabPrintTest, FontHeightIsTheWholeCharacterCell) {
    TSimpleTabPrint print(job);
    for (double height : {2.5, 4.2, 6.0}) {
        print.SetFontHeight(height);
        print.SetFontStyle(PrintFontStyle::Bold);
        print.PrintLine({QStringLiteral("Hg")});
        const RecordedText& t = device.pages()[0].texts.back();
        // Font engines round ascent and descent to whole device pixels (0.1 mm here).
        EXPECT_NEAR(bottomMm(t) - topMm(t), height, 0.1);
        EXPECT_TRUE(t.font.bold());
        EXPECT_NEAR(rightMm(t) - leftMm(t), print.TextWidth(QStringLiteral("Hg")), 1e-6);
    }
}

TEST_F(TabPrintTest, TabStopsAndAlignment) {
    TSimpleTabPrint print(job);
    documentMargins(print);
    print.SetTextIndent(1);
    print.SetTabs({0, 50, 55, 95});
    print.SetTabAlign(1, 1);
    print.SetTabAlign(2, 2);
    print.SetUseAlignment(true);
    print.PrintLine({QStringLiteral("A"), QStringLiteral("Right"), QStringLiteral("Centre")});
    print.PrintCell(5, 0, QStringLiteral("Beyond"));
    const RecordedPage& page = device.pages()[0];
    // Right-aligned: ends at the next stop, less the indent.
    EXPECT_NEAR(rightMm(*page.find(QStringLiteral("Right"))), 25 + 55 - 0.1, kMmTolerance);
    // Centred between its stop and the next.
    const RecordedText& centre = *page.find(QStringLiteral("Centre"));
    EXPECT_NEAR((leftMm(centre) + rightMm(centre)) / 2, 25 + 75, kMmTolerance);
    // Cells beyond the defined stops continue in column-width steps: 95 + 2 * 15 mm.
    EXPECT_NEAR(leftMm(*page.find(QStringLiteral("Beyond"))), 25 + 125 + 0.1, kMmTolerance);
    EXPECT_DOUBLE_EQ(print.GetTab(3), 95);
    EXPECT_DOUBLE_EQ(print.GetTab(4), 0);
    EXPECT_DOUBLE_EQ(print.GetTab(-1), 0);

    // Without UseAlignment every cell starts at its stop.
    print.SetUseAlignment(false);
    print.PrintCells(1, {QString(), QStringLiteral("Plain")});
    EXPECT_NEAR(leftMm(*page.find(QStringLiteral("Plain"))), 25 + 50 + 0.1, kMmTolerance);
}

TEST_F(TabPrintTest, ColumnGridNeverLosesItsLastColumn) {
    TSimpleTabPrint print(job);
    documentMargins(print);
    print.SetColumnWidth(20);
    EXPECT_EQ(print.ColumnCount(), 8); // 175 mm / 20 mm
    EXPECT_DOUBLE_EQ(print.GetTab(8), 160);
    print.SetColumnWidth(0.5);
    EXPECT_DOUBLE_EQ(print.ColumnWidth(), 2);
    print.SetColumnWidth(500); // wider than the page: the page width, one column
    EXPECT_DOUBLE_EQ(print.ColumnWidth(), 210);
    EXPECT_EQ(print.ColumnCount(), 1);
    print.SetColumnCount(0);
    EXPECT_EQ(print.ColumnCount(), 1);
    print.SetTab(101, 5); // outside 0..100: ignored
    print.SetTabAlign(-1, 1);
    EXPECT_DOUBLE_EQ(print.GetTab(101), 0);
}

TEST_F(TabPrintTest, WithoutAutomaticBreakALineThatDoesNotFitIsDropped) {
    {
        TSimpleTabPrint print(job);
        documentMargins(print);
        print.SetAutoPageBreak(false);
        int last = 0;
        for (int i = 0; i < 50; ++i)
            last = print.PrintLine({QStringLiteral("Line%1").arg(i)});
        EXPECT_EQ(last, -1);
        print.PrintCells(last, {QStringLiteral("Lost")});
        print.PrintCell(0, 43, QStringLiteral("TooLow"));
        EXPECT_EQ(print.PageCounter(), 1);
        EXPECT_EQ(print.MaxLine(), 42);
    }
    ASSERT_EQ(device.pages().size(), 1u);
    EXPECT_EQ(texts(0, QStringLiteral("Line")).size(), 43u);
    EXPECT_FALSE(device.pages()[0].allText().contains(QStringLiteral("Lost")));
    EXPECT_FALSE(device.pages()[0].allText().contains(QStringLiteral("TooLow")));
}

TEST(TabPrintKeep, KeptBlocksBreakWhereNeitherPageHoldsTooFewOfTheirLines) {
    // 43 body lines a page in the document's layout.
    const struct {
        int before, block, least, firstPage; // lines of the block left on the first page
        bool autoBreak = true;
    } cases[] = {
        {40, 3, 2, 3},        // fits
        {41, 5, 2, 2},        // two here, three over
        {40, 4, 2, 2},        // one would be left alone on the next page: two and two
        {42, 5, 2, 0},        // one would stay alone here: all over
        {41, 3, 2, 0},        // too short to part: all over
        {39, 6, 3, 3},        // a heading with its first two lines, three over
        {10, 100, 2, 33},     // taller than a page: it fills this one and runs on
        {0, 50, 2, 43},       // a fresh page: nothing to gain
        {41, 5, 2, 2, false}, // without automatic breaks nothing moves (the rest is lost)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.block << " " << c.least);
        RecordingDevice device;
        PrintJob job{Language::English()};
        ASSERT_TRUE(device.beginJob(job));
        {
            TSimpleTabPrint print(job);
            print.SetLeftMargin(25);
            print.SetTopMargin(20);
            print.SetHeaderHeight(25);
            print.SetBottomMargin(2);
            print.SetFooterHeight(10);
            print.SetAutoPageBreak(c.autoBreak);
            for (int i = 0; i < c.before; ++i)
                print.PrintLine({QStringLiteral("Before")});
            EXPECT_EQ(print.LinesLeft(), 43 - c.before);
            print.KeepLines(c.block, c.least);
            EXPECT_EQ(print.LinesLeft(), std::min(43 - c.before, c.firstPage));
            for (int i = 0; i < c.block; ++i)
                print.PrintLine({QStringLiteral("Block")});
        }
        job.end();
        int first = 0;
        for (const RecordedText& t : device.pages().at(0).texts)
            first += t.text == QStringLiteral("Block");
        EXPECT_EQ(first, c.firstPage);
    }
}

TEST(TabPrintKeep, AnInnerBlockBreaksBeforeTheOuterBlocksBreak) {
    RecordingDevice device;
    PrintJob job{Language::English()};
    ASSERT_TRUE(device.beginJob(job));
    {
        TSimpleTabPrint print(job);
        print.SetHeaderHeight(0);
        const int lines = print.LinesLeft();
        for (int i = 0; i < lines - 4; ++i)
            print.PrintLine({QStringLiteral("Before")});
        print.KeepLines(10, 3); // a group of ten: four of its lines here
        EXPECT_EQ(print.LinesLeft(), 4);
        for (const char* text : {"Heading", "Row", "Row"})
            print.PrintLine({QString::fromLatin1(text)});
        print.KeepLines(2); // a two-line row would straddle the page's end: it goes over whole
        EXPECT_EQ(print.LinesLeft(), 0);
        print.PrintLine({QStringLiteral("Long")});
        EXPECT_EQ(print.PageCounter(), 2);
        EXPECT_EQ(print.CurrentLine(), 0);
    }
    job.end();
}

TEST_F(TabPrintTest, LinePositionsAndRoomBelow) {
    TSimpleTabPrint print(job);
    documentMargins(print);
    EXPECT_DOUBLE_EQ(print.LineY(0), 252);
    EXPECT_DOUBLE_EQ(print.LineY(2), 241);
    EXPECT_DOUBLE_EQ(print.LineY(-1), 0);
    EXPECT_EQ(print.LineAt(241), 2);
    EXPECT_DOUBLE_EQ(print.SpaceBelowLine(0), 240);
    EXPECT_DOUBLE_EQ(print.SpaceBelowLine(40), 20);
    print.SetFromTop(true);
    EXPECT_DOUBLE_EQ(print.LineY(0), 25); // the header height below the top margin
    EXPECT_DOUBLE_EQ(print.LineY(2), 36);
    EXPECT_EQ(print.LineAt(36), 2);
    EXPECT_EQ(print.LineAt(-3), 0);
    EXPECT_DOUBLE_EQ(print.SpaceBelowLine(40), 20);
    EXPECT_DOUBLE_EQ(print.MapY(10), 267);
}

TEST_F(TabPrintTest, ShapesAndPicturesAtMillimetrePositions) {
    TSimpleTabPrint print(job);
    documentMargins(print);
    print.SetPenWidth(3);
    print.SetPenColor(Qt::red);
    print.DrawRect(40, 10, 100, 5); // y from the bottom
    print.SetFromTop(true);
    print.DrawLine(30, 50, 10, 20); // y from the top margin
    QRectF drawn;
    print.SetGraphic(PrintGraphic(QSizeF(4, 3), [&](QPainter&, const QRectF& r) { drawn = r; }));
    print.DrawGraphic(15, 24, 1, 2);

    const RecordedPage& page = device.pages()[0];
    ASSERT_EQ(page.shapes.size(), 2u);
    const RecordedShape& rect = page.shapes[0];
    EXPECT_TRUE(rect.closed);
    EXPECT_EQ(rect.color, QColor(Qt::red));
    EXPECT_NEAR(rect.penWidth, 3, 1e-9); // 0.3 mm at 254 dpi
    const QRectF box = rect.points.boundingRect();
    EXPECT_NEAR(device.mmX(box.left()), 30, kMmTolerance);
    EXPECT_NEAR(device.mmX(box.right()), 70, kMmTolerance);
    EXPECT_NEAR(device.mmY(box.top()), 197, kMmTolerance);
    EXPECT_NEAR(device.mmY(box.bottom()), 207, kMmTolerance);
    const RecordedShape& line = page.shapes[1];
    EXPECT_FALSE(line.closed);
    EXPECT_NEAR(device.mmX(line.points[0].x()), 45, kMmTolerance);
    EXPECT_NEAR(device.mmY(line.points[0].y()), 30, kMmTolerance);
    EXPECT_NEAR(device.mmX(line.points[1].x()), 75, kMmTolerance);
    EXPECT_NEAR(device.mmY(line.points[1].y()), 50, kMmTolerance);
    EXPECT_NEAR(device.mmX(drawn.left()), 27, kMmTolerance);
    EXPECT_NEAR(device.mmY(drawn.top()), 21, kMmTolerance);
    EXPECT_NEAR(device.mmX(drawn.right()), 51, kMmTolerance);
    EXPECT_NEAR(device.mmY(drawn.bottom()), 36, kMmTolerance);
}

TEST_F(TabPrintTest, PicturesOfNoSizeAreSkipped) {
    TSimpleTabPrint print(job);
    int calls = 0;
    const auto count = [&](QPainter&, const QRectF&) { ++calls; };
    print.DrawGraphic(10, 10, 0, 0); // no picture set
    print.SetGraphic(PrintGraphic(QSizeF(0, 10), count));
    print.DrawGraphic(10, 10, 0, 0);
    print.SetGraphic(PrintGraphic::fromImage(QImage()));
    print.DrawGraphic(10, 10, 0, 0);
    print.SetGraphic(PrintGraphic(QSizeF(10, 10), count));
    print.DrawGraphic(0, 10, 0, 0);
    print.DrawGraphic(10, -1, 0, 0);
    EXPECT_EQ(calls, 0);
    print.DrawGraphic(10, 10, 0, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(device.pages()[0].images.empty());

    EXPECT_TRUE(PrintGraphic::fromPicture(ProductPicture()).isNull());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    const PrintGraphic picture = PrintGraphic::fromPicture(ProductPicture::fromImage(image));
    EXPECT_EQ(picture.size(), QSizeF(40, 30));
    print.SetGraphic(picture);
    print.DrawGraphic(30, 40, 100, 0);
    ASSERT_EQ(device.pages()[0].images.size(), 1u);
    EXPECT_NEAR(device.pages()[0].images[0].width(), 400, 0.01); // 40 mm at 254 dpi
}

TEST_F(TabPrintTest, HeaderAndFooterLinesWithPageNumbersOnEveryPage) {
    {
        TSimpleTabPrint print(job);
        documentMargins(print);
        print.SetFirstPageNo(7);
        print.SetHeaderTabs({0, 100, 175});
        print.SetHeaderLine(0, {TopLineCell{QStringLiteral("Head")},
                                TopLineCell{QStringLiteral("pageno"), {}, 5, Qt::blue, 1, true}});
        // Three footer lines of 4.6 mm in a footer of 10 mm: the upper one is lost.
        print.SetFooterLine(2, {TopLineCell{QStringLiteral("Foot2")}});
        print.SetFooterLine(1, {TopLineCell{QStringLiteral("Foot1")}});
        print.SetFooterLine(0, {TopLineCell{QStringLiteral("Foot0")}});
        EXPECT_EQ(print.HeaderLines()[0].Height, 55); // 110 % of 5 mm
        EXPECT_EQ(print.FooterLines()[0].Height, 46);
        for (int i = 0; i < 50; ++i)
            print.PrintLine({QStringLiteral("Line")});
    }
    ASSERT_EQ(device.pages().size(), 2u);
    for (std::size_t page = 0; page < 2; ++page) {
        const RecordedPage& p = device.pages()[page];
        const RecordedText* number = p.find(QString::number(7 + static_cast<int>(page)));
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(rightMm(*number), 25 + 175, kMmTolerance);
        EXPECT_NEAR(bottomMm(*number), 20 + 5.5, kMmTolerance); // on the bottom of its line
        EXPECT_TRUE(number->font.bold());
        EXPECT_NEAR(bottomMm(*p.find(QStringLiteral("Head"))), 25.5, kMmTolerance);
        EXPECT_NE(p.find(QStringLiteral("Foot2")), nullptr);
        EXPECT_NE(p.find(QStringLiteral("Foot1")), nullptr);
        EXPECT_EQ(p.find(QStringLiteral("Foot0")), nullptr);
        EXPECT_NEAR(bottomMm(*p.find(QStringLiteral("Foot2"))), 295, kMmTolerance);
        EXPECT_NEAR(bottomMm(*p.find(QStringLiteral("Foot1"))), 295 - 4.6, kMmTolerance);
    }
}

TEST_F(TabPrintTest, FrameRoundThePrintableArea) {
    {
        TSimpleTabPrint print(job);
        documentMargins(print);
        print.SetDrawFrame(true);
    }
    ASSERT_EQ(device.pages()[0].shapes.size(), 1u);
    const QRectF frame = device.pages()[0].shapes[0].points.boundingRect();
    EXPECT_NEAR(device.mmX(frame.left()), 25, kMmTolerance);
    EXPECT_NEAR(device.mmX(frame.right()), 200, kMmTolerance);
    EXPECT_NEAR(device.mmY(frame.top()), 20, kMmTolerance);
    EXPECT_NEAR(device.mmY(frame.bottom()), 295, kMmTolerance);
}

TEST_F(TabPrintTest, CaptionLineCleansTheCaptionAndJoinsValueAndUnit) {
    TSimpleTabPrint print(job);
    print.SetTabs({5, 10, 60});
    EXPECT_EQ(PrintCaptionLine(print, QStringLiteral("&Capacity:"), QStringLiteral("12,5"),
                               QStringLiteral("kW")),
              0);
    EXPECT_EQ(
        PrintCaptionLine(print, QStringLiteral("Re&frigerant"), QStringLiteral("R404A"), QString()),
        1);
    const RecordedPage& page = device.pages()[0];
    EXPECT_EQ(page.allText(), QStringLiteral("Capacity : 12,5kW Refrigerant : R404A"));
    EXPECT_NEAR(leftMm(*page.find(QStringLiteral("12,5kW"))), 60, kMmTolerance);
}
