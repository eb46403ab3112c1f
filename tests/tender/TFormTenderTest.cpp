// The tender editor driven offscreen: generation on the first showing only, saving and opening
// again without loss, the suffix and overwrite rules, the tool bar and the mail hand-over.
#include "tender/TFormTender.h"
#include "TenderFixture.h"
#include "inquiry/FakeMailProgram.h"
#include "platform/MessageService.h"
#include "richtext/RichTextFile.h"
#include "shell/ProgramContext.h"
#include "support/FileContents.h"
#include "support/MessageRecorder.h"
#include "support/TempDir.h"
#include "tender/OpenTender.h"
#include "tender/TenderMessages.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

using kvtest::processEventsUntil;

const char* const Settings = "[Internet]\nName=Kryonvel Kältetechnik GmbH\n"
                             "EMailsales=sales@kryonvel.example\n\n"
                             "[PersData]\nName=Ann Berg\nCompany=Berg Kälte\nPost1=Hafen 1\n"
                             "Phone=0761 1\nEMail=ann@berg.example\n\n"
                             "[Tender]\nTF1=vorlage.txt\n";

class TFormTenderTest : public ::testing::Test {
protected:
    TFormTenderTest() : demo(ProductFamily::SeparatingHood, "R404A", Language::German()) {
        dir.write("Kryonvel.ini", Settings);
        dir.write("vorlage.txt", "Bitte bieten Sie an:\n");
        context.paths = ProgramPaths::inFolder(QString::fromStdString(dir.str()));
        context.messages = &messages;
        context.language = Language::German();
        context.maker.name = QStringLiteral("Kryonvel");
        context.maker.salesMail = QStringLiteral("sales@kryonvel.example");
        context.descriptionTexts = demo.descriptions;
        context.commentTexts = demo.comments;
    }

    std::unique_ptr<TFormTender> open() {
        auto window = std::make_unique<TFormTender>(context);
        window->SetModel(MakeTenderModel(demo.snapshot, *demo.engine));
        window->SetOpener(demo.snapshot);
        window->show();
        return window;
    }
    QString path(const char* name) const { return QString::fromStdString(dir.file(name).string()); }

    kvtest::TempDir dir;
    kvtest::MessageRecorder messages;
    ProgramContext context;
    kvtest::DemoSelection demo;
};

} // namespace

TEST_F(TFormTenderTest, GeneratesOnTheFirstShowingOnly) {
    ASSERT_TRUE(demo.ready());
    auto window = open();
    ASSERT_TRUE(window->Generated());
    const QStringList lines = window->Editor->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Ausschreibung"));
    EXPECT_EQ(lines.value(2), QStringLiteral("\tName:\tAnn Berg"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Bitte bieten Sie an:")));
    EXPECT_TRUE(lines.contains("\tTrennhaubenkompressor:\t" + demo.snapshot.Selected.Model));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled - Ausschreibung"));
    EXPECT_EQ(window->lbProduct->text(), demo.snapshot.Selected.Model);
    EXPECT_EQ(window->lbProductCapt->text(), QStringLiteral("Trennhaubenkompressor:"));
    EXPECT_EQ(window->lbRefrigerant->text(), QStringLiteral("R404A"));
    EXPECT_EQ(window->StatusModified->text(), QString());
    EXPECT_EQ(window->StatusPosition->text(), QStringLiteral("Line:   1   Col:   1"));

    // Edited, hidden and shown again (as after a dialog): the text stays the user's.
    window->Editor->moveCursor(QTextCursor::End);
    window->Editor->insertPlainText(QStringLiteral("Nachtrag"));
    EXPECT_EQ(window->StatusModified->text(), QStringLiteral("Modified"));
    window->hide();
    window->show();
    EXPECT_TRUE(window->Editor->toPlainText().endsWith(QStringLiteral("Nachtrag")));

    // A new document keeps the header; the caption says "Untitled".
    window->FileNew();
    EXPECT_TRUE(window->Editor->toPlainText().isEmpty());
    EXPECT_EQ(window->lbProduct->text(), demo.snapshot.Selected.Model);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled - Ausschreibung"));
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(TFormTenderTest, CondensingUnitWithoutItsUnitIsNotOpened) {
    TenderModel model;
    model.Family = ProductFamily::CondensingUnit;
    TFormTender window(context);
    window.SetModel(model);
    EXPECT_FALSE(window.Generate());
    EXPECT_FALSE(OpenTender(demo.snapshot, model, context, nullptr));
}

TEST_F(TFormTenderTest, SavedAndOpenedAgainWithoutLoss) {
    auto window = open();
    QTextDocument* document = window->Editor->document();
    const QString text = window->Editor->toPlainText();
    ASSERT_TRUE(window->SaveFile(path("angebot.final.rtf"), TenderFileType::Rtf));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("angebot.final.rtf - Ausschreibung"));
    const QByteArray rtf = kvtest::fileBytes(path("angebot.final.rtf"));
    ASSERT_TRUE(rtf.startsWith("{\\rtf1"));

    window->FileNew();
    ASSERT_TRUE(window->OpenFile(path("angebot.final.rtf")));
    EXPECT_EQ(window->Editor->toPlainText(), text);
    EXPECT_FALSE(document->isModified());
    // Headings keep their style and data lines their tab stops.
    EXPECT_TRUE(document->begin().charFormat().font().underline());
    EXPECT_EQ(document->findBlockByNumber(2).blockFormat().tabPositions().size(), 2);
    ASSERT_TRUE(window->SaveFile(path("again.rtf"), TenderFileType::Rtf));
    EXPECT_EQ(kvtest::fileBytes(path("again.rtf")), rtf);

    // ".doc" holds the same RTF; plain text one line per paragraph.
    ASSERT_TRUE(window->SaveFile(path("angebot.final.rtf"), TenderFileType::Doc));
    EXPECT_EQ(kvtest::fileBytes(path("angebot.final.doc")), rtf);
    ASSERT_TRUE(window->SaveFile(path("angebot.final.rtf"), TenderFileType::Text));
    EXPECT_EQ(kvtest::fileText(path("angebot.final.txt")), text + "\n");
    ASSERT_TRUE(window->OpenFile(path("angebot.final.txt")));
    EXPECT_EQ(window->Editor->toPlainText(), text);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(TFormTenderTest, ReplacingAnotherFileIsAskedFirst) {
    auto window = open();
    dir.write("kunde.txt", "keep");
    messages.setConfirmAnswer(MessageService::Answer::No);
    // The dialog asked about "kunde.rtf"; the suffix rule makes "kunde.txt", which exists.
    EXPECT_FALSE(window->SaveFile(path("kunde.rtf"), TenderFileType::Text));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Confirmation);
    EXPECT_EQ(kvtest::fileBytes(path("kunde.txt")), QByteArray("keep"));
    EXPECT_EQ(window->FileName(), QStringLiteral("Untitled"));

    messages.setConfirmAnswer(MessageService::Answer::Yes);
    EXPECT_TRUE(window->SaveFile(path("kunde.rtf"), TenderFileType::Text));
    EXPECT_NE(kvtest::fileBytes(path("kunde.txt")), QByteArray("keep"));

    // A file that cannot be read is reported, and the editor keeps its text.
    const QString before = window->Editor->toPlainText();
    EXPECT_FALSE(window->OpenFile(path("missing.rtf")));
    EXPECT_EQ(messages.entries().last().kind, MessageService::Kind::Error);
    EXPECT_EQ(window->Editor->toPlainText(), before);
}

// Guards against the editor closing without a word while its edits are not saved.
TEST_F(TFormTenderTest, ClosingWithUnsavedEditsAsksToSave) {
    QStringList fileAnswers; // the save dialog's names; cancelled when none is left
    context.runDialog = [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files || fileAnswers.isEmpty())
            return int(QDialog::Rejected);
        files->selectFile(fileAnswers.takeFirst());
        return int(QDialog::Accepted);
    };
    auto unchanged = open();
    unchanged->btnClose->click();
    EXPECT_FALSE(unchanged->isVisible());
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();

    auto window = open();
    window->Editor->insertPlainText(QStringLiteral("Nachtrag"));
    messages.setSaveAnswer(MessageService::Answer::Cancel);
    window->btnClose->click();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::SaveChanges);
    EXPECT_EQ(messages.entries()[0].text,
              TenderMessages::saveChanges(Language::German(), QStringLiteral("Untitled")));

    // Save, but the save dialog is cancelled: the editor stays open.
    messages.setSaveAnswer(MessageService::Answer::Save);
    window->close();
    EXPECT_TRUE(window->isVisible());
    fileAnswers << path("ende.rtf");
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(kvtest::fileText(path("ende.rtf")).contains("Nachtrag"));

    auto discarded = open();
    discarded->Editor->insertPlainText(QStringLiteral("Verworfen"));
    messages.setSaveAnswer(MessageService::Answer::Discard);
    discarded->reject();
    EXPECT_FALSE(discarded->isVisible());
    EXPECT_EQ(messages.entries().size(), 4);
    EXPECT_TRUE(fileAnswers.isEmpty());
}

TEST_F(TFormTenderTest, ToolBarFormatsAndMirrorsTheCaret) {
    auto window = open();
    QTextEdit* editor = window->Editor;
    window->FileNew();
    EXPECT_FALSE(window->BoldButton->isChecked());
    editor->setPlainText(QStringLiteral("eins\nzwei"));
    editor->selectAll();
    window->BoldButton->trigger();
    window->CenterAlign->trigger();
    window->BulletsButton->trigger();
    editor->moveCursor(QTextCursor::End);
    EXPECT_TRUE(window->BoldButton->isChecked());
    EXPECT_TRUE(window->CenterAlign->isChecked());
    EXPECT_TRUE(window->BulletsButton->isChecked());
    EXPECT_EQ(window->StatusPosition->text(), QStringLiteral("Line:   2   Col:   5"));
    QTextDocument* document = editor->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        EXPECT_TRUE(block.charFormat().font().bold() ||
                    QTextCursor(block).charFormat().font().bold());
        EXPECT_NE(block.textList(), nullptr);
        EXPECT_TRUE(block.blockFormat().alignment() & Qt::AlignHCenter);
    }
    // Bullets off again, and the caret in plain text mirrors plain buttons.
    editor->selectAll();
    window->BulletsButton->trigger();
    EXPECT_EQ(document->begin().textList(), nullptr);
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QStringLiteral(" "));
    window->BoldButton->trigger();
    EXPECT_FALSE(window->BoldButton->isChecked());
}

TEST_F(TFormTenderTest, MailGoesToTheSalesAddressAndAHostileOneIsRefused) {
    kvtest::FakeMailProgram fake;
    fake.install(0);
    auto window = open();
    window->sbSend2Click();
    EXPECT_TRUE(window->Waiting());
    ASSERT_TRUE(processEventsUntil([&] { return !window->Waiting(); }));
    ASSERT_TRUE(fake.called());
    const QString uri = fake.arguments().value(0);
    EXPECT_TRUE(
        uri.startsWith(QStringLiteral("mailto:sales@kryonvel.example?subject=Ausschreibung&body=")))
        << uri.toStdString();
    EXPECT_TRUE(uri.contains(QStringLiteral("%0D%0A%09Name%3A%09Ann%20Berg")));
    EXPECT_TRUE(messages.entries().isEmpty());

    fake.forget();
    context.maker.salesMail = QStringLiteral("sales@kryonvel.example?attach=/etc/passwd");
    window->sbSend2Click();
    ASSERT_TRUE(processEventsUntil([&] { return !messages.entries().isEmpty(); }));
    EXPECT_FALSE(fake.called());
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Information);
    EXPECT_TRUE(messages.entries()[0].text.startsWith(QStringLiteral("Fehler oder Nutzerabbruch")));
}
