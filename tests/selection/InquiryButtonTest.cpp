// The inquiry of a selection window: its button opens the inquiry window on the chosen model and
// the window's project; a refrigerant without models opens it by itself while AutoInquiry is on.
#include "WindowFixture.h"
#include "inquiry/TFormQuery.h"
#include "project/TCustomerSettings.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class InquiryButton : public kvtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        writeModels("R134a", {kvtest::flatModel("A", 10, 8000, "YRS"),
                              kvtest::flatModel("B", 20, 11500, "YRS")});
        context.runDialog = [this](QDialog& dialog) {
            if (auto* inquiry = qobject_cast<TFormQuery*>(&dialog)) {
                ++opened;
                model = inquiry->edModel->text();
                refrigerant = inquiry->ed111->text();
                evaporating = inquiry->ed279->text() + inquiry->lb279Unit->text();
                comment = inquiry->Memo3->toPlainText();
                return int(QDialog::Rejected);
            }
            ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
            return int(QDialog::Rejected);
        };
    }

    int opened = 0;
    QString model, refrigerant, evaporating, comment;
};

TEST_F(InquiryButton, OpensOnTheChosenModelAndTheWindowsProject) {
    open();
    choose(window->cbRefrigerant, 1);
    ASSERT_EQ(window->SelectedModelName(), "A");
    type(window->edt0, "-12");
    ASSERT_TRUE(window->sbQuery->isEnabled());
    window->sbQuery->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(model, "A");
    EXPECT_EQ(refrigerant, window->cbRefrigerant->currentText());
    EXPECT_EQ(evaporating, QString::fromUtf8("-12°C"));
    EXPECT_TRUE(comment.isEmpty());
    // The window stored its inputs into its project before the inquiry opened.
    EXPECT_EQ(window->Project().Record().Model, "A");
    EXPECT_DOUBLE_EQ(window->Project().Record().EvapTemp, -12.0);
}

TEST_F(InquiryButton, ARefrigerantWithoutModelsAsksTheMakerWhenAutoInquiryIsOn) {
    for (const bool autoInquiry : {true, false}) {
        context.switches.autoInquiry = autoInquiry;
        opened = 0;
        open(); // R22: no data file, no models
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(opened, autoInquiry ? 1 : 0);
        if (autoInquiry) {
            EXPECT_EQ(comment, LoadText(TextId::ContactForProductInformation, 0));
        }
        window.reset();
    }
}

} // namespace
