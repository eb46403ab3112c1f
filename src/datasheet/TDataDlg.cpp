#include "datasheet/TDataDlg.h"

#include "datasheet/CurvesView.h"
#include "datasheet/DataSheetDocument.h"
#include "shell/HelpSystem.h"
#include "shell/ProgramContext.h"
#include "texts/TermTips.h"
#include "texts/Texts.h"
#include "units/UnitSets.h"
#include "widgets/PictureScrollBox.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kHelpTopic = 20000;

PerformanceContext performanceContext(ProgramContext& context) {
    return PerformanceContext{*context.userUnits, *context.properties, context.language,
                              context.decimalSeparator, context.switches.autoCalc};
}

// The request with the envelope file of its limits picture; a refused file counts as none.
DataSheetRequest withEnvelope(DataSheetRequest request, const QString& imageFolder) {
    request.loadEnvelope(imageFolder);
    return request;
}

// Writes a text into an edit only when it differs, so the cursor stays where the user types.
void showText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

TDataDlg::TDataDlg(ProgramContext& context, DataSheetRequest request, QWidget* parent)
    : QDialog(parent), m_context(context),
      m_page(withEnvelope(std::move(request), context.paths.imageFolder),
             performanceContext(context)) {
    m_letterhead.language = context.language;
    setSizeGripEnabled(true);
    createControls();
    applyTexts();
    connectControls();
}

TDataDlg::~TDataDlg() = default;

void TDataDlg::applyTexts() {
    const Language l = m_context.language;
    const auto plain = [l](int text) { return RemoveChars(l.text(text), QStringLiteral("&:")); };
    const auto label = [&plain](int text) { return plain(text) + QLatin1Char(':'); };
    const QWidget* pages[] = {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6};
    for (int i = 0; i < 6; ++i)
        PageControl1->setTabText(PageControl1->indexOf(pages[i]),
                                 StripAmpersands(l.text(TextId::PerformanceData + i)));
    PageControl1->setTabText(PageControl1->indexOf(TabCurves),
                             StripAmpersands(l.text(TextId::PerformanceCurves)));
    CopyCurvesBtn->setText(l.text(TextId::MenuCopy));
    CopyCurvesBtn->setToolTip(l.text(TextId::HintCopyToClipboard));
    setWindowTitle(StripAmpersands(l.text(TextId::TechnicalData)) + QStringLiteral(": ") +
                   m_page.request().ProductName);
    CalcBtn1->setText(l.text(TextId::ButtonCalculate));
    PrintBtn->setText(l.text(TextId::ButtonPrint));
    HelpBtn->setText(l.text(TextId::ButtonHelp));
    OKBtn->setText(l.text(TextId::ButtonClose));
    cbNormdat->setText(l.text(TextId::StandardRatingConditions));
    cbNormdat->setToolTip(TermTip(Term::StandardRatingConditions, l));
    // A condensing unit's columns are ambient temperatures, no dew points.
    lbCapt114->setToolTip(TermTip(Term::DewPointConvention, l));
    lbCapt117->setToolTip(m_page.request().traits().IsUnit ? QString()
                                                           : TermTip(Term::DewPointConvention, l));
    for (QWidget* w : std::initializer_list<QWidget*>{lbCapt115, ed115})
        w->setToolTip(TermTip(Term::UsefulSuperheat, l));
    for (QWidget* w : std::initializer_list<QWidget*>{lbCapt154, ed154})
        w->setToolTip(TermTip(Term::LiquidSubcooling, l));
    lbCapt111->setText(label(TextId::Refrigerant));
    lbCapt112->setText(label(TextId::ElectricalSupply));
    lbCapt114->setText(m_page.view().EvaporatingCaption);
    lbCapt117->setText(m_page.view().CondensingCaption);
    gbRanges->setTitle(plain(TextId::TemperatureRanges));
    gbConditions->setTitle(plain(TextId::OperatingConditions));
    lbCapt313->setText(label(TextId::Legend));
    lbCapt115->setText(RemoveChars(l.text(TextId::EvaporatorSuperheat), QStringLiteral(":")) +
                       QLatin1Char(':'));
    lbCapt113->setText(RemoveChars(l.text(TextId::OperatingFrequency), QStringLiteral(":")) +
                       QLatin1Char(':'));
    for (QLabel* caption : {lbCapt115, lbCapt113}) {
        caption->setTextFormat(Qt::PlainText);
        caption->setText(StripAmpersands(caption->text()));
    }
    TUserParams& u = *m_context.userUnits;
    const QString temperature = ParamUnitName(&u, TUserParams::TemperatureIndex);
    const QString difference = ParamUnitName(&u, TUserParams::TempDifferenceIndex);
    lbCapt308->setText(WithUnit(plain(TextId::Start), temperature));
    lbCapt309->setText(WithUnit(plain(TextId::End), temperature));
    lbCapt310->setText(WithUnit(plain(TextId::Step), difference));
    sbZoom314->setToolTip(l.text(TextId::ZoomIn));
    sbZoom315->setToolTip(l.text(TextId::ZoomOut));
    sbZoomInLimits->setToolTip(l.text(TextId::ZoomIn));
    sbZoomOutLimits->setToolTip(l.text(TextId::ZoomOut));
    // Each mode box names the mode it switches its input to.
    cb152->setText(plain(TextId::SuctionGasSuperheat));
    cb115->setText(plain(TextId::ShareOfEvaporatorSuperheat));
    cb154->setText(plain(TextId::LiquidSubcooling));

    const DataSheetRequest& r = m_page.request();
    lbProductCapt->setText(label(r.traits().ProductText));
    lbProduct->setText(r.ProductName);
    lbRefrigerant->setText(r.RefrigerantName);
    lbNet->setText(r.SupplyText);
}

void TDataDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TDataDlg::FormActivate() {
    // The set-up belongs to the opening: run again on a later activation, it would convert the
    // steps into the user's units once more and drop what the user typed.
    if (m_setUpDone)
        return;
    m_setUpDone = true;
    if (!m_page.request().complete()) {
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    m_page.setUp();
    const bool unit = m_page.request().traits().IsUnit;
    for (QWidget* w : {static_cast<QWidget*>(lbCapt154), static_cast<QWidget*>(ed154),
                       static_cast<QWidget*>(cb154), static_cast<QWidget*>(lb154Unit)})
        w->setVisible(!unit);
    splitSketch->setSizes({2 * width() / 3, width() / 3});
    loadPictures();
    fillTexts();
    showPage();
    m_ready = true;
    updatePrintButton();
}

bool TDataDlg::focused(const QWidget* widget) const {
    return widget && widget->hasFocus();
}

void TDataDlg::readInputs() {
    PerformanceInputs& in = m_page.inputs();
    in.T0Start = edt0Start->text();
    in.T0End = edt0Ende->text();
    in.T0Step = edt0Inc->text();
    in.TcStart = edtCStart->text();
    in.TcEnd = edtCEnde->text();
    in.TcStep = edtCInc->text();
    in.Suction = ed152->text();
    in.EvapSuperheat = ed115->text();
    in.Liquid = ed154->text();
    in.Frequency = ed113->text();
    in.SuctionSuperheat = cb152->isChecked();
    in.EvapPercent = cb115->isChecked();
    in.LiquidSubcooling = cb154->isChecked();
    in.StandardRating = cbNormdat->isChecked();
}

void TDataDlg::showPage() {
    m_syncing = true;
    const PerformanceInputs& in = m_page.inputs();
    const PerformanceView& v = m_page.view();
    showText(edt0Start, in.T0Start);
    showText(edt0Ende, in.T0End);
    showText(edt0Inc, in.T0Step);
    showText(edtCStart, in.TcStart);
    showText(edtCEnde, in.TcEnd);
    showText(edtCInc, in.TcStep);
    showText(ed152, in.Suction);
    showText(ed115, in.EvapSuperheat);
    showText(ed154, in.Liquid);
    showText(ed113, in.Frequency);
    cb152->setChecked(in.SuctionSuperheat);
    cb115->setChecked(in.EvapPercent);
    cb154->setChecked(in.LiquidSubcooling);
    cbNormdat->setChecked(in.StandardRating);
    lbCapt152->setText(v.SuctionCaption);
    lb152Unit->setText(v.SuctionUnit);
    lb115Unit->setText(v.EvapSuperheatUnit);
    lbCapt154->setText(v.LiquidCaption);
    lb154Unit->setText(v.LiquidUnit);
    lb113Unit->setText(v.FrequencyUnit);
    lbCapt117->setText(v.CondensingCaption);
    lbBlocks->setText(v.Blocks);
    lbError1->setText(v.Error);
    QPalette palette = lbError1->palette();
    palette.setColor(QPalette::WindowText, v.Warning ? QColor(176, 96, 0) : QColor(Qt::red));
    lbError1->setPalette(palette);
    CalcBtn1->setEnabled(v.CalculateEnabled);
    gbRanges->setEnabled(v.InputsEnabled);
    gbConditions->setEnabled(v.InputsEnabled);
    cb152->setVisible(v.ModeBoxesShown);
    cb115->setVisible(v.ModeBoxesShown);
    const bool liquid = v.LiquidShown;
    cb154->setVisible(liquid && v.ModeBoxesShown);
    for (QLineEdit* e : {ed152, ed115, ed113, ed154})
        e->setEnabled(v.ConditionsEditable);
    showGrid();
    pbCurves->setCurves(MakePerformanceCurves(m_page));
    m_syncing = false;
    updatePrintButton();
}

void TDataDlg::showGrid() {
    const PerformanceGrid& grid = m_page.grid();
    const int rowsPerBlock = m_page.rowsPerBlock();
    sgCapData->setUpdatesEnabled(false);
    sgCapData->clearContents();
    sgCapData->setRowCount(grid.rowCount());
    sgCapData->setColumnCount(grid.columnCount());
    QFont bold = sgCapData->font();
    bold.setBold(true);
    const QColor header(226, 236, 248);
    const QColor captions(242, 242, 242);
    const int rowHeight = sgCapData->verticalHeader()->defaultSectionSize();
    for (int row = 0; row < grid.rowCount(); ++row) {
        const int inBlock = row % (rowsPerBlock + 1);
        const bool separator = inBlock == rowsPerBlock;
        sgCapData->setRowHeight(row, separator ? 8 : rowHeight);
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QString text = grid.cell(c, row);
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0 || inBlock <= 1)
                item->setFont(bold);
            if (!separator && inBlock == 0)
                item->setBackground(header);
            else if (!separator && c == 0)
                item->setBackground(captions);
            if (m_page.request().traits().IsUnit && inBlock == rowsPerBlock - 1)
                item->setForeground(Qt::red);
            if (grid.isOutside(c, row)) {
                // Still calculated, but outside what the compressor may run at.
                QFont italic = item->font();
                italic.setItalic(true);
                item->setFont(italic);
                item->setForeground(Qt::gray);
            }
            sgCapData->setItem(row, c, item);
        }
    }
    // Columns as wide as their numbers (in bold, the widest case). The long limit note of a
    // condensing unit does not widen its column: it is cut short, whole in its tool tip.
    const QFontMetrics metrics(bold);
    const bool unit = m_page.request().traits().IsUnit;
    for (int c = 0; c < grid.columnCount(); ++c) {
        int widest = 0;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const bool limitRow = unit && row % (rowsPerBlock + 1) == rowsPerBlock - 1;
            if (c > 0 && limitRow) {
                if (QTableWidgetItem* item = sgCapData->item(row, c))
                    item->setToolTip(item->text());
                continue;
            }
            widest = std::max(widest, metrics.horizontalAdvance(grid.cell(c, row)));
        }
        sgCapData->setColumnWidth(c, c == 0 ? widest + 12 : std::max(54, widest + 14));
    }
    sgCapData->setUpdatesEnabled(true);
    lbOutsideLimits->setText(m_context.language.text(TextId::OutsideOperatingLimits));
    lbOutsideLimits->setVisible(grid.anyOutside());
}

void TDataDlg::updatePrintButton() {
    // The performance page prints only while its inputs hold; the other pages always.
    const QWidget* current = PageControl1->currentWidget();
    const bool performance = current == TabSheet1 || current == TabCurves;
    PrintBtn->setEnabled(!performance || !m_page.view().hasError());
}

void TDataDlg::PageControl1Change() {
    updatePrintButton();
}

void TDataDlg::HelpBtnClick() {
    if (m_context.help)
        m_context.help->showTopic(kHelpTopic);
}

void TDataDlg::RangeChange() {
    if (m_syncing || !m_ready)
        return;
    readInputs();
    m_page.rangeChanged(true);
    showPage();
}

void TDataDlg::ConditionChange() {
    if (m_syncing || !m_ready)
        return;
    readInputs();
    m_page.conditionChanged(true);
    showPage();
}

void TDataDlg::CalcBtn1Click() {
    if (!m_ready)
        return;
    readInputs();
    m_page.calculateClicked();
    showPage();
}

void TDataDlg::CopyCurvesBtnClick() {
    pbCurves->copy();
}

void TDataDlg::ReturnInInput() {
    if (!m_context.switches.autoCalc && CalcBtn1->isEnabled())
        CalcBtn1Click();
}

void TDataDlg::cb152Click() {
    if (m_syncing || !m_ready)
        return;
    readInputs();
    m_page.suctionModeClicked(true);
    showPage();
}

void TDataDlg::cb115Click() {
    if (m_syncing || !m_ready)
        return;
    readInputs();
    m_page.evapModeClicked(true);
    showPage();
}

void TDataDlg::cb154Click() {
    if (m_syncing || !m_ready)
        return;
    readInputs();
    m_page.liquidModeClicked(true);
    showPage();
}

void TDataDlg::cbNormdatClick() {
    if (m_syncing || !m_ready)
        return;
    readInputs();
    m_page.standardRatingClicked();
    showPage();
}
