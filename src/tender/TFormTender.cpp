#include "tender/TFormTender.h"

#include "platform/MessageService.h"
#include "shell/HelpSystem.h"
#include "shell/ProgramContext.h"
#include "tender/TenderGenerator.h"
#include "tender/TenderMessages.h"
#include "tender/TenderText.h"
#include "texts/Texts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Product caption and model name stand out in the maker's blue.
const QColor kProductBlue(0, 115, 198);
// The text keeps this distance from the editor's left and right edges.
constexpr int kTextMargin = 16;
constexpr int kHelpTopic = 50000;

QString caption(Language l, int number) {
    return RemoveChars(l.text(number), QStringLiteral("&:")) + QLatin1Char(':');
}

} // namespace

TFormTender::TFormTender(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_language(context.language), m_mail(m_language),
      m_fileName(QStringLiteral("Untitled")) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    buildToolBar();
    connect(&m_mail, &MailHandOver::finished, this, &TFormTender::mailFinished);
    connect(Editor, &QTextEdit::cursorPositionChanged, this, &TFormTender::SelectionChange);
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &TFormTender::SelectionChange);
    connect(Editor->document(), &QTextDocument::modificationChanged, this,
            &TFormTender::updateStatus);
    connect(sbSend2, &QPushButton::clicked, this, &TFormTender::sbSend2Click);
    connect(btnClose, &QPushButton::clicked, this, &TFormTender::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TFormTender::HelpClick);
    prepareEditor();
    applyTexts();
    SelectionChange();
    resize(860, 680);
}

TFormTender::~TFormTender() {
    // Closing while the mail program has the message only stops waiting for it.
    if (m_mail.isRunning())
        m_mail.abandon();
}

void TFormTender::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(2);
    const auto pair = [&](QLabel*& captionLabel, QLabel*& value) {
        captionLabel = new QLabel(this);
        value = new QLabel(this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        header->addWidget(captionLabel);
        header->addSpacing(2);
        header->addWidget(value);
        header->addSpacing(24);
    };
    pair(lbProductCapt, lbProduct);
    pair(lbCapt111, lbRefrigerant);
    pair(lbCapt112, lbNet);
    header->addStretch(1);
    for (QLabel* label : {lbProductCapt, lbProduct}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kProductBlue);
        label->setPalette(palette);
    }
    layout->addLayout(header);

    ToolBar = new QToolBar(this);
    ToolBar->setIconSize(QSize(20, 20));
    layout->addWidget(ToolBar);

    Editor = new QTextEdit(this);
    Editor->setAcceptRichText(true);
    Editor->setTabChangesFocus(false);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setLineWrapMode(QTextEdit::WidgetWidth);
    layout->addWidget(Editor, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    StatusPosition = new QLabel(status);
    StatusPosition->setMinimumWidth(150);
    StatusModified = new QLabel(status);
    StatusModified->setMinimumWidth(70);
    StatusMail = new QLabel(status);
    StatusMail->setMinimumWidth(50);
    status->addWidget(StatusPosition);
    status->addWidget(StatusModified);
    status->addWidget(StatusMail, 1);
    layout->addWidget(status);

    auto* bottom = new QHBoxLayout;
    sbSend2 = new QPushButton(this);
    sbSend2->setAutoDefault(false);
    btnHelp = new QPushButton(this);
    btnHelp->setAutoDefault(false);
    btnClose = new QPushButton(this);
    btnClose->setAutoDefault(false);
    bottom->addWidget(sbSend2);
    bottom->addStretch(1);
    bottom->addWidget(btnHelp);
    bottom->addWidget(btnClose);
    layout->addLayout(bottom);
}

void TFormTender::prepareEditor() {
    QTextDocument* document = Editor->document();
    document->setDocumentMargin(kTextMargin);
    QFont font(TenderText::fontFamily());
    font.setPointSize(TenderText::kFontPoints);
    document->setDefaultFont(font);
}

void TFormTender::applyTexts() {
    const Language l = m_language;
    btnClose->setText(l.text(TextId::MenuClose));
    btnHelp->setText(l.text(TextId::DialogHelp));
    sbSend2->setText(l.text(TextId::Send));
    lbCapt111->setText(caption(l, TextId::Refrigerant));
    lbCapt112->setText(caption(l, TextId::ElectricalSupply));
    lbProductCapt->setText(caption(l, m_model.traits().ProductText));
    lbProduct->setText(m_model.ModelName);
    lbNet->setText(m_model.Supply);
    lbRefrigerant->setText(m_model.Refrigerant);
    updateCaption();
}

void TFormTender::SetModel(const TenderModel& model) {
    m_model = model;
    applyTexts();
}

void TFormTender::SetOpener(const SelectionSnapshot& snapshot) {
    m_opener = snapshot;
}

bool TFormTender::Generate() {
    if (m_generated)
        return m_model.complete();
    m_generated = true;
    applyTexts();
    if (!m_model.complete())
        return false;

    QString templateError;
    const TenderSource source = MakeTenderSource(
        m_model, m_opener, m_context.paths, m_context.descriptionTexts, m_context.commentTexts,
        m_language, m_opener ? m_opener->Separator : m_context.decimalSeparator, templateError);
    if (!templateError.isEmpty() && m_context.messages)
        m_context.messages->error(QStringLiteral("IO-") +
                                  TenderMessages::templateNotRead(m_language, templateError));
    GenerateTender(source, *Editor->document());
    prepareEditor();
    Editor->moveCursor(QTextCursor::Start);
    Editor->document()->setModified(false);
    updateStatus();
    return true;
}

void TFormTender::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_generated && !Generate())
        QMetaObject::invokeMethod(this, &TFormTender::reject, Qt::QueuedConnection);
}

void TFormTender::updateCaption() {
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(m_fileName).fileName(),
                                                 m_language.text(TextId::InvitationForTenders)));
}

void TFormTender::updateStatus() {
    const QTextCursor cursor = Editor->textCursor();
    StatusPosition->setText(QString::asprintf("Line: %3d   Col: %3d", cursor.blockNumber() + 1,
                                              cursor.positionInBlock() + 1));
    StatusModified->setText(Editor->document()->isModified() ? QStringLiteral("Modified")
                                                             : QString());
}

void TFormTender::HelpClick() {
    if (m_context.help)
        m_context.help->showTopic(kHelpTopic);
}

void TFormTender::reject() {
    if (Editor->document()->isModified() && m_context.messages) {
        const MessageService::Answer answer = m_context.messages->askSaveChanges(
            TenderMessages::saveChanges(m_language, QFileInfo(m_fileName).fileName()));
        if (answer == MessageService::Answer::Cancel ||
            (answer == MessageService::Answer::Save && !FileSave()))
            return;
    }
    if (m_mail.isRunning())
        m_mail.abandon();
    setWaiting(false);
    QDialog::reject();
}
