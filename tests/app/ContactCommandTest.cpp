// The web menu's contact item opens the message window in the program's language.
#include "ProgramFolder.h"
#include "app/TMainForm.h"
#include "inquiry/TFormSend1.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(ContactCommand, OpensTheMessageWindowInTheLanguage) {
    kvtest::ProgramFolder folder;
    kvtest::MessageRecorder messages;
    QStringList seen;
    MainFormOptions options;
    options.programFolder = folder.folder();
    options.messages = &messages;
    options.screen = QRect(0, 0, 1280, 1024);
    options.runDialog = [&](QDialog& dialog) {
        if (auto* window = qobject_cast<TFormSend1*>(&dialog))
            seen.append(window->windowTitle() + QLatin1Char('|') + window->lbAddressee->text());
        return int(QDialog::Rejected);
    };
    TMainForm frame(options);
    frame.FormActivate();
    EXPECT_TRUE(frame.www1->actions().contains(frame.Kontakt1));
    EXPECT_EQ(frame.Kontakt1->text(), QStringLiteral("Kontakt"));
    frame.Kontakt1->trigger();
    frame.mnLanguage1Click(2);
    EXPECT_EQ(frame.Kontakt1->text(), QStringLiteral("Contact"));
    frame.ShowMessageWindow();
    EXPECT_EQ(seen, (QStringList{QString::fromUtf8("Mitteilung|Kryonvel Kältetechnik GmbH"),
                                 QString::fromUtf8("Message|Kryonvel Kältetechnik GmbH")}));
    EXPECT_TRUE(messages.entries().isEmpty());
}

} // namespace
