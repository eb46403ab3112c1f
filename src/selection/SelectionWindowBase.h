#pragma once

#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"
#include "shell/SelectionWindow.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QGridLayout;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QShowEvent;
class QSplitter;
class QStatusBar;
class QToolButton;
class RadioGroup;
class SpinButton;
class TImageGrid;
struct ProgramContext;

// What sets a family's window apart before any control exists: its initial texts and the
// furniture of its message box.
struct SelectionWindowTraits {
    ProductFamily Family = ProductFamily::SeparatingHood;
    QString RequiredCapacity = QStringLiteral("10"); // edRefCap, SI
    QString Condensing = QStringLiteral("30");       // edtC, SI
    // Messages in a fixed-pitch font, and read failures of the data file in a status bar
    // under them instead of among the message lines.
    bool FixedPitchMessages = false;
    bool StatusBar = false;
    // The chosen model compared across the refrigerants that have it.
    bool Compare = false;
};

// A selection window: the user's refrigerant, supply and design conditions on the left, every
// model's performance side by side on the right. The three product families share everything
// here; their windows add their own controls and rules through the hooks below. The rules
// themselves live in SelectionEngine: the window owns the controls, hands their texts to the
// engine and writes its results back.
//
// A family's window calls FormCreate() at the end of its constructor, when the hooks answer for
// the family.
class SelectionWindowBase : public QWidget, public SelectionWindow {
    Q_OBJECT

public:
    SelectionWindowBase(ProgramContext& context, SelectionWindowTraits traits, QWidget* parent);
    ~SelectionWindowBase() override;

    // SelectionWindow
    QWidget* widget() override { return this; }
    ProductFamily family() const override { return m_traits.Family; }
    void SetTitle(const QString& title, int windowNumber) override;
    void RefreshTitle() override;
    void ApplyTexts() override;
    void ApplyUnits(TUserParams& newUnits, TUserParams& oldUnits) override;
    void RefreshCompoundPanel() override;
    QList<QStringList> ResultRows() const override;
    void sbPrintClick() override;
    void sbHelpClick() override;
    bool CanCompare() const override;
    TCustomerSettings& Project() override;
    void SetProject(std::unique_ptr<TCustomerSettings> project) override;
    void StoreProject() override;
    void RestoreProject() override;
    void Calculate() override;
    void ToggleInputLock() override;
    QString ProjectFileName() const override { return m_projectFileName; }
    void SetProjectFileName(const QString& fileName) override { m_projectFileName = fileName; }
    QString BaseTitle() const override { return m_baseTitle; }
    void SetTitleProject(const QString& fileName) override { m_titleProject = fileName; }
    QLabel* InputCaptionLabel() override { return lbInputCapt; }

    int WindowNumber() const { return m_windowNumber; }
    QString SelectedModelName() const { return m_view.SelectedModelName; }
    const QStringList& MessageLines() const { return m_messageLines; }
    const SelectionEngine& Engine() const { return m_engine; }
    // The inputs as the controls hold them.
    SelectionInputs CurrentInputs() const;
    // What the window shows, for printouts, the data sheet, the inquiry and the tender.
    SelectionSnapshot Snapshot() const;

    // Left: commands and product picture.
    QPushButton* sbCalculate;
    QPushButton* sbData;
    QPushButton* sbQuery;
    QPushButton* sbTender;
    QPushButton* sbCompare;
    QPushButton* sbPrint;
    QPushButton* sbSaveFile;
    QPushButton* sbExport;
    QPushButton* sbClose;
    QToolButton* imProduct;
    // Middle: inputs.
    QLabel* lbInputCapt;
    QPushButton* sbEnableInput;
    QLabel* lbRefrigerantCapt;
    QComboBox* cbRefrigerant;
    RadioGroup* rgSelect;
    QLineEdit* edRefCap;
    QLabel* lbRefCapUnit;
    QComboBox* cbCompressor;
    QLabel* lbNetCapt;
    QComboBox* cbNet;
    QLabel* lbFrequencyCapt;
    QLineEdit* edFrequency;
    SpinButton* setFrequency;
    QLabel* lbFrequencyUnit;
    QCheckBox* chbFrequency;
    QLabel* lbt0Capt;
    QLineEdit* edt0;
    SpinButton* set0;
    QLabel* lbt0Unit;
    RadioGroup* rgtV1Select;
    QLineEdit* edtV1;
    SpinButton* setV1;
    QLabel* lbtV1Unit;
    QLabel* lbDt0Capt;
    QLineEdit* edDt0;
    SpinButton* seDt0;
    QLabel* lbDt0Unit;
    QLabel* lbDt0ProcCapt;
    QLabel* lbDt0Proc;
    QLabel* lbDt0ProcUnit;
    QLabel* lbtCCapt;
    QLineEdit* edtC;
    SpinButton* setC;
    QLabel* lbtCUnit;
    RadioGroup* rgtEx1Select;
    QLineEdit* edtEx1;
    SpinButton* setEx1;
    QLabel* lbtEx1Unit;
    // Right: result.
    QLabel* lbResultCapt;
    QToolButton* btnImageMinus;
    QToolButton* btnImagePlus;
    SpinButton* UpDown1;
    TImageGrid* grid;
    QLabel* lbSelectCap;
    QLabel* lbSelectVal;
    QLabel* lbDevCap;
    QLabel* lbDevVal;
    QLabel* lbNetCapt2;
    QLabel* lbNet;
    QLabel* lbLimitCheck;
    QLabel* lbtoCheck;
    QLabel* lbtcCheck;
    QPlainTextEdit* moMessage;
    // Read failures of the data file (families whose traits ask for it), else null.
    QStatusBar* StatusBar1 = nullptr;
    QSplitter* splitter;
    QSplitter* resultSplitter;

public slots:
    void cbRefrigerantChange();
    void cbNetChange();
    void rgSelectClick();
    void rgtV1SelectClick();
    void rgtEx1SelectClick();
    void chbFrequencyClick();
    void cbCompressorChange();
    void edRefCapChange();
    // A temperature or frequency edit changed by the user.
    void InputChange();
    void UpDown1Click();
    void btnImagePlusClick();
    void btnImageMinusClick();
    void sbCalculateClick() { Calculate(); }
    // Return in an input field: the Calculate button, when the fields do not calculate by
    // themselves (automatic calculation off).
    void ReturnInInput();
    void sbCloseClick();
    void sbEnableInputClick() { ToggleInputLock(); }
    // Opens the data sheet of the chosen model.
    void sbDataClick();
    // The inquiry and the tender text of the selection.
    void sbQueryClick();
    void sbTenderClick();
    // The chosen model at the window's conditions for every refrigerant that has it.
    void sbCompareClick() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The creation of the window: controls, texts, units, the first load and calculation.
    void FormCreate();

    // Hooks of the families. Controls a family adds below the supply and frequency inputs.
    virtual void addFamilyInputs(QWidget* /*column*/, QGridLayout* /*grid*/, int& /*row*/) {}
    // A panel under the selection labels of the result (the compound set).
    virtual QWidget* createResultPanel(QWidget* /*area*/) { return nullptr; }
    // Captions of the family's own controls, in the current language.
    virtual void applyFamilyTexts() {}
    // The inputs ToggleInputLock locks besides the shared ones.
    virtual QList<QWidget*> familyInputs() const { return {}; }
    // Which frequency controls show and take input for the chosen supply.
    virtual void updateFrequencyControls();
    // Text of the selection by model ("Verdichtertyp").
    virtual QString modelModeText() const;
    // Text number of the condensing (or cooling medium inlet) temperature's caption.
    virtual int condensingCaptionText() const { return TextId::CondensingTemperature; }
    // A change of the selection mode reloads the models and recalculates.
    virtual bool reloadsOnModeChange() const { return true; }
    // What the next load asks for.
    virtual int coolingMedium() const { return 0; }
    virtual bool economiser() const { return false; }
    // Set what a project kept, without a reload (the restore reloads once itself).
    virtual void setCoolingMedium(int /*medium*/) {}
    virtual void setEconomiser(bool /*on*/) {}
    virtual int compoundCount() const { return 2; }
    // Shows the compound set the engine worked out (families that offer one).
    virtual void showCompound(const CompoundView& /*view*/) {}

    // A numbered text in the program's language, and the same as a plain caption (without "&"
    // and ":"), as labels, group titles and messages reuse it.
    QString text(int number) const;
    QString plain(int number) const;

    // The models of the refrigerant and supply, reloaded with what the hooks ask for; the
    // selection starts afresh.
    void refrigerantChange(bool loadFollows);
    // Calculate when automatic calculation is on, else choose from the results there are.
    void recalculate();
    void writeEdit(QLineEdit* edit, const QString& text);
    void ShowSelection(bool scrolling = false);
    void updateImageButtons();

    ProgramContext& m_context;
    const SelectionWindowTraits m_traits;
    SelectionEngine m_engine;
    bool m_inputLocked = false;

private:
    // Layout and controls (SelectionWindowBaseLayout.cpp).
    void createControls();
    QWidget* createCommandColumn();
    QWidget* createInputColumn();
    QWidget* createResultColumn();
    void connectControls();
    void addSpin(SpinButton* spin, QLineEdit* edit);
    void fitInputColumn();
    // Tool tips that explain the technical terms of the inputs (SelectionWindowBaseInputs.cpp).
    void applyTermTips();
    // Tab goes through the inputs as they stand, top to bottom; the radio buttons, made when
    // the captions are first set, would otherwise come last.
    void orderTabs();
    // Shares the width among the columns (ColumnShare.h); `always` also overrides a share the
    // user dragged.
    void shareWidth(bool always);
    // Cuts the result table's labels short as far as the result's share of the width needs.
    void fitLabelColumn();
    int resultMargins() const;

    // Reactions to input (SelectionWindowBaseInputs.cpp).
    // Validates the inputs, shows the messages and enables Calculate; true when they are valid.
    bool ValidateAndEnable();
    void buildSupplyList();
    void fillRefrigerantList();

    // Result display (SelectionWindowBaseResult.cpp).
    void LoadModels();
    void showTable();
    void showValidation(const ValidationResult& result);
    void showSelectionLabels();
    void showColumns();
    void showNotes();
    void setMessageLines(const QStringList& lines);
    void showReadFailure(const LoadOutcome& outcome);
    void updateCommandButtons();
    void convertEdit(QLineEdit* edit, TUserParams& newUnits, TUserParams& oldUnits, int parameter,
                     int precision);

    // Commands on the chosen model (SelectionWindowCommands.cpp).
    void updateDataButton();
    void updateInquiryButtons();
    // No model for the refrigerant and supply: the inquiry is offered at once when the user
    // wants it so.
    void offerInquiryWithoutModels();

    int m_windowNumber = 0;
    QString m_title;
    QString m_baseTitle;
    QString m_titleProject;
    QStringList m_supplyList;
    QStringList m_messageLines;
    SelectionView m_view;
    CompoundView m_compound;
    std::unique_ptr<TCustomerSettings> m_project;
    QString m_projectFileName;
    int m_byTypeColumns = 3;
    int m_previousSupply = 0;
    bool m_busy = false;
    bool m_inputActive = true;
    // The message box shows the notes of a result (not the messages of a failed validation).
    bool m_notesShown = false;
    bool m_compoundShown = false;
    QGridLayout* m_selectionLabels = nullptr;
    QWidget* m_inputColumn = nullptr;
    QScrollArea* m_inputScroll = nullptr;
    QScrollArea* m_resultScroll = nullptr;
    bool m_userShare = false;
};
