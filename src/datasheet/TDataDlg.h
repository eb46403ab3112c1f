#pragma once

#include "datasheet/DataSheetRequest.h"
#include "datasheet/DataSheetTexts.h"
#include "datasheet/PerformancePage.h"
#include "printing/LetterheadData.h"

#include <QDialog>

#include <memory>

class CurvesView;
class EnvelopeDiagramView;
class PictureScrollBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QToolButton;
class UpDown;
struct DataSheetDocument;
struct ProgramContext;

// The data sheet of one model: performance tables over ranges of temperatures, the operating
// limits diagram, the dimension sketch with its legend, technical data, accessories and notes,
// and their printout. A selection window opens it modally with a DataSheetRequest of its chosen
// model and reads conditions() back when it closes.
//
// The set-up runs when the dialog is first shown, and only then: returning from the picture
// viewer, a message box or the print dialog keeps what the user typed.
class TDataDlg : public QDialog {
    Q_OBJECT

public:
    TDataDlg(ProgramContext& context, DataSheetRequest request, QWidget* parent = nullptr);
    ~TDataDlg() override;

    // The letterhead of the printout (the program's, as the windows print it); without one the
    // printout carries only the language.
    void setLetterhead(const LetterheadData& letterhead) { m_letterhead = letterhead; }

    ProductFamily ProductKind() const { return m_page.request().Kind; }
    const PerformancePage& page() const { return m_page; }
    const DataSheetTexts& texts() const { return m_texts; }
    bool Ready() const { return m_ready; }
    bool TableFilled() const { return m_page.tableFilled(); }
    bool ConditionsChanged() const { return m_page.conditionsChanged(); }
    // The operating conditions as the selection window takes them back.
    DataSheetConditions conditions() const { return m_page.conditions(); }
    // Everything the printout reads, as the pages show it now.
    DataSheetDocument Document() const;

    // Header bar.
    QLabel* lbProductCapt;
    QLabel* lbProduct;
    QLabel* lbCapt111;
    QLabel* lbRefrigerant;
    QLabel* lbCapt112;
    QLabel* lbNet;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* TabSheet6;
    QWidget* TabCurves; // after the performance table
    // Performance data: ranges.
    QGroupBox* gbRanges;
    QLabel* lbCapt308;
    QLabel* lbCapt309;
    QLabel* lbCapt310;
    QLabel* lbCapt114;
    QLabel* lbCapt117;
    QLineEdit* edt0Start;
    QLineEdit* edt0Ende;
    QLineEdit* edt0Inc;
    QLineEdit* edtCStart;
    QLineEdit* edtCEnde;
    QLineEdit* edtCInc;
    QLabel* lbBlocks;
    QCheckBox* cbNormdat;
    // Performance data: operating conditions.
    QGroupBox* gbConditions;
    QLabel* lbCapt152;
    QLineEdit* ed152;
    QCheckBox* cb152;
    QLabel* lb152Unit;
    QLabel* lbCapt115;
    QLineEdit* ed115;
    QCheckBox* cb115;
    QLabel* lb115Unit;
    QLabel* lbCapt154;
    QLineEdit* ed154;
    QCheckBox* cb154;
    QLabel* lb154Unit;
    QLabel* lbCapt113;
    QLineEdit* ed113;
    QLabel* lb113Unit;
    // Performance data: output.
    QPushButton* CalcBtn1;
    QLabel* lbError1;
    QTableWidget* sgCapData;
    QLabel* lbOutsideLimits; // the note under the table while values lie outside the limits
    // Performance curves.
    CurvesView* pbCurves;
    QPushButton* CopyCurvesBtn;
    // Operating limits and dimensions.
    QToolButton* sbZoomInLimits;
    QToolButton* sbZoomOutLimits;
    QToolButton* sbZoom1z1Limits;
    PictureScrollBox* imOpLimits;
    EnvelopeDiagramView* pbEnvelope; // our drawing of the envelope file, beside the picture
    QToolButton* sbZoom314;
    QToolButton* sbZoom315;
    QToolButton* sbZoom1z1;
    PictureScrollBox* imSkizze;
    QSplitter* splitSketch;
    QWidget* pnLegend;
    QLabel* lbCapt313;
    QPlainTextEdit* moLegend;
    // Technical data, accessories, notes.
    QTableWidget* sgTechData;
    QTableWidget* sgAccData;
    QPlainTextEdit* moNotes;
    // Bottom bar.
    QPushButton* PrintBtn;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;

public slots:
    void FormActivate();
    void PageControl1Change();
    void HelpBtnClick();
    void PrintBtnClick();
    // Performance page.
    void RangeChange();
    void ConditionChange();
    void CalcBtn1Click();
    void CopyCurvesBtnClick();
    // Return in an input of the performance page: the Calculate button when the table is not
    // calculated on every change; the sheet stays open either way.
    void ReturnInInput();
    void cb152Click();
    void cb115Click();
    void cb154Click();
    void cbNormdatClick();
    // Pictures.
    void sbZoomInLimitsClick();
    void sbZoomOutLimitsClick();
    void sbZoom1z1LimitsClick();
    void sbZoom314Click();
    void sbZoom315Click();
    void sbZoom1z1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Layout (TDataDlgLayout.cpp).
    void createControls();
    QWidget* createHeader();
    QWidget* createPerformancePage();
    QWidget* createPicturePage(PictureScrollBox*& box, QToolButton*& zoomIn, QToolButton*& zoomOut,
                               QToolButton*& full);
    QWidget* createSketchPage();
    QWidget* createCurvesPage();
    QWidget* createBottomBar();
    void connectControls();
    void applyTexts();

    // The performance page (TDataDlg.cpp).
    void readInputs();
    void showPage();
    void showGrid();
    void updatePrintButton();
    bool focused(const QWidget* widget) const;

    // Descriptive pages (TDataDlgPages.cpp).
    void loadPictures();
    void fillTexts();
    void fillRows(QTableWidget* grid, const QList<QStringList>& rows, int columnWidth);
    void fitLegendPanel();

    ProgramContext& m_context;
    PerformancePage m_page;
    DataSheetTexts m_texts;
    LetterheadData m_letterhead;
    bool m_ready = false;
    bool m_setUpDone = false;
    bool m_syncing = false;
    QList<UpDown*> m_upDowns;
};
