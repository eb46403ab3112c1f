#pragma once

#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"
#include "shell/SelectionWindow.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class CompoundSetPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QGridLayout;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class RadioGroup;
class SpinButton;
class TImageGrid;
struct ProgramContext;

// The selection window of the separating hood compressors: the user's refrigerant, supply and
// design conditions on the left, every model's performance side by side on the right. The rules
// live in SelectionEngine; the window owns the controls, hands their texts to the engine and
// writes its results back.
class TFormTHV : public QWidget, public SelectionWindow {
    Q_OBJECT

public:
    explicit TFormTHV(ProgramContext& context, QWidget* parent = nullptr);
    ~TFormTHV() override;

    // SelectionWindow
    QWidget* widget() override { return this; }
    int family() const override { return 1; }
    void SetTitle(const QString& title, int windowNumber) override;
    void RefreshTitle() override;
    void ApplyTexts() override;
    void ApplyUnits(TUserParams& newUnits, TUserParams& oldUnits) override;
    void RefreshCompoundPanel() override;
    void sbPrintClick() override;
    void sbHelpClick() override;
    TCustomerSettings& Project() override;
    void SetProject(std::unique_ptr<TCustomerSettings> project) override;
    void StoreProject() override;
    void RestoreProject() override;
    void Calculate() override;
    void ToggleInputLock() override;
    QString ProjectFileName() const override { return m_projectFileName; }
    void SetProjectFileName(const QString& fileName) override { m_projectFileName = fileName; }
    QString BaseTitle() const override { return m_baseTitle; }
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
    CompoundSetPanel* VPanel;
    QPlainTextEdit* moMessage;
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
    void sbCloseClick();
    void sbEnableInputClick() { ToggleInputLock(); }
    void seVNumberChange();
    // Opens the data sheet of the chosen model.
    void sbDataClick();

private:
    // A numbered text in the program's language, and the same as a plain caption (without "&"
    // and ":"), as labels, group titles and messages reuse it.
    QString text(int number) const;
    QString plain(int number) const;

    // Layout and controls (TFormTHVLayout.cpp).
    void createControls();
    QWidget* createCommandColumn();
    QWidget* createInputColumn();
    QWidget* createResultColumn();
    void connectControls();
    void addSpin(SpinButton* spin, QLineEdit* edit);
    void fitInputColumn();

    // Reactions to input (TFormTHVInputs.cpp).
    void recalculate();
    void updateFrequencyControls();
    int ValidateAndEnable();
    void writeEdit(QLineEdit* edit, const QString& text);
    void buildSupplyList();
    void fillRefrigerantList();
    void refrigerantChange(bool loadFollows);

    // Result display (TFormTHVResult.cpp).
    void LoadModels();
    void ShowSelection(bool scrolling = false);
    void showTable();
    void showValidation(const ValidationResult& result);
    void showSelectionLabels();
    void showNotes();
    void setMessageLines(const QStringList& lines);
    void updateCommandButtons();
    void updateImageButtons();
    // The data button (TFormTHVData.cpp).
    void updateDataButton();
    void convertEdit(QLineEdit* edit, TUserParams& newUnits, TUserParams& oldUnits, int parameter,
                     int precision);

    ProgramContext& m_context;
    SelectionEngine m_engine;
    int m_windowNumber = 0;
    QString m_title;
    QString m_baseTitle;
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
    bool m_inputLocked = false;
    // The message box shows the notes of a result (not the messages of a failed validation).
    bool m_notesShown = false;
    QGridLayout* m_selectionLabels = nullptr;
    QWidget* m_inputColumn = nullptr;
    QScrollArea* m_inputScroll = nullptr;
};
