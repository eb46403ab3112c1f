// The printout of a selection the engine made on the demonstration catalogue: the snapshot's
// inputs and rows land where the printout expects them, in every family and unit set.
#include "SelectionFixture.h"
#include "selection/SelectionPrintout.h"
#include "selection/SupplyList.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The first line from `from` on that starts with `start`, blanks simplified.
QString lineStartingWith(const QStringList& lines, const QString& start, qsizetype from = 0) {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
        if (lines[i].trimmed().startsWith(start))
            return lines[i].simplified();
    return {};
}

struct EngineCase {
    ProductFamily family;
    const char* refrigerant;
    bool imperial;
};

class EnginePrintout : public ::testing::TestWithParam<EngineCase> {};

} // namespace

TEST_P(EnginePrintout, InputsAndRowsStandOnTheirLines) {
    const EngineCase c = GetParam();
    std::unique_ptr<TUserParams> units;
    const QString unitsFile = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");
    if (c.imperial)
        SetImperialUnits(units, unitsFile);
    else
        SetSIUnits(units, unitsFile);
    ASSERT_TRUE(units);
    const Language l = Language::English();
    SelectionEngine engine(c.family, SelectionContext{*units, kvtest::fluids(),
                                                      QStringLiteral(KV_PROGRAM_DIR "/kvn"), l,
                                                      QLatin1Char('.')});
    engine.loadModels(c.refrigerant, 0, SupplyList(c.family, l));
    ASSERT_GT(engine.modelCount(), 2);

    SelectionInputs in;
    in.Refrigerant = c.refrigerant;
    in.SelectionMode = 1;
    in.ModelIndex = 1;
    in.EvaporatingTemperature = c.imperial ? "14" : "-10";
    in.CondensingTemperature = c.imperial ? "95" : "35";
    in.SuctionMode = 1;
    in.Suction = c.imperial ? "18" : "10";
    in.UsefulSuperheat = c.imperial ? "9" : "5";
    in.LiquidMode = 1;
    in.Liquid = "0";
    ASSERT_TRUE(engine.calculate(in)) << engine.messageLines().join('\n').toStdString();
    const SelectionView view = engine.showSelection(in);
    ASSERT_EQ(view.Column, 2);
    const CompoundView compound = engine.compound(in, view);
    const SelectionSnapshot s =
        MakeSnapshot(engine, in, view, compound, engine.notes(in, view, compound.Visible), true);

    kvtest::TempDir dir;
    const QString file = QString::fromStdString(dir.file("engine.pdf").string());
    LetterheadData letterhead;
    letterhead.language = l;
    letterhead.maker.name = QStringLiteral("KRYONVEL");
    QString error;
    ASSERT_TRUE(PrintSelectionToPdf(s, letterhead, {}, file, &error)) << error.toStdString();
    const QStringList lines = kvtest::pdfLayoutLines(file);
    ASSERT_FALSE(lines.isEmpty());

    const QString degrees = c.imperial ? QStringLiteral("°F") : QStringLiteral("°C");
    EXPECT_TRUE(lineStartingWith(lines, "Refrigerant")
                    .contains(QStringLiteral(": ") + c.refrigerant + QStringLiteral(" ")));
    EXPECT_TRUE(lineStartingWith(lines, "Refrigerant")
                    .endsWith(QStringLiteral("Evaporating temperature : ") +
                              in.EvaporatingTemperature + QStringLiteral(" ") + degrees));
    // Condensing units are chosen by unit ("Condensing Unit" also heads the product line above
    // the design conditions and the result below them).
    const char* byModel =
        c.family == ProductFamily::CondensingUnit ? "Condensing Unit" : "Compressor type";
    qsizetype design = 0;
    while (design < lines.size() && !lines[design].trimmed().startsWith("Design conditions"))
        ++design;
    EXPECT_TRUE(lineStartingWith(lines, byModel, design)
                    .contains(QStringLiteral(": ") + view.SelectedModelName));
    EXPECT_TRUE(lineStartingWith(lines, byModel, design)
                    .contains(QStringLiteral("Suction gas superheat : ") + in.Suction));
    EXPECT_TRUE(lineStartingWith(lines, "Electrical supply")
                    .contains(QStringLiteral("Evaporator superheat : ") + in.UsefulSuperheat));
    const QString condensing = c.family == ProductFamily::CondensingUnit
                                   ? QStringLiteral("Ambient temperature : ")
                                   : QStringLiteral("Condensing temperature : ");
    EXPECT_TRUE(
        lineStartingWith(lines, "Operating frequency")
            .endsWith(condensing + in.CondensingTemperature + QStringLiteral(" ") + degrees))
        << lineStartingWith(lines, "Operating frequency").toStdString();
    if (c.family != ProductFamily::CondensingUnit) {
        // pdftotext's layout closes the small gap before a narrow unit ("0K").
        const QString unit = s.Shown[ShownInput::Liquid].Unit;
        const QString liquid = lineStartingWith(lines, "Liquid subcooling");
        EXPECT_TRUE(liquid.endsWith(": 0 " + unit) || liquid.endsWith(": 0" + unit))
            << liquid.toStdString();
    }

    // Every row with the selected model's text, as select --format table shows it.
    const qsizetype result = lines.indexOf(QStringLiteral("Selection"));
    ASSERT_GT(result, 0);
    for (int row = 0; row < s.RowLabels.size(); ++row) {
        const QString line = lineStartingWith(lines, s.RowLabels[row], result);
        EXPECT_TRUE(line.endsWith(QStringLiteral(": ") + s.Selected.text(row)))
            << s.RowLabels[row].toStdString() << " -> " << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    DemoCatalogue, EnginePrintout,
    ::testing::Values(EngineCase{ProductFamily::SeparatingHood, "R404A", false},
                      EngineCase{ProductFamily::Screw, "R717", true},
                      EngineCase{ProductFamily::CondensingUnit, "R404A", false}));
