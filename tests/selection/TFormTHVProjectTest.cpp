#include "WindowFixture.h"
#include "cli/SelectCommand.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "selection/SpinButton.h"
#include "support/CommandRun.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using kvtest::flatModel;

namespace {

class HoodWindowProject : public kvtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        writeModels("R134a", {flatModel("A", 10, 8000, "YR"), flatModel("B", 20, 11500, "YR"),
                              flatModel("C", 30, 12000, "YR")});
    }
    void enter() {
        choose(window->cbRefrigerant, 1);
        window->rgtV1Select->click(1);
        type(window->edtV1, "8");
        type(window->edt0, "-12");
        type(window->edtC, "42");
        type(window->edDt0, "5");
        window->rgSelect->click(0);
        type(window->edRefCap, "11");
    }
};

} // namespace

TEST_F(HoodWindowProject, StoreAndRestoreGiveBackTheSelection) {
    open();
    enter();
    ASSERT_EQ(window->SelectedModelName(), "B");
    window->StoreProject();
    const ProjectRecord& r = window->Project().Record();
    EXPECT_EQ(r.ProductFamily, 1);
    EXPECT_EQ(r.Product, QString::fromUtf8("Trennhaubenkompressor:"));
    EXPECT_EQ(r.Refrigerant, "R134a");
    EXPECT_EQ(r.Model, "B");
    EXPECT_EQ(r.Supply, "50Hz (alle Typen)");
    EXPECT_EQ(r.SelectionMode, 0);
    EXPECT_EQ(r.SuctionInputMode, 1);
    EXPECT_DOUBLE_EQ(r.SuctionGasTemp, -4);
    EXPECT_DOUBLE_EQ(r.EvapSuperheat, 5);

    // A second window opened on the project shows the same inputs and result.
    const QString file = QString::fromStdString(dir.file("p.pfr").string());
    ASSERT_TRUE(WriteProjectFile(file, r));
    const QStringList firstResult = [&] {
        QStringList cells;
        for (int row = 0; row < 10; ++row)
            cells << cell(2, row);
        return cells;
    }();
    window.reset();
    open();
    auto project = std::make_unique<TCustomerSettings>(context.userUnits.get(), Language::German());
    ASSERT_TRUE(ReadProjectFile(file, *project));
    window->SetProject(std::move(project));
    window->SetProjectFileName(file);
    window->RestoreProject();
    window->Calculate();
    window->ToggleInputLock();
    EXPECT_EQ(window->cbRefrigerant->currentText(), "R134a");
    EXPECT_EQ(window->edt0->text(), "-12");
    EXPECT_EQ(window->edtC->text(), "42");
    EXPECT_EQ(window->edtV1->text(), "8");
    EXPECT_EQ(window->edDt0->text(), "5");
    EXPECT_EQ(window->rgSelect->ItemIndex(), 0);
    EXPECT_EQ(window->SelectedModelName(), "B");
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(cell(2, row), firstResult[row]) << row;
    EXPECT_FALSE(window->edt0->isEnabled());
    EXPECT_FALSE(window->cbRefrigerant->isEnabled());
    EXPECT_FALSE(window->sbEnableInput->isHidden());
    // Guards against spin buttons that still change a locked project.
    window->set0->clickUp();
    window->setC->clickDown();
    EXPECT_EQ(window->edt0->text(), "-12");
    EXPECT_EQ(window->edtC->text(), "42");
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(cell(2, row), firstResult[row]) << row;
    window->ToggleInputLock();
    EXPECT_TRUE(window->edt0->isEnabled());
    EXPECT_TRUE(window->edRefCap->isEnabled());
    EXPECT_FALSE(window->cbCompressor->isEnabled());
    EXPECT_TRUE(window->sbEnableInput->isHidden());
    EXPECT_EQ(window->lbInputCapt->text(), "Eingabe");
}

// Guards against fields that read back their rounded text: an imperial project showed
// "8.833E+4" Btu/h, read back 88330 and so changed on every save without an edit.
TEST_F(HoodWindowProject, ProjectSavedWithoutEditIsTheSameFile) {
    ProjectRecord original;
    original.Product = QString::fromUtf8("Trennhaubenkompressor:");
    original.ProductFamily = 1;
    original.Refrigerant = "R134a";
    original.Model = "B";
    original.Supply = "50Hz (alle Typen)";
    original.SelectionMode = 0;
    original.SuctionInputMode = 0;
    original.LiquidInputMode = 1;
    // None of these reads back from four (three for differences) significant digits.
    original.DesignCapacity = 25.8863;
    original.EvapTemp = -12.34;
    original.CondTemp = 38.21;
    original.SuctionGasTemp = 21.37;
    original.LiquidTemp = 34.88;
    original.EvapSuperheat = 6.66;
    original.Created = 45000.5;
    const QString file = QString::fromStdString(dir.file("p.pfr").string());
    const QString again = QString::fromStdString(dir.file("again.pfr").string());
    ASSERT_TRUE(WriteProjectFile(file, original));
    // Without a result the project takes what the fields show.
    context.switches.autoCalc = false;
    for (const bool imperial : {true, false}) {
        SCOPED_TRACE(imperial ? "imperial" : "SI");
        if (imperial)
            SetImperialUnits(context.userUnits, context.paths.unitsFile);
        else
            SetSIUnits(context.userUnits, context.paths.unitsFile);
        open();
        auto project =
            std::make_unique<TCustomerSettings>(context.userUnits.get(), Language::German());
        ASSERT_TRUE(ReadProjectFile(file, *project));
        window->SetProject(std::move(project));
        window->RestoreProject();
        EXPECT_EQ(window->edRefCap->text(), imperial ? "88330" : "25,89");
        window->StoreProject();
        ProjectRecord saved = window->Project().Record();
        EXPECT_DOUBLE_EQ(saved.DesignCapacity, original.DesignCapacity);
        EXPECT_DOUBLE_EQ(saved.SuctionGasTemp, original.SuctionGasTemp);
        saved.Created = original.Created; // the time of the save
        ASSERT_TRUE(WriteProjectFile(again, saved));
        QFile a(file), b(again);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll());
    }
}

// The window and kryonvel-cli select run the same engine: same inputs, same cells.
TEST_F(HoodWindowProject, WindowAndCommandLineShowTheSameCells) {
    const auto root = dir.path();
    std::filesystem::copy_file(KV_PROGRAM_DIR "/UNITS31.xxx", root / "UNITS31.xxx");
    std::filesystem::create_directory_symlink(KV_PROGRAM_DIR "/Reflibs", root / "Reflibs");
    const struct {
        int supply;
        QStringList cli;
    } cases[] = {
        {0, {"--supply", "0"}},
        {2, {"--supply", "2"}},
    };
    for (const auto& c : cases) {
        open();
        enter();
        choose(window->cbNet, c.supply);
        // The command line writes "." as decimal separator; the window the locale's ",".
        const QStringList args = QStringList{"--refrigerant",
                                             "R134a",
                                             "--t0",
                                             "-12",
                                             "--tc",
                                             "42",
                                             "--superheat",
                                             "8",
                                             "--useful-superheat",
                                             "5",
                                             "--subcooling",
                                             "0",
                                             "--capacity",
                                             "11",
                                             "--format",
                                             "json",
                                             "--language",
                                             "de"} +
                                 c.cli;
        const kvtest::CommandRun select =
            kvtest::runCommand(runSelectCommand, args, QString::fromStdString(dir.str()) + "/");
        ASSERT_EQ(select.code, 0) << select.err;
        const QJsonObject json = select.json();
        EXPECT_EQ(json["selected"].toString(), window->SelectedModelName());
        const QJsonArray models = json["models"].toArray();
        ASSERT_EQ(models.size(), window->grid->LastColumn());
        for (int column = 1; column <= models.size(); ++column) {
            const QJsonArray cells = models[column - 1].toObject()["cells"].toArray();
            for (int row = 0; row < 10; ++row) {
                QString expected = cells[row].toString();
                expected.replace(QLatin1Char('.'), QLatin1Char(','));
                EXPECT_EQ(cell(column, row), expected) << c.supply << " " << column << " " << row;
            }
        }
    }
}
