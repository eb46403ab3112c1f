#pragma once

#include "printing/PrintDialogData.h"
#include "shell/DialogRunner.h"
#include "texts/Language.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class HelpSystem;
class MessageService;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TFormCustomer;
class TSimplePrint;

// The print selection dialog, shown before every printout: which sections to print, the name,
// company and comment of the sender lines, and optionally a customer of the customer register
// for the customer block. The register is kept by a hidden customer window, which the "new"
// button shows to add or change customers.
class TPrintDataDlg : public QDialog {
    Q_OBJECT
public:
    // Who opens the dialog: a selection window prints only the design data; the data sheet
    // offers every section but the design data.
    enum Caller { CallerNotSet = 0, CallerSelection = 1, CallerDataSheet = 2 };
    // `programFolder` holds the customer register; name and company start from the personal
    // data of `settingsFile`. `help` may be null (no help then).
    TPrintDataDlg(const QString& programFolder, const QString& settingsFile,
                  MessageService& messages, Language language, HelpSystem* help = nullptr,
                  QWidget* parent = nullptr);
    ~TPrintDataDlg() override;

    int CallerKind() const { return m_callerKind; }
    // Enables and checks the section boxes for the caller.
    void SetCallerKind(int kind);

    // Valid after OK.
    bool AddCustomer() const { return m_data.addCustomer; }
    const QStringList& CustomerCaptions() const { return m_data.customerCaptions; }
    const QStringList& CustomerValues() const { return m_data.customerValues; }
    const PrintHeaderData& PrintHeader() const { return m_data.sender; }
    // Everything a printout takes from the dialog; valid after OK.
    const PrintDialogData& Data() const { return m_data; }
    // The customer block on a print object (none unless a customer was chosen).
    void ApplyCustomerBlock(TSimplePrint& print) const;

    // Runs the customer window of the "new" button; null: QDialog::exec(). Tests drive the
    // dialog through it.
    void SetDialogRunner(DialogRunner runDialog) { m_runDialog = std::move(runDialog); }
    TFormCustomer& CustomerWindow() { return *m_register; }

    // The section boxes 300 (all) to 308 (performance curves).
    QList<QCheckBox*> SectionBoxes() const;
    QCheckBox* SectionBox(int number) const;

    QWidget* Panel1 = nullptr;
    QLabel* lbCapt240 = nullptr;
    QLabel* lbCapt241 = nullptr;
    QLabel* lbCapt284 = nullptr;
    QLineEdit* ed240 = nullptr; // name
    QLineEdit* ed241 = nullptr; // company
    QLineEdit* ed284 = nullptr; // comment
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* cbox300 = nullptr; // all
    QCheckBox* cbox301 = nullptr; // design data
    QCheckBox* cbox302 = nullptr; // performance data
    QCheckBox* cbox303 = nullptr; // operating limits
    QCheckBox* cbox304 = nullptr; // dimensions
    QCheckBox* cbox305 = nullptr; // technical data
    QCheckBox* cbox306 = nullptr; // accessories
    QCheckBox* cbox307 = nullptr; // notes
    QCheckBox* cbox308 = nullptr; // performance curves
    QCheckBox* cboxCustomer = nullptr;
    QComboBox* cbCustSelect = nullptr;
    QPushButton* btnNewCustomer = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

public slots:
    void FormActivate();
    void cbox300Click();
    // Shared by every section box but "all".
    void cbox301Click();
    void cboxCustomerClick();
    void btnNewCustomerClick();
    void OKBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillCustomerList(int select);
    void updateOkButton();

    Language m_language;
    HelpSystem* m_help;
    TFormCustomer* m_register = nullptr;
    DialogRunner m_runDialog;
    int m_callerKind = CallerNotSet;
    bool m_activated = false;
    PrintDialogData m_data;
};
