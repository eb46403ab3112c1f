// The tender button of a selection window: enabled with a chosen model, it opens the editor
// filled with that model's text.
#include "selection/WindowFixture.h"
#include "tender/TFormTender.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class TenderButton : public kvtest::WindowFixture {};

} // namespace

TEST_F(TenderButton, OpensTheEditorOnTheChosenModel) {
    writeModels("R134a", {kvtest::flatModel("A", 10, 8000, "YRS"),
                          kvtest::flatModel("B", 20, 11500, "YRS")});
    QStringList opened;
    context.runDialog = [&](QDialog& dialog) {
        if (auto* tender = qobject_cast<TFormTender*>(&dialog)) {
            tender->show();
            opened << tender->lbProduct->text() << tender->Editor->toPlainText();
            tender->hide();
        }
        return int(QDialog::Rejected);
    };
    open();
    // R22 has no data file here: no model, no tender.
    EXPECT_FALSE(window->sbTender->isEnabled());
    window->sbTenderClick();
    EXPECT_TRUE(opened.isEmpty());

    choose(window->cbRefrigerant, window->cbRefrigerant->findText("R134a"));
    window->rgSelect->click(1);
    choose(window->cbCompressor, 1);
    ASSERT_EQ(window->SelectedModelName(), "B");
    ASSERT_TRUE(window->sbTender->isEnabled());
    window->sbTender->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], "B");
    EXPECT_TRUE(opened[1].startsWith(QStringLiteral("Ausschreibung\n")));
    EXPECT_TRUE(opened[1].contains(QStringLiteral("\tTrennhaubenkompressor:\tB\n")));
    EXPECT_TRUE(opened[1].contains(QStringLiteral("\tKältemittel:\tR134a\n")));
}
