#include "inquiry/TFormSend1.h"

#include "inquiry/MailAddress.h"
#include "inquiry/MailMessages.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "shell/ProgramContext.h"
#include "texts/FileChecks.h"
#include "texts/Messages.h"
#include "texts/Texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A memo as tall as `lines` lines of its font.
void setMemoLines(QPlainTextEdit* memo, int lines) {
    const int frame = 2 * memo->frameWidth();
    const int margins = static_cast<int>(2 * memo->document()->documentMargin());
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + frame + margins);
}

// Required fields have red captions (greyed like the others while the window waits).
void markRequired(QLabel* label) {
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

} // namespace

TFormSend1::TFormSend1(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_language(context.language), m_mail(context.language) {
    m_readOnly = !IsFileWritable(m_context.paths.settingsFile);
    buildControls();
    applyTexts();
    const IniFile settings(m_context.paths.settingsFile);
    m_recipient = FreeMessage::recipient(settings, m_context.maker.name);
    lbAddressee->setText(m_recipient.name);
    lbAddressee->setToolTip(MailAddress::withoutTransportPrefix(m_recipient.address));
    fillSender();
    EditChange();
    connect(&m_mail, &MailHandOver::finished, this, &TFormSend1::mailFinished);
    (sbSend1->isEnabled() ? edSubject : Edit1)->setFocus();
}

void TFormSend1::buildControls() {
    lbCapt273 = new QLabel(this);
    lbAddressee = new QLabel(this);
    lbAddressee->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbCapt274 = new QLabel(this);
    edSubject = new QLineEdit(this);
    lbCapt274->setBuddy(edSubject);

    lbCapt271 = new QLabel(this);
    QFont bold = lbCapt271->font();
    bold.setBold(true);
    lbCapt271->setFont(bold);
    gbSender = new QGroupBox(this);
    for (QLineEdit** edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5})
        *edit = new QLineEdit(gbSender);
    Memo1 = new QPlainTextEdit(gbSender);
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    setMemoLines(Memo1, 3);
    lbCapt240 = new QLabel(gbSender);
    lbCapt241 = new QLabel(gbSender);
    lbCapt243 = new QLabel(gbSender);
    lbCapt244 = new QLabel(gbSender);
    lbCapt245 = new QLabel(gbSender);
    lbCapt246 = new QLabel(gbSender);
    const std::pair<QLabel*, QWidget*> buddies[] = {{lbCapt240, Edit1}, {lbCapt241, Edit2},
                                                    {lbCapt243, Edit3}, {lbCapt244, Edit4},
                                                    {lbCapt245, Edit5}, {lbCapt246, Memo1}};
    for (const auto& [label, field] : buddies)
        label->setBuddy(field);
    for (QLabel* label : {lbCapt240, lbCapt241, lbCapt243})
        markRequired(label);
    // Wide enough for a name, a company, a street, a phone number and an address as typed.
    const int average = fontMetrics().averageCharWidth();
    for (QWidget* field :
         {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Memo1)})
        field->setMinimumWidth(28 * average);
    for (QLineEdit* field : {Edit3, Edit4, Edit5})
        field->setMinimumWidth(20 * average);
    btnSave = new QPushButton(gbSender);
    btnSave->setAutoDefault(false);

    auto* sender = new QGridLayout(gbSender);
    sender->addWidget(lbCapt240, 0, 0);
    sender->addWidget(Edit1, 0, 1);
    sender->addWidget(lbCapt241, 1, 0);
    sender->addWidget(Edit2, 1, 1);
    sender->addWidget(lbCapt246, 2, 0, Qt::AlignTop);
    sender->addWidget(Memo1, 2, 1, 2, 1);
    sender->addWidget(lbCapt243, 0, 3);
    sender->addWidget(Edit3, 0, 4);
    sender->addWidget(lbCapt244, 1, 3);
    sender->addWidget(Edit4, 1, 4);
    sender->addWidget(lbCapt245, 2, 3, Qt::AlignTop);
    sender->addWidget(Edit5, 2, 4, Qt::AlignTop);
    sender->addWidget(btnSave, 3, 4, Qt::AlignRight | Qt::AlignBottom);
    sender->setColumnStretch(1, 3);
    sender->setColumnStretch(4, 2);
    sender->setColumnMinimumWidth(2, 12);

    lbMessage = new QLabel(this);
    QFont messageFont = lbMessage->font();
    messageFont.setBold(true);
    lbMessage->setFont(messageFont);
    moMessage = new QPlainTextEdit(this);
    moMessage->setTabChangesFocus(true);
    lbMessage->setBuddy(moMessage);
    lbStatus = new QLabel(this);
    lbStatus->setWordWrap(true);
    lbStatus->hide();
    sbSend1 = new QPushButton(this);
    sbSend1->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setAutoDefault(false);

    auto* head = new QGridLayout;
    head->addWidget(lbCapt273, 0, 0);
    head->addWidget(lbAddressee, 0, 1);
    head->addWidget(lbCapt274, 1, 0);
    head->addWidget(edSubject, 1, 1);
    head->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lbStatus, 1);
    buttons->addStretch();
    buttons->addWidget(sbSend1);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addSpacing(6);
    layout->addWidget(lbCapt271);
    layout->addWidget(gbSender);
    layout->addSpacing(6);
    layout->addWidget(lbMessage);
    layout->addWidget(moMessage, 1);
    layout->addLayout(buttons);

    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5})
        connect(edit, &QLineEdit::textChanged, this, &TFormSend1::EditChange);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFormSend1::EditChange);
    connect(btnSave, &QPushButton::clicked, this, &TFormSend1::btnSaveClick);
    connect(sbSend1, &QPushButton::clicked, this, &TFormSend1::sbSend1Click);
    connect(btnCancel, &QPushButton::clicked, this, &TFormSend1::reject);
    resize(680, 600);
}

void TFormSend1::applyTexts() {
    const Language l = m_language;
    setWindowTitle(RemoveChars(l.text(TextId::Message), QStringLiteral("&:")));
    const auto withColon = [l](int number) {
        return RemoveChars(l.text(number), QStringLiteral(":")) + QLatin1Char(':');
    };
    lbCapt271->setText(withColon(TextId::Sender));
    lbCapt273->setText(withColon(TextId::Recipient));
    lbCapt274->setText(withColon(TextId::Subject));
    lbCapt240->setText(l.text(TextId::Name));
    lbCapt241->setText(l.text(TextId::Company));
    lbCapt243->setText(l.text(TextId::Phone));
    lbCapt244->setText(l.text(TextId::Fax));
    lbCapt245->setText(l.text(TextId::EMail));
    // The other captions end in ":"; the postal address text has none of its own.
    lbCapt246->setText(withColon(TextId::PostalAddress));
    lbMessage->setText(l.text(TextId::Message));
    btnSave->setText(l.text(TextId::MenuSave));
    sbSend1->setText(l.text(TextId::Send));
    btnCancel->setText(l.text(TextId::Cancel));
}

void TFormSend1::fillSender() {
    const PersonalData data = PersonalData::read(IniFile(m_context.paths.settingsFile));
    Edit1->setText(data.name);
    Edit2->setText(data.company);
    Memo1->setPlainText(data.postLines.join(QLatin1Char('\n')));
    Edit3->setText(data.phone);
    Edit4->setText(data.fax);
    Edit5->setText(data.email);
}

PersonalData TFormSend1::Sender() const {
    PersonalData data;
    data.name = Edit1->text();
    data.company = Edit2->text();
    data.postLines = PersonalData::addressLines(Memo1->toPlainText());
    data.phone = Edit3->text();
    data.fax = Edit4->text();
    data.email = Edit5->text();
    return data;
}

void TFormSend1::EditChange() {
    updateSendButton();
    btnSave->setEnabled(!m_readOnly);
}

void TFormSend1::updateSendButton() {
    const bool complete = !Edit1->text().trimmed().isEmpty() &&
                          !Edit2->text().trimmed().isEmpty() && !Edit3->text().trimmed().isEmpty();
    sbSend1->setEnabled(complete && !Waiting());
}

void TFormSend1::btnSaveClick() {
    if (m_readOnly)
        return;
    IniFile settings(m_context.paths.settingsFile);
    // The delivery address and any other key this window does not show stay as they are.
    if (!Sender().write(settings, PersonalData::Scope::WithoutDelivery)) {
        m_context.messages->error(QStringLiteral("IO-") +
                                  BuildMessage(m_language, 0, {settings.errorString()}));
        return;
    }
    btnSave->setEnabled(false);
}

void TFormSend1::sbSend1Click() {
    if (!sbSend1->isEnabled() || Waiting())
        return;
    // Every line of the message, empty ones included; a final line break starts none.
    const QStringList lines = PersonalData::addressLines(moMessage->toPlainText());
    const QString body = FreeMessage::body(m_language, Sender(), lines);
    if (!m_mail.SendMail(FreeMessage::message(m_recipient, edSubject->text(), body)))
        return;
    setWaiting(true);
}

void TFormSend1::mailFinished(const MailResult& result) {
    setWaiting(false);
    if (result.handedOver()) {
        accept();
        return;
    }
    QString text = m_language.text(TextId::ErrorOrUserTermination);
    if (!result.detail.isEmpty())
        text += kMessageLineBreak + result.detail;
    m_context.messages->information(text);
}

void TFormSend1::setWaiting(bool waiting) {
    // The fields stay as they are while the mail program has the message; what is typed after
    // a failure is sent the next time.
    for (QWidget* field : {static_cast<QWidget*>(edSubject), static_cast<QWidget*>(gbSender),
                           static_cast<QWidget*>(moMessage)})
        field->setEnabled(!waiting);
    lbStatus->setText(waiting ? MailMessages::waiting(m_language) : QString());
    lbStatus->setVisible(waiting);
    setCursor(waiting ? Qt::BusyCursor : Qt::ArrowCursor);
    updateSendButton();
}

void TFormSend1::reject() {
    // Closing while the mail program is open only stops waiting for it.
    if (Waiting())
        m_mail.abandon();
    QDialog::reject();
}
