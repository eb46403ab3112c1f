// The commands of the screw compressor and condensing unit windows on their chosen model: the
// print command, answered as the user answers its dialogs, into PDF files read back as text, and
// the data sheet.
#include "WindowFixture.h"
#include "datasheet/TDataDlg.h"
#include "inquiry/TPrintDataDlg.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleFixture.h"
#include "selection/SpinButton.h"
#include "support/PdfText.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

template <class Window> class FamilyWindowPrint : public kvtest::DemoWindowFixture<Window> {
protected:
    void SetUp() override {
        kvtest::DemoWindowFixture<Window>::SetUp();
        auto& c = this->context;
        c.runDialog = [this](QDialog& dialog) { return answer(dialog); };
        target = QString::fromStdString(this->dir.file("Auswahl.pdf").string());
    }
    int answer(QDialog& dialog) {
        if (auto* data = qobject_cast<TPrintDataDlg*>(&dialog)) {
            data->OKBtn->click();
            return data->result();
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(target);
            return QDialog::Accepted;
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(target);
            return QDialog::Accepted;
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }
    // The printout of the window's print button, as one line of words.
    QString printed() {
        this->window->sbPrint->click();
        EXPECT_TRUE(this->messages.entries().isEmpty());
        return kvtest::pdfLayoutText(target).simplified();
    }
    QString plain(int text) const { return RemoveChars(LoadText(text, 0), QStringLiteral("&:")); }
    QString target;
};

using ScrewWindowPrint = FamilyWindowPrint<TFormSV>;
using UnitWindowPrint = FamilyWindowPrint<TFormVflS>;

template <class Window> class EveryWindowPrint : public FamilyWindowPrint<Window> {
protected:
    // The printed lines of the window's print button, blanks run together.
    QStringList printedLines() {
        this->window->sbPrint->click();
        EXPECT_TRUE(this->messages.entries().isEmpty());
        QStringList lines;
        for (const QString& line : kvtest::pdfLayoutLines(this->target))
            lines << line.simplified();
        return lines;
    }
    static QString lineWith(const QStringList& lines, const QString& start) {
        for (const QString& line : lines)
            if (line.startsWith(start))
                return line;
        return {};
    }
    // The lines from the selection heading on (the design conditions may name the model too).
    QStringList resultLines(const QStringList& lines) const {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(this->plain(TextId::Selection)))
                return lines.mid(i);
        return {};
    }
    QString label(int row) const { return RemoveChars(this->cell(0, row), QStringLiteral("&:")); }
};
using Windows = ::testing::Types<TFormTHV, TFormSV, TFormVflS>;
TYPED_TEST_SUITE(EveryWindowPrint, Windows);

} // namespace

// Guards against a printout after scrolling by capacity that holds only the model shown: it
// prints "(1)" the model shown and "(2)" the marked one, and the mark stays on the selected model.
TYPED_TEST(EveryWindowPrint, ScrolledTablePrintsTheModelShownAndTheMarkedOne) {
    auto& w = this->open();
    w.rgSelect->click(0);
    this->type(w.edRefCap, QStringLiteral("10"));
    const int marked = w.grid->MarkedColumn();
    ASSERT_GT(marked, 0);
    ASSERT_GE(w.grid->LastColumn(), 2);
    if (marked < w.grid->LastColumn())
        w.UpDown1->clickUp();
    else
        w.UpDown1->clickDown();
    const int shown = w.grid->FirstColumn();
    ASSERT_NE(shown, marked);
    EXPECT_EQ(w.grid->MarkedColumn(), marked);

    const QStringList lines = this->printedLines();
    const QString heading = this->lineWith(lines, this->plain(TextId::Selection));
    EXPECT_GT(heading.indexOf(QStringLiteral("(1)")), 0) << heading.toStdString();
    EXPECT_GT(heading.indexOf(QStringLiteral("(2)")), heading.indexOf(QStringLiteral("(1)")));
    // A row line starts with its label and the colon (the product line of condensing units
    // starts with the same word).
    const QString models = this->lineWith(this->resultLines(lines), this->label(0) + " :");
    const qsizetype first = models.indexOf(this->cell(shown, 0));
    EXPECT_GT(first, 0) << models.toStdString();
    EXPECT_GT(models.indexOf(this->cell(marked, 0), first + 1), first) << models.toStdString();
    // Each model's capacity, in its own column.
    const QString capacity = this->lineWith(this->resultLines(lines), this->label(1) + " :");
    EXPECT_TRUE(capacity.endsWith(this->cell(shown, 1) + " " + this->cell(marked, 1)))
        << capacity.toStdString();

    // Scrolling back shows the marked model in the mark colour again.
    if (shown > marked)
        w.UpDown1->clickDown();
    else
        w.UpDown1->clickUp();
    EXPECT_EQ(w.grid->FirstColumn(), marked);
    EXPECT_EQ(w.lbSelectVal->palette().color(QPalette::WindowText), w.grid->MarkColor());
}

// Guards against the printout of refused inputs losing the result rows and the product
// heading's colon.
TYPED_TEST(EveryWindowPrint, RefusedInputsPrintTheRowsTheProductHeadingAndTheErrors) {
    auto& w = this->open();
    this->type(w.edt0, QStringLiteral("-150"));
    ASSERT_TRUE(w.SelectedModelName().isEmpty());
    const QStringList errors = w.MessageLines();
    ASSERT_FALSE(errors.isEmpty());
    const int shown = w.grid->FirstColumn();

    const QStringList lines = this->printedLines();
    const QString product = this->plain(w.Snapshot().Traits.ProductText);
    EXPECT_EQ(this->lineWith(lines, product), product + QStringLiteral(":"));
    const QString colon = QStringLiteral(" :");
    const QStringList result = this->resultLines(lines);
    EXPECT_EQ(this->lineWith(result, this->label(0) + colon),
              this->label(0) + colon + " " + this->cell(shown, 0))
        << lines.join('\n').toStdString();
    for (int row = 1; row < w.grid->RowCount(); ++row)
        EXPECT_EQ(this->lineWith(result, this->label(row) + colon), this->label(row) + colon);
    EXPECT_FALSE(this->lineWith(lines, errors.constFirst().simplified()).isEmpty())
        << lines.join('\n').toStdString();
}

// The discharge gas temperature row and its note, as the window shows them, in the printout of
// the windows whose family has one; none for screw compressors.
TYPED_TEST(EveryWindowPrint, PrintsTheDischargeTemperatureWhereTheFamilyHasOne) {
    auto& w = this->open();
    const int shown = w.grid->FirstColumn();
    ASSERT_GT(shown, 0);
    const bool has = w.Snapshot().Traits.HasDischargeTemperature;
    const QString label = this->plain(TextId::DischargeGasTemperature);
    QString rowLabel;
    for (int row = 1; row < w.grid->RowCount(); ++row)
        if (this->label(row).startsWith(label))
            rowLabel = this->label(row);
    EXPECT_EQ(rowLabel.isEmpty(), !has);
    const QStringList lines = this->printedLines();
    const QString note = LoadText(TextId::DischargeTemperatureCalculated, 0);
    const QString noteLine = this->lineWith(lines, QStringLiteral("-> ") + note.left(20));
    if (!has) {
        EXPECT_TRUE(this->lineWith(lines, label).isEmpty());
        EXPECT_TRUE(noteLine.isEmpty());
        return;
    }
    const int row = static_cast<int>(w.Engine().row(ResultRow::DischargeTemperature));
    const QString value = this->cell(shown, row);
    EXPECT_NE(value, QStringLiteral("-"));
    EXPECT_EQ(this->lineWith(this->resultLines(lines), rowLabel + " :"), rowLabel + " : " + value)
        << lines.join('\n').toStdString();
    EXPECT_FALSE(noteLine.isEmpty()) << lines.join('\n').toStdString();
}

TEST_F(ScrewWindowPrint, PrintsDesignConditionsAndResult) {
    open();
    choose(window->cbNet, 1);
    ASSERT_TRUE(window->sbPrint->isEnabled());
    const QString text = printed();
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("Schraubenkompressor: ") + window->SelectedModelName()))
        << text.toStdString();
    EXPECT_TRUE(text.contains("440-480V /3/ 60Hz"));
    EXPECT_TRUE(text.contains(RemoveChars(LoadText(TextId::CondenserCapacity, 0), "&:")));
    EXPECT_TRUE(
        text.contains(LoadText(TextId::NoteSuctionGas20CWithoutSubcooling, 0).simplified()));
}

TEST_F(UnitWindowPrint, PrintsTheBalanceWarning) {
    CompressorRecord compressor = kvtest::ratedCompressor();
    compressor.ModelName = "C";
    compressor.CondTempMaxItem.Value = 40;
    CondensingUnitRecord u;
    u.UnitName = "Warm";
    u.CompressorType = "C";
    u.CompressorCount = 1;
    u.AirCondenserPresent = true;
    u.AirFlowItem = {0, 0, {}, 4000, {}, 2, 15, true};
    u.AirCondenserUAItem = {0, 0, {}, 1000, {}, 0, 0, true};
    for (auto* item : {&u.UnitEvapTempMinItem, &u.UnitEvapTempMaxItem, &u.UnitCondTempMaxItem})
        *item = {0, 0, {}, 0, {}, 1, 0, true};
    u.UnitEvapTempMinItem.Value = -40;
    u.UnitEvapTempMaxItem.Value = 10;
    u.UnitCondTempMaxItem.Value = 50;
    ASSERT_TRUE(WriteCompressorFile(kvn() + "/TC134a.kvn", {compressor}));
    ASSERT_TRUE(WriteUnitFile(kvn() + "/CU134a.kvn", {u}));
    context.paths.dataFolder = kvn();
    open("R134a");
    ASSERT_EQ(window->SelectedModelName(), "Warm");
    const QString warning = window->Snapshot().BalanceWarning;
    ASSERT_FALSE(warning.isEmpty());
    const QString text = printed();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Verflüssigungssatz: Warm"))) << text.toStdString();
    EXPECT_TRUE(text.contains(LoadText(TextId::AmbientTemperature, 0).remove('&').remove(':')));
    EXPECT_TRUE(text.contains(warning.simplified())) << text.toStdString();
}

// The data button opens the sheet of the chosen model of the window's own product kind.
TEST_F(ScrewWindowPrint, DataButtonOpensTheSheetOfTheChosenModel) {
    open();
    ASSERT_TRUE(window->sbData->isEnabled());
    int opened = 0;
    context.runDialog = [&](QDialog& dialog) {
        auto* sheet = qobject_cast<TDataDlg*>(&dialog);
        EXPECT_NE(sheet, nullptr);
        if (sheet) {
            ++opened;
            EXPECT_EQ(sheet->ProductKind(), ProductFamily::Screw);
            EXPECT_EQ(sheet->lbProduct->text(), window->SelectedModelName());
        }
        return int(QDialog::Rejected);
    };
    window->sbData->click();
    EXPECT_EQ(opened, 1);
}

TEST_F(UnitWindowPrint, DataButtonOpensTheSheetOfTheChosenUnit) {
    open();
    ASSERT_TRUE(window->sbData->isEnabled());
    int opened = 0;
    context.runDialog = [&](QDialog& dialog) {
        auto* sheet = qobject_cast<TDataDlg*>(&dialog);
        EXPECT_NE(sheet, nullptr);
        if (sheet) {
            ++opened;
            EXPECT_EQ(sheet->ProductKind(), ProductFamily::CondensingUnit);
            EXPECT_EQ(sheet->lbProduct->text(), window->SelectedModelName());
        }
        return int(QDialog::Rejected);
    };
    window->sbData->click();
    EXPECT_EQ(opened, 1);
    // Nothing changed on the sheet: the window keeps its conditions.
    EXPECT_EQ(window->edtEx1->text(), "0");
    EXPECT_EQ(window->edDt0->text(), "7");
}
