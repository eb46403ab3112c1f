// The tender editor's file, print and mail commands.
#include "inquiry/MailMessages.h"
#include "platform/MessageService.h"
#include "printing/PrintJob.h"
#include "richtext/PlainText.h"
#include "richtext/RichTextFile.h"
#include "shell/DialogRunner.h"
#include "shell/PrintTarget.h"
#include "shell/ProgramContext.h"
#include "tender/TFormTender.h"
#include "tender/TenderMessages.h"
#include "tender/TenderPrint.h"
#include "tender/TenderText.h"
#include "texts/Messages.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

const QStringList kSaveFilters = {QStringLiteral("Rich Text (*.rtf)"),
                                  QStringLiteral("MS Word (*.doc)"),
                                  QStringLiteral("Text (*.txt)")};
const QStringList kOpenFilters = {QStringLiteral("Rich Text (*.rtf)"),
                                  QStringLiteral("MS Word (*.doc)"),
                                  QStringLiteral("Text (*.txt)")};

} // namespace

void TFormTender::FileNew() {
    Editor->clear();
    Editor->setReadOnly(false);
    prepareEditor();
    // Nothing of the old text's format at the caret carries over into the new one.
    Editor->setCurrentCharFormat(TenderText::plainFormat());
    m_fileName = QStringLiteral("Untitled");
    Editor->document()->setModified(false);
    updateCaption();
    SelectionChange();
}

void TFormTender::FileOpen() {
    QFileDialog dialog(this, StripAmpersands(m_language.text(TextId::MenuOpen)),
                       m_context.paths.projectsFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(kOpenFilters);
    if (RunDialog(m_context.runDialog, dialog) != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty())
        return;
    OpenFile(dialog.selectedFiles().constFirst());
}

bool TFormTender::OpenFile(const QString& fileName) {
    const RichTextLoadResult result = RichTextFile::load(fileName, *Editor->document());
    if (!result.ok) {
        if (m_context.messages)
            m_context.messages->error(QStringLiteral("IO-") + result.error);
        return false;
    }
    prepareEditor();
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    Editor->moveCursor(QTextCursor::Start);
    Editor->setFocus();
    Editor->document()->setModified(false);
    updateCaption();
    SelectionChange();
    if (!result.warnings.isEmpty() && m_context.messages)
        m_context.messages->information(
            TenderMessages::partlyRead(m_language, QFileInfo(fileName).fileName()));
    return true;
}

bool TFormTender::FileSave() {
    QFileDialog dialog(this, StripAmpersands(m_language.text(TextId::MenuSaveAs)),
                       m_context.paths.projectsFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(kSaveFilters);
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    if (m_fileName != QLatin1String("Untitled"))
        dialog.selectFile(m_fileName);
    if (RunDialog(m_context.runDialog, dialog) != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    const qsizetype filter = kSaveFilters.indexOf(dialog.selectedNameFilter());
    const TenderFileType type = filter == 1   ? TenderFileType::Doc
                                : filter == 2 ? TenderFileType::Text
                                              : TenderFileType::Rtf;
    return SaveFile(chosen, type);
}

bool TFormTender::SaveFile(const QString& chosen, TenderFileType type) {
    if (chosen.trimmed().isEmpty() || QFileInfo(chosen).fileName().isEmpty())
        return false;
    const QString target = TenderFileName::replaceSuffix(chosen, type);
    // The dialog asked about the name chosen there; a name the suffix changed is asked here.
    if (TenderFileName::needsOverwriteQuestion(chosen, target) && m_context.messages &&
        !m_context.messages->confirm(TenderMessages::replaceExisting(m_language, target)))
        return false;
    QString error;
    if (!RichTextFile::save(target, *Editor->document(), type, &error)) {
        if (m_context.messages)
            m_context.messages->error(QStringLiteral("IO-") + error);
        return false;
    }
    m_fileName = QFileInfo(target).absoluteFilePath();
    Editor->document()->setModified(false);
    updateCaption();
    updateStatus();
    return true;
}

void TFormTender::FilePrint() {
    if (!m_context.messages)
        return;
    // The printout is named after the file without its type, so that a PDF file of "Offer.rtf"
    // is suggested as "Offer.pdf".
    PrintToTarget(this, m_context, m_language, QFileInfo(m_fileName).completeBaseName(),
                  [this](PrintJob& job) { PrintTender(*Editor->document(), job); });
}

void TFormTender::sbSend2Click() {
    if (Waiting())
        return;
    MailMessage message;
    message.address = QStringLiteral("SMTP:") + m_context.maker.salesMail;
    message.name = m_context.maker.name;
    message.subject = m_language.text(TextId::InvitationForTenders);
    message.body =
        DocumentPlainText(*Editor->document()).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    m_mail.setLanguage(m_language);
    if (m_mail.SendMail(message))
        setWaiting(true);
}

void TFormTender::mailFinished(const MailResult& result) {
    setWaiting(false);
    if (result.handedOver() || !m_context.messages)
        return;
    QString text = m_language.text(TextId::ErrorOrUserTermination);
    if (!result.detail.isEmpty())
        text += kMessageLineBreak + result.detail;
    m_context.messages->information(text);
}

void TFormTender::setWaiting(bool waiting) {
    sbSend2->setEnabled(!waiting);
    StatusMail->setText(waiting ? MailMessages::waiting(m_language) : QString());
    setCursor(waiting ? Qt::BusyCursor : Qt::ArrowCursor);
}
