#pragma once

#include "inquiry/InquiryFields.h"
#include "inquiry/InquiryLetter.h"
#include "inquiry/InquiryText.h"
#include "inquiry/MailHandOver.h"
#include "printing/LetterheadData.h"
#include "texts/Language.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class TCustomerSettings;
class TFormCustomer;
struct ProgramContext;

// The inquiry to the maker about the model of a selection window (or about a product that was
// not found): addressee, subject, product, model, pieces, design conditions and a comment, the
// sender on a second page, optionally a customer of the register. It is sent through the
// user's mail program, printed as a letter or fax form, or stored into the selection window's
// project. The fields are filled once, when the window opens: whatever the user types stays,
// also after a message box.
class TFormQuery : public QDialog {
    Q_OBJECT
public:
    // `settings`: the opening window's project settings (not owned), null when there are none;
    // `letterhead`: the printouts' letterhead.
    TFormQuery(ProgramContext& context, const InquirySource& source, TCustomerSettings* settings,
               LetterheadData letterhead, QWidget* parent = nullptr);
    ~TFormQuery() override;

    // The project file the project dialog shows and saves into.
    void SetProjectFileName(const QString& fileName) { m_projectFileName = fileName; }
    // The inquiry as the fields hold it now.
    InquiryFields Fields() const;
    PersonalData Sender() const;
    InquiryCustomer Customer() const;
    InquiryLetter Letter() const;
    const InquiryText::Recipient& Recipient() const { return m_recipient; }
    TFormCustomer& CustomerWindow() { return *m_register; }
    MailHandOver& MailTransport() { return m_mail; }
    bool Waiting() const { return m_mail.isRunning(); }
    // The sender page is showing.
    bool SenderPageShown() const;

    // Inquiry page.
    QLabel* lbCapt273 = nullptr; // addressee caption
    QLabel* lbAddressee = nullptr;
    QLabel* lbCapt274 = nullptr;
    QLineEdit* edSubject = nullptr;
    QLabel* lbCapt275 = nullptr;
    QLineEdit* edProduct = nullptr;
    QLabel* lbCapt276 = nullptr;
    QLineEdit* edModel = nullptr;
    QLabel* lbCapt277 = nullptr;
    QLineEdit* edPieces = nullptr;
    QGroupBox* gbConditions = nullptr;
    QLabel* lbCapt278 = nullptr;
    QLabel* lbCapt111 = nullptr;
    QLineEdit* ed111 = nullptr;
    QLabel* lbCapt281 = nullptr;
    QLineEdit* ed281 = nullptr;
    QLabel* lb281Unit = nullptr;
    QLabel* lbCapt279 = nullptr;
    QLineEdit* ed279 = nullptr;
    QLabel* lb279Unit = nullptr;
    QLabel* lbCapt280 = nullptr;
    QLineEdit* ed280 = nullptr;
    QLabel* lb280Unit = nullptr;
    QLabel* lbCapt282 = nullptr;
    QLineEdit* ed282 = nullptr;
    QLabel* lb282Unit = nullptr;
    QLabel* lbCapt283 = nullptr;
    QLineEdit* ed283 = nullptr;
    QLabel* lb283Unit = nullptr;
    QLabel* lbCapt112 = nullptr;
    QComboBox* cb112 = nullptr;
    QLabel* lbCapt113 = nullptr;
    QLineEdit* ed113 = nullptr;
    QLabel* lb113Unit = nullptr;
    QLabel* lbCapt284 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QCheckBox* cboxCustomer = nullptr;
    QComboBox* cbCustSelect = nullptr;
    QPushButton* btnNewCustomer = nullptr;
    QPushButton* sbSend2 = nullptr;
    QPushButton* sbPrint2 = nullptr;
    QPushButton* sbCustSave = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnHelp = nullptr;
    QLabel* lbStatus = nullptr;
    // Sender page.
    QLabel* lbCapt271 = nullptr;
    QLabel* lbCapt240 = nullptr;
    QLabel* lbCapt241 = nullptr;
    QLabel* lbCapt246 = nullptr;
    QLabel* lbCapt247 = nullptr;
    QLabel* lbCapt243 = nullptr;
    QLabel* lbCapt244 = nullptr;
    QLabel* lbCapt245 = nullptr;
    QLineEdit* Edit1 = nullptr;      // name
    QLineEdit* Edit2 = nullptr;      // company
    QPlainTextEdit* Memo1 = nullptr; // postal address
    QPlainTextEdit* Memo2 = nullptr; // delivery address
    QLineEdit* Edit3 = nullptr;      // phone
    QLineEdit* Edit4 = nullptr;      // fax
    QLineEdit* Edit5 = nullptr;      // e-mail
    QPushButton* sbSend1 = nullptr;
    QPushButton* sbPrint1 = nullptr;
    QCheckBox* cb320 = nullptr; // print as fax form
    QPushButton* CancelBtn1 = nullptr;

public slots:
    void sbSend2Click();
    void sbPrint2Click();
    void CancelBtn1Click();
    void sbSend1Click();
    void sbPrint1Click();
    void cboxCustomerClick();
    void cbCustSelectClick();
    void btnNewCustomerClick();
    void sbCustSaveClick();
    void btnHelpClick();
    void reject() override;

private:
    // TFormQueryLayout.cpp
    void buildControls();
    QWidget* buildInquiryPage();
    QWidget* buildSenderPage();
    void applyTexts();

    void fill(const InquirySource& source);
    void fillSender();
    void fillCustomers();
    void showPage(QWidget* page);
    void updateUnitLabel(QLineEdit* edit);
    void setCustomerNames(const QStringList& names, int select);
    void mailFinished(const MailResult& result);
    void setWaiting(bool waiting);

    ProgramContext& m_context;
    Language m_language;
    TCustomerSettings* m_settings;
    LetterheadData m_letterhead;
    QString m_projectFileName;
    int m_family = 1;
    InquiryText::Recipient m_recipient;
    MailHandOver m_mail;
    TFormCustomer* m_register = nullptr;
    // The entries of cbCustSelect: the register's, and the project's own customer when the
    // register does not hold it.
    QList<CustomerRecord> m_customers;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_inquiryPage = nullptr;
    QWidget* m_senderPage = nullptr;
    QWidget* m_buttonBar = nullptr;
};
