#pragma once

#include "texts/Language.h"

#include "project/CustomerRecord.h"
#include "project/CustomerRegister.h"

#include <QDialog>
#include <QStringList>

class MessageService;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The customer register's keeper and its editing dialog. It loads the register file when it is
// created and writes the whole register back after every change. Its owners (the inquiry and
// the print selection) fill their customer boxes from its name list, preselect an entry in
// cbCustomer before showing it from their "new" button, and after OK read the current record
// through the caption and value lists.
class TFormCustomer : public QDialog {
    Q_OBJECT
public:
    // `registerFile`: the register in the program folder (CustomerRegister::fileIn); nothing is
    // saved while `settingsFile` is write-protected.
    TFormCustomer(const QString& registerFile, const QString& settingsFile,
                  MessageService& messages, Language language, QWidget* parent = nullptr);

    const QList<CustomerRecord>& Entries() const { return m_register.entries(); }
    QStringList NameList() const;
    // The record built from the fields by the last Save or OK.
    const CustomerRecord& CurrentRecord() const { return m_current; }
    // The heading and the eight field captions, padded to one length; and the values that
    // belong to them (" " and the fields of the record last formatted).
    const QStringList& CaptionList() const { return m_captionList; }
    const QStringList& ValueList() const { return m_valueList; }
    bool ReadOnly() const { return m_readOnly; }

    // Fills the value list from a record.
    void FormatCustomer(const CustomerRecord& record);

    QLabel* lbCustomer = nullptr; // the heading
    QComboBox* cbCustomer = nullptr;
    QLineEdit* edCustomer = nullptr; // the name of a new customer
    QLineEdit* edCustomer2 = nullptr;
    QLineEdit* edAddr1 = nullptr;
    QLineEdit* edAddr2 = nullptr;
    QLineEdit* edAddr3 = nullptr;
    QLineEdit* edCustomer3 = nullptr;
    QLineEdit* edCustomer4 = nullptr;
    QLineEdit* edCustomer5 = nullptr;
    QLabel* lbName = nullptr;
    QLabel* lbCompany = nullptr;
    QLabel* lbAddress = nullptr;
    QLabel* lbPhone = nullptr;
    QLabel* lbFax = nullptr;
    QLabel* lbEMail = nullptr;
    QPushButton* btnNewCustomer = nullptr;
    QPushButton* sBSave = nullptr;
    QPushButton* btnErase = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void FormActivate();
    void cbCustomerChange();
    void EditChange();
    void btnNewCustomerClick();
    void sBSaveClick();
    void btnOKClick();
    void btnEraseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QLineEdit*> fieldEdits() const;
    // The field edits and the name field of a new customer.
    QList<QLineEdit*> allEdits() const;
    bool choosingExisting() const;
    QString currentName() const;
    void clearFields();
    void rebuildNameList();
    void Build();
    // Applies one change to the register on disk (CustomerRegister::update); a failure is shown.
    bool writeRegister(const std::function<void(CustomerRegister&)>& change);

    CustomerRegister m_register;
    QString m_settingsFile;
    MessageService& m_messages;
    Language m_language;
    CustomerRecord m_current;
    QStringList m_captionList;
    QStringList m_valueList;
    // False while a customer typed into edCustomer waits to be saved.
    bool m_newCustomerSaved = true;
    bool m_readOnly = false;
};
