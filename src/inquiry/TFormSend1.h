#pragma once

#include "inquiry/FreeMessage.h"
#include "inquiry/MailHandOver.h"
#include "texts/Language.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ProgramContext;

// The message window: a free message to the maker's office, sent through the user's mail
// program, with the sender's personal data, which the window also keeps in [PersData] of the
// settings file. It closes once the mail program has taken the message; after a failure it
// stays open with everything typed.
class TFormSend1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSend1(ProgramContext& context, QWidget* parent = nullptr);

    // The settings file cannot be written: personal data cannot be saved.
    bool ReadOnly() const { return m_readOnly; }
    const FreeMessage::Recipient& Recipient() const { return m_recipient; }
    // The sender as the fields show it.
    PersonalData Sender() const;
    // True while the window waits for the mail program.
    bool Waiting() const { return m_mail.isRunning(); }
    MailHandOver& MailTransport() { return m_mail; }

    QLabel* lbCapt273 = nullptr; // recipient caption
    QLabel* lbAddressee = nullptr;
    QLabel* lbCapt274 = nullptr; // subject caption
    QLineEdit* edSubject = nullptr;
    QGroupBox* gbSender = nullptr;
    QLabel* lbCapt271 = nullptr; // sender heading
    QLabel* lbCapt240 = nullptr;
    QLabel* lbCapt241 = nullptr;
    QLabel* lbCapt243 = nullptr;
    QLabel* lbCapt244 = nullptr;
    QLabel* lbCapt245 = nullptr;
    QLabel* lbCapt246 = nullptr;
    QLineEdit* Edit1 = nullptr;      // name
    QLineEdit* Edit2 = nullptr;      // company
    QPlainTextEdit* Memo1 = nullptr; // postal address
    QLineEdit* Edit3 = nullptr;      // phone
    QLineEdit* Edit4 = nullptr;      // fax
    QLineEdit* Edit5 = nullptr;      // e-mail
    QPushButton* btnSave = nullptr;
    QLabel* lbMessage = nullptr;
    QPlainTextEdit* moMessage = nullptr;
    QLabel* lbStatus = nullptr;
    QPushButton* sbSend1 = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    // A sender field changed: Send needs name, company and phone; Save a writable file.
    void EditChange();
    void btnSaveClick();
    void sbSend1Click();
    void reject() override;

private:
    void buildControls();
    void applyTexts();
    void fillSender();
    void updateSendButton();
    void mailFinished(const MailResult& result);
    void setWaiting(bool waiting);

    ProgramContext& m_context;
    Language m_language;
    MailHandOver m_mail;
    FreeMessage::Recipient m_recipient;
    bool m_readOnly = false;
};
