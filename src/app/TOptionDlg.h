#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TUserParams;
struct ProgramContext;

// The options dialog: the user's personal data ([PersData]), the units of measure (SI, imperial
// or a choice per quantity, [Units]), the program switches and the maker's contact data.
class TOptionDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOptionDlg(ProgramContext& context, QWidget* parent = nullptr);
    ~TOptionDlg() override;

    // Only the personal data page, with a note why it is asked for: the prompt at the first
    // start without personal data.
    void setPromptMode(bool prompt);
    bool promptMode() const { return m_promptMode; }

    // 0 SI, 1 imperial, 2 user-defined: which set the unit boxes show.
    int MatchingUnitSet() const;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QLineEdit* Edit1 = nullptr;      // name
    QLineEdit* Edit2 = nullptr;      // company
    QLineEdit* Edit3 = nullptr;      // telephone
    QLineEdit* Edit4 = nullptr;      // fax
    QLineEdit* Edit5 = nullptr;      // e-mail
    QPlainTextEdit* Memo1 = nullptr; // postal address
    QPlainTextEdit* Memo2 = nullptr; // delivery address
    std::array<QLabel*, 8> lbCapt{}; // lbCapt240 .. lbCapt247
    QGroupBox* rgUniBase = nullptr;
    QButtonGroup* rgUniBaseButtons = nullptr;
    // Unit label and box of parameter k (index k); none for the current (11).
    std::array<QLabel*, 15> lbUniCapt{};
    std::array<QComboBox*, 15> cbUni{};
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* cbAutoCalc = nullptr;
    QCheckBox* cbSaveForm = nullptr;
    QCheckBox* cbAutoInquiry = nullptr;
    QCheckBox* cbCompoundComp = nullptr;
    QLineEdit* edFName = nullptr;
    QLineEdit* edFAd1 = nullptr;
    QLineEdit* edFAd2 = nullptr;
    QLineEdit* edFPhone = nullptr;
    QLineEdit* edFFax = nullptr;
    QLineEdit* edFEMail = nullptr;
    std::array<QLabel*, 4> lbF{}; // lbF242 .. lbF245
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    TUserParams* UserUnits = nullptr;
    std::unique_ptr<TUserParams> SIUnits;
    std::unique_ptr<TUserParams> ImperialUnits;
    bool PersonalDataChanged = false;
    bool UnitsChanged = false;
    bool BaseClickActive = true;
    bool Activated = false;

public slots:
    // Labels and fills the dialog from the program's state, once per showing.
    void FormActivate();
    // The dialog became active: the first time it is filled; later (back from the help window,
    // a message box or another program) what the user has typed so far stays.
    void windowActivated();
    // Writes what changed and applies it to the run; false (after an error box) when the
    // settings file could not be written, and then nothing has changed.
    bool OKBtnClick();
    void HelpBtnClick();
    void Edit1Change();
    void cbUni8Click();
    void rgUniBaseClick();
    void edFNameChange();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createPersonalPage();
    QWidget* createUnitsPage();
    QWidget* createGeneralPage();
    void ApplyTexts();
    void setBaseItem(int item);
    void fillPersonalData();

    ProgramContext& m_context;
    bool m_promptMode = false;
    bool m_promptShown = false;
};
