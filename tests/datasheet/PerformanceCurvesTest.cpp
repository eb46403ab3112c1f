// The performance curves: axes on a 1-2-5 grid, the diagrams drawn from the table's cells, the
// files of the command line and the dialog's page after a recalculation.
#include "datasheet/PerformanceCurves.h"
#include "DataSheetWindowFixture.h"
#include "TestConfig.h"
#include "cli/CurvesCommand.h"
#include "cli/DatasheetCommand.h"
#include "cli/ModelDataSheet.h"
#include "datasheet/CurvesView.h"
#include "datasheet/TDataDlg.h"
#include "selection/TFormTHV.h"
#include "shell/ProgramContext.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/FileContents.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AxisCase {
    double low, high;
    int maxTicks;
    QChar separator;
    double min, max, step;
    QStringList labels;
};

const AxisCase kAxes[] = {
    {0.93, 12.3, 8, '.', 0, 14, 2, {"0", "2", "4", "6", "8", "10", "12", "14"}},
    {-40, 10, 9, '.', -40, 10, 10, {"-40", "-30", "-20", "-10", "0", "10"}},
    {0.94, 2.28, 8, '.', 0.5, 2.5, 0.5, {"0.5", "1.0", "1.5", "2.0", "2.5"}},
    // One value: widened around it.
    {5, 5, 5, '.', 4.5, 5.5, 0.5, {"4.5", "5.0", "5.5"}},
    // Across zero: "0.0", never "-0.0".
    {-0.3, 0.2, 6, '.', -0.3, 0.2, 0.1, {"-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2"}},
    {0, 1, 3, ',', 0, 1, 0.5, {"0,0", "0,5", "1,0"}},
    {11800,
     112000,
     8,
     '.',
     0,
     120000,
     20000,
     {"0", "20000", "40000", "60000", "80000", "100000", "120000"}},
};

TEST(CurveAxis, TicksOnTheOneTwoFiveGridSpanTheData) {
    for (const AxisCase& c : kAxes) {
        const CurveAxis a = NiceAxis(c.low, c.high, c.maxTicks, c.separator);
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
        EXPECT_NEAR(a.Min, c.min, 1e-9);
        EXPECT_NEAR(a.Max, c.max, 1e-9);
        EXPECT_NEAR(a.Step, c.step, 1e-12);
        EXPECT_EQ(a.TickLabels, c.labels);
        EXPECT_LE(a.Ticks.size(), c.maxTicks);
    }
}

struct Sheet {
    ModelDataSheet sheet;
    QString error;
    int code = 0;
    Sheet(const QStringList& args) {
        QStringList rest = args;
        TableOptions table;
        code = TakeTableOptions(rest, table, error)
                   ? PrepareModelDataSheet(rest, table, kvtest::demoProgramFolder(), sheet, error)
                   : 2;
    }
    const PerformancePage& page() const { return *sheet.page; }
};

const QStringList kCompressor =
    QStringList{"--family", "tc", "--refrigerant", "R404A", "--model", "4KH7-22"} +
    kvtest::kDemoConditions + QStringList{"--t0-range", "-30:0:10", "--tc-range", "30:50:5"};
const QStringList kUnit{"--family",
                        "cu",
                        "--refrigerant",
                        "R404A",
                        "--model",
                        "2KH5-18/L",
                        "--t0",
                        "-10",
                        "--tc",
                        "32",
                        "--superheat",
                        "10",
                        "--useful-superheat",
                        "7",
                        "--subcooling",
                        "0",
                        "--t0-range",
                        "-20:0:5",
                        "--tc-range",
                        "25:45:5"};

// Every series is the table's block of its evaporating temperature, point for point.
void expectSeriesAreTheTable(const CurveChart& chart, const PerformancePage& page,
                             double PerformancePoint::*value) {
    const QList<PerformancePoint>& points = page.grid().points();
    qsizetype k = 0;
    for (const CurveSeries& s : chart.Series) {
        for (const QPointF& p : s.Points) {
            ASSERT_LT(k, points.size());
            const PerformancePoint& cell = points[k++];
            EXPECT_EQ(s.T0, cell.T0);
            EXPECT_EQ(p.x(), cell.Tc);
            EXPECT_EQ(p.y(), cell.*value);
            // The axes hold every point.
            EXPECT_GE(p.x(), chart.X.Min);
            EXPECT_LE(p.x(), chart.X.Max);
            EXPECT_GE(p.y(), chart.Y.Min);
            EXPECT_LE(p.y(), chart.Y.Max);
        }
    }
    EXPECT_EQ(k, points.size());
}

// A segment is dashed exactly where one of its ends is a cell the table greys out. Returns the
// number of dashed segments.
int expectDashedWhereOutside(const CurveChart& chart, const PerformancePage& page) {
    QSet<QPair<double, double>> outside;
    for (const PerformancePoint& p : page.grid().points())
        if (!p.WithinLimits)
            outside.insert({p.T0, p.Tc});
    int dashed = 0;
    for (const CurveSeries& series : chart.Series) {
        for (const CurveSegment& g : series.Segments) {
            const bool expected = outside.contains({series.T0, g.From.x()}) ||
                                  outside.contains({series.T0, g.To.x()});
            EXPECT_EQ(g.Dashed, expected) << series.T0 << " " << g.From.x() << "-" << g.To.x();
            dashed += g.Dashed;
        }
    }
    return dashed;
}

TEST(PerformanceCurves, CompressorCurvesAreTheTableInTheUsersUnits) {
    struct Case {
        QStringList extra;
        const char* temperature;
        const char* capacity;
        int series;
    };
    const Case cases[] = {
        {{"--language", "en"}, "°C", "Refrigerating capacity [kW]", 4},
        {{"--language", "en", "--units", "imperial", "--t0", "14", "--tc", "104", "--superheat",
          "18", "--useful-superheat", "12", "--t0-range", "-20:30:10", "--tc-range", "90:120:10"},
         "°F",
         "Refrigerating capacity [Btu/h]",
         6},
    };
    for (const Case& c : cases) {
        const Sheet s(kCompressor + c.extra);
        ASSERT_EQ(s.code, 0) << s.error.toStdString();
        const PerformanceCurves curves = MakePerformanceCurves(s.page());
        ASSERT_EQ(curves.Capacity.Series.size(), c.series);
        EXPECT_EQ(curves.Capacity.X.Title,
                  QStringLiteral("Condensing temperature [") + c.temperature + "]");
        EXPECT_EQ(curves.Capacity.Y.Title, c.capacity);
        EXPECT_EQ(curves.Cop.Y.Title, "COP [-]");
        EXPECT_EQ(curves.Capacity.Series[0].Label,
                  QStringLiteral("t0 = ") + s.page().format(curves.Capacity.Series[0].T0, 10) +
                      " " + c.temperature);
        expectSeriesAreTheTable(curves.Capacity, s.page(), &PerformancePoint::Capacity);
        expectSeriesAreTheTable(curves.Cop, s.page(), &PerformancePoint::COP);
        // The design point is the selection's result at its conditions; the table's line of
        // the same evaporating temperature passes through it.
        ASSERT_TRUE(curves.Capacity.Design.has_value());
        const SelectionSnapshot& snap = s.page().request().Selection;
        EXPECT_EQ(curves.Capacity.Design->y(), snap.Selected.value(snap.row(ResultRow::Capacity)));
        EXPECT_EQ(curves.Cop.Design->y(), snap.Selected.value(snap.row(ResultRow::COP)));
        const double designT0 = c.temperature == QStringLiteral("°C") ? -10 : 14;
        for (const CurveSeries& series : curves.Capacity.Series) {
            for (const QPointF& p : series.Points) {
                if (series.T0 == designT0 && p.x() == curves.Capacity.Design->x()) {
                    EXPECT_NEAR(p.y(), curves.Capacity.Design->y(), 1e-6 * p.y());
                }
            }
        }
        expectDashedWhereOutside(curves.Capacity, s.page());
    }
}

TEST(PerformanceCurves, UnitLinesAreDashedWhereTheTableMarksCellsOutsideTheLimits) {
    const Sheet s(kUnit + QStringList{"--language", "en"});
    ASSERT_EQ(s.code, 0) << s.error.toStdString();
    const PerformanceCurves curves = MakePerformanceCurves(s.page());
    EXPECT_EQ(curves.Cop.X.Title, "Ambient temperature [°C]");
    expectSeriesAreTheTable(curves.Capacity, s.page(), &PerformancePoint::Capacity);
    EXPECT_GT(expectDashedWhereOutside(curves.Capacity, s.page()), 0);
}

TEST(CurvesCommand, WritesPngSvgAndTheDataSheetSectionWithTheAxisTexts) {
    kvtest::TempDir dir;
    const QString png = QString::fromStdString(dir.file("c.png").string());
    const QString svg = QString::fromStdString(dir.file("c.svg").string());
    const QString pdf = QString::fromStdString(dir.file("c.pdf").string());
    const QStringList french = kUnit + QStringList{"--language", "fr"};
    kvtest::CommandRun r = kvtest::runCommand(
        runCurvesCommand, french + QStringList{"--png", png, "--width", "1200", "--svg", svg});
    ASSERT_EQ(r.code, 0) << r.err;
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(1200, 1500));
    ASSERT_TRUE(QFile::exists(svg));
    const QString text = kvtest::fileText(svg);
    for (const char* expected :
         {"Température ambiante [°C]", "Puissance frigorifique [kW]", "COP [-]", "t0 = -20 °C",
          "Point de fonctionnement", "hors des limites d'application"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected).toHtmlEscaped()) ||
                    text.contains(QString::fromUtf8(expected)))
            << expected;
    // Lines, not a bitmap.
    EXPECT_FALSE(text.contains("<image"));

    r = kvtest::runCommand(
        runDatasheetCommand,
        french + QStringList{"--sections", "curves", "--pdf", pdf, "--date", "2026-05-04"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QString printed = kvtest::pdfText(pdf);
    for (const char* expected : {"Courbes de performance", "Température ambiante [°C]",
                                 "Puissance frigorifique [kW]", "t0 = 0 °C"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(printed.contains("Performances")); // only the section asked for
}

TEST(CurvesCommand, RefusesWhatItCannotWrite) {
    kvtest::TempDir dir;
    const QString png = QString::fromStdString(dir.file("c.png").string());
    const struct {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{}, 2, "needs --png OUT or --svg OUT"},
        {{"--png", png, "--width", "5"}, 2, "--width needs a whole number"},
        {{"--png"}, 2, "--png needs a value"},
        {{"--svg", png, "--width", "900"}, 2, "--width goes with --png"},
    };
    for (const auto& c : cases) {
        const kvtest::CommandRun r = kvtest::runCommand(runCurvesCommand, kCompressor + c.args);
        EXPECT_EQ(r.code, c.code) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_FALSE(QFile::exists(png));
}

class CurvesPage : public kvtest::DataSheetWindowFixture {};

TEST_F(CurvesPage, FollowsEveryRecalculationAndCopiesAPicture) {
    const Sheet s(kCompressor);
    ASSERT_EQ(s.code, 0) << s.error.toStdString();
    TDataDlg dialog(context, s.page().request());
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.TableFilled());
    // The page stands right after the performance table.
    EXPECT_EQ(dialog.PageControl1->indexOf(dialog.TabCurves), 1);
    EXPECT_EQ(dialog.PageControl1->tabText(1), "Performance curves");
    const qsizetype before = dialog.pbCurves->curves().Capacity.Series.size();
    ASSERT_GT(before, 1);
    // One evaporating temperature less: the diagram loses its line.
    dialog.edt0Start->setText(QString::number(dialog.page().grid().points().first().T0 + 5));
    dialog.RangeChange();
    dialog.CalcBtn1Click();
    EXPECT_EQ(dialog.pbCurves->curves().Capacity.Series.size(),
              MakePerformanceCurves(dialog.page()).Capacity.Series.size());
    EXPECT_LT(dialog.pbCurves->curves().Capacity.Series.size(), before);

    QApplication::clipboard()->clear();
    dialog.PageControl1->setCurrentWidget(dialog.TabCurves);
    dialog.pbCurves->setFocus();
    QTest::keyClick(dialog.pbCurves, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(picture.width(), 1600);
}

} // namespace
