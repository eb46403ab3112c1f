// The performance page of the data sheet without its dialog: ranges, validation, the cell limit
// and the standard rating conditions, on a model of the demonstration catalogue.
#include "datasheet/PerformancePage.h"
#include "TestConfig.h"
#include "cli/ModelDataSheet.h"
#include "cli/SelectCommand.h"
#include "datasheet/PerformanceRange.h"
#include "support/CommandRun.h"
#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The data sheet of a separating hood compressor with the page's inputs as the sheet opens.
std::unique_ptr<ModelDataSheet> openSheet(const QString& language = "de",
                                          const QString& units = "si") {
    auto sheet = std::make_unique<ModelDataSheet>();
    QString error;
    const QStringList args{"--family",    "tc",           "--refrigerant",
                           "R134a",       "--model",      "2KH3-5.2",
                           "--superheat", "10",           "--useful-superheat",
                           "10",          "--subcooling", "0",
                           "--language",  language,       "--units",
                           units};
    TableOptions table;
    // Inside the model's limits in either unit set.
    table.t0Range = units == "si" ? QStringList{"-20", "0", "10"} : QStringList{"-10", "30", "20"};
    table.tcRange = units == "si" ? QStringList{"30", "50", "10"} : QStringList{"90", "110", "20"};
    EXPECT_EQ(PrepareModelDataSheet(args, table, KV_PROGRAM_DIR "/", *sheet, error), 0)
        << error.toStdString();
    return sheet;
}

} // namespace

TEST(PerformanceRange, StepsCountFromStartToEndInEitherDirection) {
    const struct {
        const char *start, *end, *step;
        QList<double> values;
    } cases[] = {
        {"35", "45", "5", {35, 40, 45}},
        {"35", "45", "3", {35, 38, 41, 44, 45}},
        {"45", "35", "5", {45, 40, 35}},
        {"45", "35", "3", {45, 42, 39, 36, 35}},
        {"-40", "-25", "4", {-40, -36, -32, -28, -25}},
        {"30", "40", "50", {30, 40}}, // a step longer than the range
        {"35", "35", "5", {35}},
        {"35", "45", "-5", {35, 40, 45}}, // a step against the range is turned round
        {"35", "45", "0.05", {}},         // too small a step: no values
        {"35", "45", "x", {}},
    };
    for (const auto& c : cases) {
        const PerformanceRange range = PerformanceRange::read(c.start, c.end, c.step, '.');
        EXPECT_EQ(range.values(), c.values) << c.start << " " << c.end << " " << c.step;
    }
}

TEST(PerformancePage, ValidationStopsAtTheFirstFaultWithItsMessage) {
    auto sheet = openSheet("de");
    PerformancePage& page = *sheet->page;
    ASSERT_TRUE(page.tableFilled());
    const PerformanceInputs opened = page.inputs();
    const struct {
        void (*change)(PerformanceInputs&);
        QString error; // empty: no error
        bool warning;
        bool calculates;
    } cases[] = {
        {[](PerformanceInputs& in) { in.Suction = "x"; },
         "Fehler! Sauggasüberhitzung: Kein Wert zugewiesen", false, false},
        {[](PerformanceInputs& in) { in.T0Start = "-150"; },
         "Fehler! Verdampfungstemperatur: Unzulässiger Wert", false, false},
        {[](PerformanceInputs& in) { in.T0Start = "-45"; },
         "Fehler! Verdampfungstemperatur: Einsatzgrenzen überschritten!", false, false},
        {[](PerformanceInputs& in) { in.T0Step = "0.05"; },
         "Fehler! Verdampfungstemperatur: Unzulässiger Wert: Schrittweite", false, false},
        {[](PerformanceInputs& in) { in.T0End = "-20"; },
         "Fehler! Verdampfungstemperatur: Unzulässiger Wert", false, false},
        {[](PerformanceInputs& in) { in.Frequency = "200"; },
         "Fehler! Betriebsfrequenz: Unzulässiger Wert", false, false},
        {[](PerformanceInputs& in) { in.Frequency = "30"; },
         "Warnung! Betriebsfrequenz: Unzulässiger Wert", true, true},
        {[](PerformanceInputs& in) {
             in.T0Start = "-25";
             in.T0Step = "1";
             in.TcStep = "1";
         },
         "Zu viele Daten!", false, false},
        {[](PerformanceInputs& in) {
             in.T0Start = "-25";
             in.T0End = "12";
             in.T0Step = "0.1";
         },
         "Zu viele Daten!", false, false},
        {[](PerformanceInputs&) {}, "", false, true},
    };
    for (const auto& c : cases) {
        page.inputs() = opened;
        c.change(page.inputs());
        page.conditionChanged(true);
        const PerformanceView& v = page.view();
        EXPECT_TRUE(c.error.isEmpty() ? v.Error.isEmpty() : v.Error.startsWith(c.error))
            << v.Error.toStdString() << " instead of " << c.error.toStdString();
        EXPECT_EQ(v.Warning, c.warning) << c.error.toStdString();
        EXPECT_EQ(v.CalculateEnabled, c.calculates) << c.error.toStdString();
    }
    EXPECT_TRUE(page.conditionsChanged());
}

TEST(PerformancePage, BlocksCountAndColumnsFollowTheRanges) {
    auto sheet = openSheet("en");
    PerformancePage& page = *sheet->page;
    EXPECT_EQ(page.view().Blocks, "3 x 3");
    page.inputs().TcEnd = "45";
    page.inputs().TcStep = "3";
    page.rangeChanged(true);
    EXPECT_EQ(page.view().Blocks, "3 x 6");
    EXPECT_EQ(page.grid().row(0).mid(1), (QStringList{"30", "33", "36", "39", "42", "45"}));
}

TEST(PerformancePage, StandardRatingConditionsReplaceAndRestoreTheConditions) {
    for (const QString units : {"si", "imperial"}) {
        auto sheet = openSheet("en", units);
        PerformancePage& page = *sheet->page;
        page.inputs().Suction = "12";
        page.conditionChanged(true);
        const PerformanceInputs typed = page.inputs();
        page.inputs().StandardRating = true;
        page.standardRatingClicked();
        const PerformanceInputs& in = page.inputs();
        // 20 °C suction gas, all of its superheat useful, no subcooling.
        EXPECT_FALSE(in.SuctionSuperheat);
        EXPECT_EQ(in.Suction, units == "si" ? "20" : "68");
        EXPECT_TRUE(in.EvapPercent);
        EXPECT_EQ(in.EvapSuperheat, "100");
        EXPECT_TRUE(in.LiquidSubcooling);
        EXPECT_EQ(in.Liquid, "0");
        EXPECT_FALSE(page.view().ModeBoxesShown);
        EXPECT_FALSE(page.view().ConditionsEditable);
        ASSERT_TRUE(page.tableFilled());
        // The first point of the table as the selection gives it at 20 °C suction gas
        // temperature, all superheat useful and no subcooling.
        const PerformancePoint& p = page.grid().points().constFirst();
        const QString useful = QString::number(units == "si" ? 20 - p.T0 : 68 - p.T0, 'g', 17);
        const kvtest::CommandRun select =
            kvtest::runCommand(runSelectCommand, {"--family",
                                                  "tc",
                                                  "--refrigerant",
                                                  "R134a",
                                                  "--model",
                                                  "2KH3-5.2",
                                                  "--units",
                                                  units,
                                                  "--t0",
                                                  QString::number(p.T0),
                                                  "--tc",
                                                  QString::number(p.Tc),
                                                  "--suction-temp",
                                                  in.Suction,
                                                  "--useful-superheat",
                                                  useful,
                                                  "--subcooling",
                                                  "0",
                                                  "--format",
                                                  "json"});
        ASSERT_EQ(select.code, 0) << select.err;
        const QJsonObject model = select.json()["models"].toArray().first().toObject();
        EXPECT_EQ(model["values"].toObject()["capacity"].toDouble(), p.Capacity);
        EXPECT_EQ(model["values"].toObject()["power_input"].toDouble(), p.PowerInput);

        page.inputs().StandardRating = false;
        page.standardRatingClicked();
        EXPECT_EQ(page.inputs().Suction, typed.Suction);
        EXPECT_EQ(page.inputs().SuctionSuperheat, typed.SuctionSuperheat);
        EXPECT_EQ(page.inputs().EvapSuperheat, typed.EvapSuperheat);
        EXPECT_EQ(page.inputs().EvapPercent, typed.EvapPercent);
        EXPECT_EQ(page.inputs().Liquid, typed.Liquid);
        EXPECT_EQ(page.inputs().Frequency, typed.Frequency);
        EXPECT_TRUE(page.view().ModeBoxesShown);
    }
}

TEST(PerformancePage, StandardRatingLeavesTheTableToTheCondensingRange) {
    // Guards against checks and rebuilds while the standard rating conditions are on: a
    // condensing start below the product's limits refused, and an evaporating step taking
    // effect at once.
    auto sheet = openSheet("de");
    PerformancePage& page = *sheet->page;
    page.inputs().StandardRating = true;
    page.standardRatingClicked();
    ASSERT_TRUE(page.view().Error.isEmpty()) << page.view().Error.toStdString();

    // Evaporating -20, -10, 0 °C; condensing from 1 °C, far below the product's range.
    page.inputs().TcStart = "1";
    page.rangeChanged(true);
    EXPECT_TRUE(page.view().Error.isEmpty()) << page.view().Error.toStdString();
    EXPECT_EQ(page.view().Blocks, "3 x 5"); // the end value 50 comes on top
    ASSERT_EQ(page.grid().row(0).mid(1), (QStringList{"1", "11", "21", "31", "41", "50"}));
    // Less than 2 K above t0 = 0 °C (block 2, rows 18..25): every value "-"; 11 °C is
    // calculated.
    const int block = 2 * (page.rowsPerBlock() + 1);
    EXPECT_EQ(page.grid().cell(1, block + 1), "0");
    for (int row = block + 2; row < block + page.rowsPerBlock(); ++row) {
        EXPECT_EQ(page.grid().cell(1, row), "-") << row;
        EXPECT_NE(page.grid().cell(2, row), "-") << row;
    }

    // The conditions' handler lets the evaporating range be: no message, the same table.
    const QList<QStringList> before = [&] {
        QList<QStringList> rows;
        for (int r = 0; r < page.grid().rowCount(); ++r)
            rows << page.grid().row(r);
        return rows;
    }();
    page.inputs().T0Step = "0,05";
    page.conditionChanged(true);
    EXPECT_TRUE(page.view().Error.isEmpty());
    EXPECT_EQ(page.view().Blocks, "3 x 5"); // the end value 50 comes on top
    ASSERT_EQ(page.grid().rowCount(), before.size());
    for (int r = 0; r < page.grid().rowCount(); ++r)
        EXPECT_EQ(page.grid().row(r), before[r]) << r;
    // The next change of the condensing range rebuilds with the unusable step: no blocks.
    page.inputs().TcEnd = "45";
    page.rangeChanged(true);
    EXPECT_EQ(page.view().Blocks, "0 x 5");
    EXPECT_FALSE(page.view().CalculateEnabled);

    // Unchecked, the inputs are checked again.
    page.inputs().StandardRating = false;
    page.standardRatingClicked();
    EXPECT_TRUE(page.view().hasError());
    EXPECT_FALSE(page.view().CalculateEnabled);
}
