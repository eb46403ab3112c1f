// The screw compressor and condensing unit windows: projects saved and opened again, and the
// same cells as kryonvel-cli select on the demonstration catalogue.
#include "WindowFixture.h"
#include "cli/SelectCommand.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "selection/SpinButton.h"
#include "support/CommandRun.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

template <class Window> class FamilyWindowProject : public kvtest::DemoWindowFixture<Window> {
protected:
    // The design conditions of both tests, typed as a German user types them.
    void enter(const QString& capacity) {
        Window& w = *this->window;
        this->chooseRefrigerant("R134a");
        w.rgtV1Select->click(1);
        this->type(w.edtV1, "8");
        this->type(w.edt0, "-12,5");
        this->type(w.edtC, "28");
        this->type(w.edDt0, "5");
        w.rgSelect->click(0);
        this->type(w.edRefCap, capacity);
    }
    QStringList column(int c) const {
        QStringList cells;
        for (int row = 0; row < this->window->grid->RowCount(); ++row)
            cells << this->cell(c, row);
        return cells;
    }
    // Saves the window's project, opens it into a new window as File/Open does and checks that
    // it shows the same selection with its inputs locked.
    void reopen(int family) {
        this->window->StoreProject();
        const ProjectRecord& r = this->window->Project().Record();
        EXPECT_EQ(r.ProductFamily, family);
        EXPECT_EQ(r.Refrigerant, "R134a");
        EXPECT_EQ(r.Model, this->window->SelectedModelName());
        const QString file = QString::fromStdString(this->dir.file("p.pfr").string());
        ASSERT_TRUE(WriteProjectFile(file, this->window->Project()));
        const QString model = this->window->SelectedModelName();
        const QStringList result = column(this->window->grid->MarkedColumn());
        const QString supply = this->window->cbNet->currentText();

        this->window.reset();
        this->open();
        auto project =
            std::make_unique<TCustomerSettings>(this->context.userUnits.get(), Language::German());
        ASSERT_TRUE(ReadProjectFile(file, *project));
        Window& w = *this->window;
        w.SetProject(std::move(project));
        w.SetProjectFileName(file);
        w.RestoreProject();
        w.Calculate();
        w.ToggleInputLock();
        EXPECT_EQ(this->context.openWindows[family], 1);
        EXPECT_EQ(w.cbRefrigerant->currentText(), "R134a");
        EXPECT_EQ(w.cbNet->currentText(), supply);
        EXPECT_EQ(w.edt0->text(), "-12,5");
        EXPECT_EQ(w.edtC->text(), "28");
        EXPECT_EQ(w.edtV1->text(), "8");
        EXPECT_EQ(w.edDt0->text(), "5");
        EXPECT_EQ(w.SelectedModelName(), model);
        EXPECT_EQ(column(w.grid->MarkedColumn()), result);
        for (QWidget* input : std::initializer_list<QWidget*>{w.edt0, w.edtC, w.cbRefrigerant,
                                                              w.cbNet, w.rgSelect, w.edRefCap})
            EXPECT_FALSE(input->isEnabled());
        EXPECT_FALSE(w.sbEnableInput->isHidden());
        w.setC->clickUp();
        EXPECT_EQ(w.edtC->text(), "28");
        w.ToggleInputLock();
        EXPECT_TRUE(w.edtC->isEnabled());
        EXPECT_TRUE(w.sbEnableInput->isHidden());
    }
    // Runs kryonvel-cli select and compares every cell of the window with its answer.
    void compareWithCommandLine(const QStringList& familyArguments) {
        const QStringList args = QStringList{"--refrigerant",
                                             "R134a",
                                             "--t0",
                                             "-12.5",
                                             "--tc",
                                             "28",
                                             "--superheat",
                                             "8",
                                             "--useful-superheat",
                                             "5",
                                             "--capacity",
                                             this->window->edRefCap->text(),
                                             "--format",
                                             "json",
                                             "--language",
                                             "de"} +
                                 familyArguments;
        const kvtest::CommandRun select = kvtest::runCommand(runSelectCommand, args);
        ASSERT_EQ(select.code, 0) << select.err;
        const QJsonObject json = select.json();
        EXPECT_EQ(json["selected"].toString(), this->window->SelectedModelName());
        const QJsonArray models = json["models"].toArray();
        ASSERT_GT(models.size(), 1);
        ASSERT_EQ(models.size(), this->window->grid->LastColumn());
        for (int c = 1; c <= models.size(); ++c) {
            const QJsonArray cells = models[c - 1].toObject()["cells"].toArray();
            ASSERT_EQ(cells.size(), this->window->grid->RowCount());
            for (int row = 0; row < cells.size(); ++row) {
                QString expected = cells[row].toString();
                if (row > 0) // names keep their points
                    expected.replace(QLatin1Char('.'), QLatin1Char(','));
                EXPECT_EQ(this->cell(c, row), expected)
                    << familyArguments.join(' ').toStdString() << " " << c << " " << row;
            }
        }
    }
};

using ScrewWindowProject = FamilyWindowProject<TFormSV>;
using UnitWindowProject = FamilyWindowProject<TFormVflS>;

} // namespace

TEST_F(ScrewWindowProject, SavedProjectOpensLockedWithTheSameSelection) {
    open();
    enter("90");
    choose(window->cbNet, 1);
    ASSERT_FALSE(window->SelectedModelName().isEmpty());
    reopen(2);
    EXPECT_EQ(window->edFrequency->text(), "60");
    EXPECT_FALSE(window->edFrequency->isEnabled());
}

TEST_F(UnitWindowProject, SavedProjectOpensLockedWithTheSameSelection) {
    open();
    enter("8");
    ASSERT_FALSE(window->SelectedModelName().isEmpty());
    reopen(3);
    // The inlet temperature is the project's ambient temperature.
    EXPECT_DOUBLE_EQ(window->Project().Record().AmbientTemp, 28);
}

TEST_F(ScrewWindowProject, WindowAndCommandLineShowTheSameCells) {
    const struct {
        int supply;
        bool economiser;
    } cases[] = {{0, false}, {1, false}, {0, true}};
    for (const auto& c : cases) {
        open();
        enter("90");
        choose(window->cbNet, c.supply);
        if (c.economiser)
            window->cbEco->click();
        QStringList args{"--family",     "sc", "--supply", QString::number(c.supply),
                         "--subcooling", "0"};
        if (c.economiser)
            args << "--economiser";
        compareWithCommandLine(args);
    }
}

TEST_F(UnitWindowProject, WindowAndCommandLineShowTheSameCells) {
    for (const int medium : {0, 1}) {
        open();
        if (medium == 1)
            window->rgMedium->click(1);
        enter("8");
        compareWithCommandLine({"--family", "cu", "--supply", "0", "--fixed-frequency", "--medium",
                                medium == 1 ? "water" : "air"});
    }
}
