// The controls of the data sheet and their arrangement.
#include "datasheet/CurvesView.h"
#include "datasheet/EnvelopeDiagramView.h"
#include "datasheet/TDataDlg.h"
#include "datasheet/UpDown.h"
#include "shell/ProgramContext.h"
#include "widgets/EditKeys.h"
#include "widgets/PictureCanvas.h"
#include "widgets/PictureScrollBox.h"
#include "widgets/TableCopy.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include <algorithm>

namespace {

// The blue of the product name and caption.
const QColor kBlue(0, 115, 198);

QLabel* colored(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QLineEdit* numberEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(72);
    edit->setMinimumWidth(56);
    return edit;
}

QTableWidget* textGrid(QWidget* parent) {
    auto* grid = new QTableWidget(parent);
    grid->setColumnCount(2);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Rows as close as the font allows, like the lines of a printed sheet.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 5);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return grid;
}

} // namespace

void TDataDlg::createControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createHeader());
    PageControl1 = new QTabWidget(this);
    TabSheet1 = createPerformancePage();
    TabSheet2 = createPicturePage(imOpLimits, sbZoomInLimits, sbZoomOutLimits, sbZoom1z1Limits);
    {
        // The maker's picture as it is, our diagram of the envelope file beside it.
        auto* pictures = new QSplitter(Qt::Horizontal, TabSheet2);
        auto* pageLayout = static_cast<QVBoxLayout*>(TabSheet2->layout());
        pageLayout->removeWidget(imOpLimits);
        pictures->addWidget(imOpLimits);
        pbEnvelope = new EnvelopeDiagramView(pictures);
        pictures->addWidget(pbEnvelope);
        // half the page each: the maker's picture is not squeezed into a strip beside ours
        pictures->setStretchFactor(0, 1);
        pictures->setStretchFactor(1, 1);
        pictures->setSizes({1000, 1000});
        pageLayout->addWidget(pictures, 1);
        pbEnvelope->setDiagram(MakeEnvelopeDiagram(m_page));
    }
    TabSheet3 = createSketchPage();
    TabSheet4 = new QWidget;
    sgTechData = textGrid(TabSheet4);
    (new QVBoxLayout(TabSheet4))->addWidget(sgTechData);
    TabSheet5 = new QWidget;
    sgAccData = textGrid(TabSheet5);
    (new QVBoxLayout(TabSheet5))->addWidget(sgAccData);
    TabSheet6 = new QWidget;
    moNotes = new QPlainTextEdit(TabSheet6);
    moNotes->setReadOnly(true);
    (new QVBoxLayout(TabSheet6))->addWidget(moNotes);
    TabCurves = createCurvesPage();
    for (QWidget* page :
         {TabSheet1, TabCurves, TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6})
        PageControl1->addTab(page, QString());
    layout->addWidget(PageControl1, 1);
    layout->addWidget(createBottomBar());
    resize(1000, 700);
}

QWidget* TDataDlg::createHeader() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    lbProductCapt = colored(new QLabel(bar), kBlue);
    lbProduct = colored(new QLabel(bar), kBlue);
    QFont bold = lbProduct->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    lbProductCapt->setFont(bold);
    lbProduct->setFont(bold);
    lbCapt111 = new QLabel(bar);
    lbRefrigerant = new QLabel(bar);
    lbCapt112 = new QLabel(bar);
    lbNet = new QLabel(bar);
    QFont strong = lbRefrigerant->font();
    strong.setBold(true);
    lbRefrigerant->setFont(strong);
    lbNet->setFont(strong);
    // Each value 2 pixels right of its caption; the pairs apart.
    for (auto [caption, value] :
         {std::pair{lbProductCapt, lbProduct}, std::pair{lbCapt111, lbRefrigerant},
          std::pair{lbCapt112, lbNet}}) {
        row->addWidget(caption);
        row->addSpacing(2);
        row->addWidget(value);
        row->addSpacing(28);
    }
    row->addStretch(1);
    return bar;
}

QWidget* TDataDlg::createPerformancePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const QChar sep = m_context.decimalSeparator;

    auto* inputs = new QHBoxLayout;
    gbRanges = new QGroupBox(page);
    auto* ranges = new QGridLayout(gbRanges);
    lbCapt308 = new QLabel(gbRanges);
    lbCapt309 = new QLabel(gbRanges);
    lbCapt310 = new QLabel(gbRanges);
    lbCapt114 = new QLabel(gbRanges);
    lbCapt117 = new QLabel(gbRanges);
    ranges->addWidget(lbCapt308, 0, 1, 1, 2);
    ranges->addWidget(lbCapt309, 0, 3, 1, 2);
    ranges->addWidget(lbCapt310, 0, 5, 1, 2);
    ranges->addWidget(lbCapt114, 1, 0);
    ranges->addWidget(lbCapt117, 2, 0);
    QLineEdit** edits[] = {&edt0Start, &edt0Ende, &edt0Inc, &edtCStart, &edtCEnde, &edtCInc};
    for (int i = 0; i < 6; ++i) {
        QLineEdit* edit = numberEdit(gbRanges);
        *edits[i] = edit;
        const bool step = i % 3 == 2;
        auto* upDown = new UpDown(edit, step ? 0 : -150, step ? 1000 : 200, sep, gbRanges);
        m_upDowns << upDown;
        ranges->addWidget(edit, 1 + i / 3, 1 + 2 * (i % 3));
        ranges->addWidget(upDown, 1 + i / 3, 2 + 2 * (i % 3));
    }
    lbBlocks = new QLabel(gbRanges);
    cbNormdat = new QCheckBox(gbRanges);
    ranges->addWidget(lbBlocks, 3, 1, 1, 6);
    ranges->addWidget(cbNormdat, 4, 0, 1, 7);
    ranges->setColumnStretch(7, 1);
    inputs->addWidget(gbRanges);

    gbConditions = new QGroupBox(page);
    auto* conditions = new QGridLayout(gbConditions);
    const auto conditionRow = [&](int row, QLabel*& caption, QLineEdit*& edit, QLabel*& unit,
                                  QCheckBox** box) {
        caption = new QLabel(gbConditions);
        edit = numberEdit(gbConditions);
        unit = new QLabel(gbConditions);
        conditions->addWidget(caption, row, 0);
        conditions->addWidget(edit, row, 1);
        conditions->addWidget(unit, row, 2);
        if (box) {
            *box = new QCheckBox(gbConditions);
            conditions->addWidget(*box, row, 3);
        }
    };
    conditionRow(0, lbCapt152, ed152, lb152Unit, &cb152);
    conditionRow(1, lbCapt115, ed115, lb115Unit, &cb115);
    conditionRow(2, lbCapt154, ed154, lb154Unit, &cb154);
    conditionRow(3, lbCapt113, ed113, lb113Unit, nullptr);
    conditions->setColumnMinimumWidth(2, 36);
    conditions->setColumnStretch(4, 1);
    conditions->setRowStretch(4, 1);
    inputs->addWidget(gbConditions, 1);
    layout->addLayout(inputs);

    auto* output = new QHBoxLayout;
    CalcBtn1 = new QPushButton(page);
    lbError1 = colored(new QLabel(page), Qt::red);
    lbError1->setWordWrap(true);
    output->addWidget(CalcBtn1);
    output->addWidget(lbError1, 1);
    layout->addLayout(output);

    sgCapData = new QTableWidget(page);
    sgCapData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgCapData->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sgCapData->horizontalHeader()->hide();
    sgCapData->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgCapData->horizontalHeader()->setDefaultSectionSize(54);
    // No row numbers: column 0 names every row. The empty row between two blocks is kept low.
    sgCapData->verticalHeader()->hide();
    sgCapData->verticalHeader()->setMinimumSectionSize(1);
    sgCapData->verticalHeader()->setDefaultSectionSize(
        std::max(18, sgCapData->fontMetrics().height() + 4));
    sgCapData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgCapData->setWordWrap(false);
    // Ctrl+C copies the whole table, as the result table of the selection windows does.
    CopyTableOnCopyKeys(sgCapData, [this] { return m_page.grid().rows(); });
    layout->addWidget(sgCapData, 1);
    lbOutsideLimits = new QLabel(page);
    QFont note = lbOutsideLimits->font();
    note.setItalic(true);
    lbOutsideLimits->setFont(note);
    lbOutsideLimits->setStyleSheet(QStringLiteral("color: gray"));
    lbOutsideLimits->setVisible(false);
    layout->addWidget(lbOutsideLimits);
    return page;
}

QWidget* TDataDlg::createCurvesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* tools = new QHBoxLayout;
    CopyCurvesBtn = new QPushButton(page);
    CopyCurvesBtn->setAutoDefault(false);
    tools->addWidget(CopyCurvesBtn);
    tools->addStretch(1);
    layout->addLayout(tools);
    pbCurves = new CurvesView(page);
    layout->addWidget(pbCurves, 1);
    return page;
}

QWidget* TDataDlg::createPicturePage(PictureScrollBox*& box, QToolButton*& zoomIn,
                                     QToolButton*& zoomOut, QToolButton*& full) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* tools = new QHBoxLayout;
    zoomIn = new QToolButton(page);
    zoomOut = new QToolButton(page);
    full = new QToolButton(page);
    zoomIn->setText(QStringLiteral("+"));
    zoomOut->setText(QStringLiteral("\u2212"));
    full->setText(QStringLiteral("1:1"));
    for (QToolButton* b : {zoomIn, zoomOut, full}) {
        b->setMinimumWidth(32);
        tools->addWidget(b);
    }
    tools->addStretch(1);
    layout->addLayout(tools);
    box = new PictureScrollBox(page);
    layout->addWidget(box, 1);
    return page;
}

QWidget* TDataDlg::createSketchPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    splitSketch = new QSplitter(Qt::Horizontal, page);
    auto* left = createPicturePage(imSkizze, sbZoom314, sbZoom315, sbZoom1z1);
    pnLegend = new QWidget;
    auto* legend = new QVBoxLayout(pnLegend);
    legend->setContentsMargins(4, 0, 0, 0);
    lbCapt313 = new QLabel(pnLegend);
    moLegend = new QPlainTextEdit(pnLegend);
    moLegend->setReadOnly(true);
    moLegend->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(m_page.request().traits().LegendPointSize);
    moLegend->setFont(fixed);
    legend->addWidget(lbCapt313);
    legend->addWidget(moLegend, 1);
    splitSketch->addWidget(left);
    splitSketch->addWidget(pnLegend);
    splitSketch->setStretchFactor(0, 2);
    splitSketch->setStretchFactor(1, 1);
    layout->addWidget(splitSketch);
    return page;
}

QWidget* TDataDlg::createBottomBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    PrintBtn = new QPushButton(bar);
    OKBtn = new QPushButton(bar);
    HelpBtn = new QPushButton(bar);
    OKBtn->setDefault(true);
    row->addWidget(PrintBtn);
    row->addStretch(1);
    row->addWidget(OKBtn);
    row->addWidget(HelpBtn);
    return bar;
}

void TDataDlg::connectControls() {
    connect(PageControl1, &QTabWidget::currentChanged, this, &TDataDlg::PageControl1Change);
    connect(CopyCurvesBtn, &QPushButton::clicked, this, &TDataDlg::CopyCurvesBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, &TDataDlg::HelpBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TDataDlg::PrintBtnClick);
    connect(CalcBtn1, &QPushButton::clicked, this, &TDataDlg::CalcBtn1Click);
    for (QLineEdit* e : {edtCStart, edtCEnde, edtCInc})
        connect(e, &QLineEdit::textEdited, this, &TDataDlg::RangeChange);
    for (QLineEdit* e : {edt0Start, edt0Ende, edt0Inc, ed152, ed115, ed154, ed113})
        connect(e, &QLineEdit::textEdited, this, &TDataDlg::ConditionChange);
    for (QLineEdit* e :
         {edt0Start, edt0Ende, edt0Inc, edtCStart, edtCEnde, edtCInc, ed152, ed115, ed154, ed113})
        TakeReturn(e, [this] { ReturnInInput(); });
    for (int i = 0; i < m_upDowns.size(); ++i) {
        if (i >= 3)
            connect(m_upDowns[i], &UpDown::stepped, this, &TDataDlg::RangeChange);
        else
            connect(m_upDowns[i], &UpDown::stepped, this, &TDataDlg::ConditionChange);
    }
    connect(cb152, &QCheckBox::clicked, this, &TDataDlg::cb152Click);
    connect(cb115, &QCheckBox::clicked, this, &TDataDlg::cb115Click);
    connect(cb154, &QCheckBox::clicked, this, &TDataDlg::cb154Click);
    connect(cbNormdat, &QCheckBox::clicked, this, &TDataDlg::cbNormdatClick);
    connect(sbZoomInLimits, &QToolButton::clicked, this, &TDataDlg::sbZoomInLimitsClick);
    connect(sbZoomOutLimits, &QToolButton::clicked, this, &TDataDlg::sbZoomOutLimitsClick);
    connect(sbZoom1z1Limits, &QToolButton::clicked, this, &TDataDlg::sbZoom1z1LimitsClick);
    connect(imOpLimits, &PictureScrollBox::doubleClicked, this, &TDataDlg::sbZoom1z1LimitsClick);
    connect(sbZoom314, &QToolButton::clicked, this, &TDataDlg::sbZoom314Click);
    connect(sbZoom315, &QToolButton::clicked, this, &TDataDlg::sbZoom315Click);
    connect(sbZoom1z1, &QToolButton::clicked, this, &TDataDlg::sbZoom1z1Click);
    connect(imSkizze, &PictureScrollBox::doubleClicked, this, &TDataDlg::sbZoom1z1Click);
}
