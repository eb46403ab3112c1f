// The controls of a selection window and where they sit: commands on the left, inputs in
// the middle, the result on the right, separated by movable splitters.
#include "platform/NumberFormat.h"
#include "selection/ColumnShare.h"
#include "selection/RadioGroup.h"
#include "selection/SelectionWindowBase.h"
#include "selection/SpinButton.h"
#include "shell/ProgramContext.h"
#include "shell/TFormDeclare.h"
#include "widgets/EditKeys.h"
#include "widgets/TImageGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kEditWidth = 72;

QFont boldFont(QFont font) {
    font.setBold(true);
    return font;
}

// The result table in a strip of its own: as high as the table, its horizontal scroll bar
// right beneath the last row, and narrow enough for a small window, where it scrolls.
class TableScroll : public QScrollArea {
public:
    explicit TableScroll(TImageGrid* table, QWidget* parent) : QScrollArea(parent), m_table(table) {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setWidget(table);
        // The table tells of a new size by asking its parent, the viewport, for a new layout.
        viewport()->installEventFilter(this);
    }

    QSize sizeHint() const override {
        const QSize table = m_table->sizeHint();
        return {table.width(), heightFor(table.width() > viewport()->width())};
    }
    QSize minimumSizeHint() const override {
        const int firstRoom = m_table->ColWidth(0) + m_table->ColWidth(1);
        return {std::min(firstRoom, m_table->sizeHint().width()),
                heightFor(m_table->sizeHint().width() > width())};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport() && event->type() == QEvent::LayoutRequest)
            fit();
        return QScrollArea::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        // Whether the scroll bar shows depends on the width: the height follows it.
        if (event->oldSize().width() != event->size().width())
            updateGeometry();
    }
    void showEvent(QShowEvent* event) override {
        fit();
        QScrollArea::showEvent(event);
    }

private:
    int heightFor(bool scrolls) const {
        return m_table->sizeHint().height() +
               (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
    }
    void fit() {
        if (m_table->size() != m_table->sizeHint())
            m_table->resize(m_table->sizeHint());
        updateGeometry();
    }

    TImageGrid* m_table;
};

} // namespace

void SelectionWindowBase::createControls() {
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(createCommandColumn());
    splitter->addWidget(createInputColumn());
    splitter->addWidget(createResultColumn());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 0);
    splitter->setStretchFactor(2, 1);
    splitter->setChildrenCollapsible(false);
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        m_userShare = true;
        fitLabelColumn();
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

QWidget* SelectionWindowBase::createCommandColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    sbCalculate = new QPushButton(column);
    sbData = new QPushButton(column);
    sbQuery = new QPushButton(column);
    sbTender = new QPushButton(column);
    sbCompare = new QPushButton(column);
    sbPrint = new QPushButton(column);
    sbSaveFile = new QPushButton(column);
    sbExport = new QPushButton(column);
    sbClose = new QPushButton(column);
    for (QPushButton* b : {sbCalculate, sbData, sbQuery, sbTender, sbCompare, sbPrint, sbSaveFile,
                           sbExport, sbClose})
        layout->addWidget(b);
    sbCompare->setVisible(m_traits.Compare);
    // Projects are saved from the File menu; these two commands stay hidden.
    sbSaveFile->hide();
    sbExport->hide();
    for (QPushButton* b : {sbData, sbQuery, sbTender, sbCompare, sbPrint})
        b->setEnabled(false);
    layout->addStretch(1);
    imProduct = new QToolButton(column);
    imProduct->setAutoRaise(true);
    imProduct->setCursor(Qt::WhatsThisCursor);
    if (m_context.pictures) {
        const QPixmap& picture = m_context.pictures->familyPicture(family());
        imProduct->setIcon(QIcon(picture));
        imProduct->setIconSize(picture.size().scaled(96, 96, Qt::KeepAspectRatio));
    }
    layout->addWidget(imProduct, 0, Qt::AlignHCenter);
    return column;
}

void SelectionWindowBase::addSpin(SpinButton* spin, QLineEdit* edit) {
    const auto stepBy = [this, edit](double delta) {
        edit->setFocus();
        double value = 0;
        if (!NumberFormat::parse(edit->text(), value, false, m_context.decimalSeparator))
            return;
        edit->setText(NumberFormat::formatGeneral(value + delta, 15, m_context.decimalSeparator));
        InputChange();
    };
    connect(spin, &SpinButton::up, this, [stepBy] { stepBy(1); });
    connect(spin, &SpinButton::down, this, [stepBy] { stepBy(-1); });
    StepWithKeysAndWheel(edit, [spin](int direction) {
        if (direction > 0)
            spin->clickUp();
        else
            spin->clickDown();
    });
}

QWidget* SelectionWindowBase::createInputColumn() {
    auto* column = new QWidget;
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(5, 1);

    const auto label = [column] { return new QLabel(column); };
    const auto edit = [column] {
        auto* e = new QLineEdit(column);
        e->setFixedWidth(kEditWidth);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    const auto spin = [column] { return new SpinButton(Qt::Vertical, column); };

    lbInputCapt = label();
    lbInputCapt->setFont(boldFont(font()));
    sbEnableInput = new QPushButton(column);
    sbEnableInput->hide();
    int row = 0;
    grid->addWidget(lbInputCapt, row, 0);
    grid->addWidget(sbEnableInput, row, 1, 1, 4, Qt::AlignLeft);
    ++row;

    lbRefrigerantCapt = label();
    cbRefrigerant = new QComboBox(column);
    lbRefrigerantCapt->setBuddy(cbRefrigerant);
    grid->addWidget(lbRefrigerantCapt, row, 0);
    grid->addWidget(cbRefrigerant, row, 1, 1, 4);
    ++row;

    rgSelect = new RadioGroup(column);
    edRefCap = edit();
    lbRefCapUnit = label();
    cbCompressor = new QComboBox(column);
    cbCompressor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(rgSelect, row, 0, 2, 1);
    grid->addWidget(edRefCap, row, 1, Qt::AlignBottom);
    grid->addWidget(lbRefCapUnit, row, 3, Qt::AlignBottom);
    grid->addWidget(cbCompressor, row + 1, 1, 1, 4, Qt::AlignTop);
    row += 2;

    lbNetCapt = label();
    cbNet = new QComboBox(column);
    lbNetCapt->setBuddy(cbNet);
    grid->addWidget(lbNetCapt, row, 0);
    grid->addWidget(cbNet, row, 1, 1, 5, Qt::AlignLeft);
    ++row;

    lbFrequencyCapt = label();
    edFrequency = edit();
    setFrequency = spin();
    lbFrequencyUnit = label();
    chbFrequency = new QCheckBox(column);
    lbFrequencyCapt->setBuddy(edFrequency);
    grid->addWidget(lbFrequencyCapt, row, 0);
    grid->addWidget(edFrequency, row, 1);
    grid->addWidget(setFrequency, row, 2);
    grid->addWidget(lbFrequencyUnit, row, 3);
    grid->addWidget(chbFrequency, row, 4);
    ++row;
    addFamilyInputs(column, grid, row);
    grid->setRowMinimumHeight(row++, 8);

    const auto temperatureRow = [&](QLabel*& caption, QLineEdit*& e, SpinButton*& s,
                                    QLabel*& unit) {
        caption = label();
        e = edit();
        s = spin();
        unit = label();
        caption->setBuddy(e);
        grid->addWidget(caption, row, 0);
        grid->addWidget(e, row, 1);
        grid->addWidget(s, row, 2);
        grid->addWidget(unit, row, 3);
        ++row;
    };
    temperatureRow(lbt0Capt, edt0, set0, lbt0Unit);

    rgtV1Select = new RadioGroup(column);
    edtV1 = edit();
    setV1 = spin();
    lbtV1Unit = label();
    grid->addWidget(rgtV1Select, row, 0);
    grid->addWidget(edtV1, row, 1);
    grid->addWidget(setV1, row, 2);
    grid->addWidget(lbtV1Unit, row, 3);
    ++row;

    temperatureRow(lbDt0Capt, edDt0, seDt0, lbDt0Unit);
    lbDt0ProcCapt = label();
    lbDt0Proc = label();
    lbDt0Proc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbDt0Proc->setFixedWidth(kEditWidth);
    lbDt0ProcUnit = label();
    lbDt0ProcUnit->setText(QStringLiteral("%"));
    grid->addWidget(lbDt0ProcCapt, row, 0);
    grid->addWidget(lbDt0Proc, row, 1);
    grid->addWidget(lbDt0ProcUnit, row, 3);
    ++row;
    grid->setRowMinimumHeight(row++, 8);
    temperatureRow(lbtCCapt, edtC, setC, lbtCUnit);

    rgtEx1Select = new RadioGroup(column);
    edtEx1 = edit();
    setEx1 = spin();
    lbtEx1Unit = label();
    grid->addWidget(rgtEx1Select, row, 0);
    grid->addWidget(edtEx1, row, 1);
    grid->addWidget(setEx1, row, 2);
    grid->addWidget(lbtEx1Unit, row, 3);
    ++row;
    grid->setRowStretch(row, 1);
    // Families without a liquid input (condensing units) calculate without subcooling.
    if (!m_engine.familyRules().hasLiquidInput()) {
        for (QWidget* w : std::initializer_list<QWidget*>{rgtEx1Select, edtEx1, setEx1, lbtEx1Unit})
            w->hide();
    }

    for (auto [s, e] : {std::pair{set0, edt0},
                        {setV1, edtV1},
                        {seDt0, edDt0},
                        {setC, edtC},
                        {setEx1, edtEx1},
                        {setFrequency, edFrequency}})
        addSpin(s, e);

    auto* scroll = new QScrollArea;
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_inputColumn = column;
    m_inputScroll = scroll;
    return scroll;
}

void SelectionWindowBase::fitInputColumn() {
    // The captions of the language decide how wide the inputs are; they are never clipped.
    m_inputColumn->adjustSize();
    // Never wider than the inputs need: spare room belongs to the result table. A scroll bar's
    // width is added only while the column is too short for its inputs.
    const QSize need = m_inputColumn->sizeHint();
    const bool scrolls = m_inputScroll->isVisible() && need.height() > m_inputScroll->height();
    const int width =
        need.width() + (scrolls ? m_inputScroll->verticalScrollBar()->sizeHint().width() : 0);
    m_inputScroll->setMinimumWidth(std::min(width, InputStripMinimum));
    m_inputScroll->setMaximumWidth(width);
    shareWidth(false);
}

void SelectionWindowBase::shareWidth(bool always) {
    // A share the user dragged stays until the window is resized.
    if (always)
        m_userShare = false;
    const QList<int> sizes = splitter->sizes();
    if (m_userShare || sizes.size() != 3)
        return;
    const int total = sizes[0] + sizes[1] + sizes[2];
    if (total <= 0)
        return;
    ColumnNeeds needs;
    needs.commands = splitter->widget(0)->sizeHint().width();
    needs.inputs = m_inputScroll->maximumWidth();
    needs.labels = grid->FullLabelWidth();
    needs.labelsMinimum = 2 * grid->MinimumColWidth();
    needs.model = grid->ColWidth(1) + resultMargins();
    const ColumnShare share = ShareColumns(total, needs);
    const QList<int> wanted{share.commands, share.inputs, share.result};
    if (wanted != sizes)
        splitter->setSizes(wanted);
    fitLabelColumn();
}

int SelectionWindowBase::resultMargins() const {
    return 16 + m_resultScroll->verticalScrollBar()->sizeHint().width();
}

void SelectionWindowBase::fitLabelColumn() {
    // The labels are cut short only as far as the result's share needs it.
    const QList<int> sizes = splitter->sizes();
    if (sizes.size() != 3)
        return;
    const int room = sizes[2] - resultMargins() - grid->ColWidth(1);
    const int limit = room < grid->FullLabelWidth() ? std::max(room, 1) : 0;
    if (limit == grid->LabelWidthLimit())
        return;
    grid->SetLabelWidthLimit(limit);
    grid->Repaint();
    if (m_selectionLabels)
        m_selectionLabels->setColumnMinimumWidth(0, grid->ColWidth(0) - 8);
}

void SelectionWindowBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_userShare = false;
    fitInputColumn();
    shareWidth(true);
}

void SelectionWindowBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitInputColumn();
    shareWidth(true);
}

QWidget* SelectionWindowBase::createResultColumn() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);

    auto* header = new QHBoxLayout;
    lbResultCapt = new QLabel(area);
    lbResultCapt->setFont(boldFont(font()));
    btnImageMinus = new QToolButton(area);
    btnImageMinus->setText(QStringLiteral("-"));
    btnImagePlus = new QToolButton(area);
    btnImagePlus->setText(QStringLiteral("+"));
    UpDown1 = new SpinButton(Qt::Horizontal, area);
    header->addWidget(lbResultCapt);
    header->addSpacing(24);
    header->addWidget(btnImageMinus);
    header->addWidget(btnImagePlus);
    header->addSpacing(8);
    header->addWidget(UpDown1);
    header->addStretch(1);
    layout->addLayout(header);

    grid = new TImageGrid(area);
    grid->SetRowCount(static_cast<int>(m_engine.rows().size()));
    grid->SetColCount(3);
    grid->SetGridFontName(font().family());
    grid->SetGridFontSize(10);
    grid->SetTextColor(Qt::black);
    grid->SetMarkColor(TImageGrid::colorFromBgr(0x008000));
    grid->SetHeaderRowColor(TImageGrid::colorFromBgr(0xDEBAB1));
    grid->SetLabelColumnColor(TImageGrid::colorFromBgr(0xDEBAB1));
    layout->addWidget(new TableScroll(grid, area));

    auto* labels = new QGridLayout;
    m_selectionLabels = labels;
    labels->setHorizontalSpacing(8);
    labels->setVerticalSpacing(2);
    QFont tableFont(font().family(), 10);
    lbSelectCap = new QLabel(area);
    lbSelectVal = new QLabel(area);
    lbSelectCap->setFont(boldFont(tableFont));
    lbSelectVal->setFont(boldFont(tableFont));
    lbDevCap = new QLabel(area);
    lbDevVal = new QLabel(area);
    lbNetCapt2 = new QLabel(area);
    lbNet = new QLabel(area);
    // A long supply text wraps rather than widening the result beyond a small window.
    lbNet->setWordWrap(true);
    lbLimitCheck = new QLabel(area);
    lbtoCheck = new QLabel(area);
    lbtcCheck = new QLabel(area);
    labels->addWidget(lbSelectCap, 0, 0);
    labels->addWidget(lbSelectVal, 0, 1);
    labels->addWidget(lbDevCap, 1, 0);
    labels->addWidget(lbDevVal, 1, 1);
    labels->addWidget(lbNetCapt2, 2, 0);
    labels->addWidget(lbNet, 2, 1);
    labels->addWidget(lbLimitCheck, 3, 0, 1, 2);
    labels->addWidget(lbtoCheck, 4, 0, 1, 2);
    labels->addWidget(lbtcCheck, 5, 0, 1, 2);
    labels->setColumnStretch(2, 1);
    layout->addSpacing(2);
    layout->addLayout(labels);
    for (QLabel* l : {lbLimitCheck, lbtoCheck, lbtcCheck})
        l->hide();

    if (QWidget* panel = createResultPanel(area))
        layout->addWidget(panel, 0, Qt::AlignLeft);
    layout->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(area);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_resultScroll = scroll;

    moMessage = new QPlainTextEdit;
    moMessage->setReadOnly(true);
    moMessage->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (m_traits.FixedPitchMessages) {
        QFont fixed(QStringLiteral("Courier New"));
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setFixedPitch(true);
        fixed.setPixelSize(13);
        moMessage->setFont(fixed);
    }
    QWidget* messages = moMessage;
    if (m_traits.StatusBar) {
        messages = new QWidget;
        auto* box = new QVBoxLayout(messages);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        StatusBar1 = new QStatusBar(messages);
        StatusBar1->setSizeGripEnabled(false);
        box->addWidget(moMessage, 1);
        box->addWidget(StatusBar1);
    }

    resultSplitter = new QSplitter(Qt::Vertical);
    resultSplitter->addWidget(scroll);
    resultSplitter->addWidget(messages);
    resultSplitter->setStretchFactor(0, 3);
    resultSplitter->setStretchFactor(1, 1);
    resultSplitter->setChildrenCollapsible(false);
    return resultSplitter;
}

void SelectionWindowBase::connectControls() {
    connect(sbCalculate, &QPushButton::clicked, this, &SelectionWindowBase::sbCalculateClick);
    connect(sbClose, &QPushButton::clicked, this, &SelectionWindowBase::sbCloseClick);
    connect(sbPrint, &QPushButton::clicked, this, &SelectionWindowBase::sbPrintClick);
    connect(imProduct, &QToolButton::clicked, this, &SelectionWindowBase::sbHelpClick);
    connect(sbEnableInput, &QPushButton::clicked, this, &SelectionWindowBase::sbEnableInputClick);
    connect(cbRefrigerant, &QComboBox::activated, this, &SelectionWindowBase::cbRefrigerantChange);
    connect(cbNet, &QComboBox::activated, this, &SelectionWindowBase::cbNetChange);
    connect(cbCompressor, &QComboBox::activated, this, &SelectionWindowBase::cbCompressorChange);
    connect(rgSelect, &RadioGroup::itemClicked, this, &SelectionWindowBase::rgSelectClick);
    connect(rgtV1Select, &RadioGroup::itemClicked, this, &SelectionWindowBase::rgtV1SelectClick);
    connect(rgtEx1Select, &RadioGroup::itemClicked, this, &SelectionWindowBase::rgtEx1SelectClick);
    connect(chbFrequency, &QCheckBox::clicked, this, &SelectionWindowBase::chbFrequencyClick);
    connect(edRefCap, &QLineEdit::textEdited, this, &SelectionWindowBase::edRefCapChange);
    for (QLineEdit* e : {edt0, edtV1, edDt0, edtC, edtEx1, edFrequency})
        connect(e, &QLineEdit::textEdited, this, &SelectionWindowBase::InputChange);
    for (QLineEdit* e : {edRefCap, edt0, edtV1, edDt0, edtC, edtEx1, edFrequency})
        TakeReturn(e, [this] { ReturnInInput(); });
    connect(UpDown1, &SpinButton::positionChanged, this, &SelectionWindowBase::UpDown1Click);
    connect(btnImagePlus, &QToolButton::clicked, this, &SelectionWindowBase::btnImagePlusClick);
    connect(btnImageMinus, &QToolButton::clicked, this, &SelectionWindowBase::btnImageMinusClick);
    connect(sbData, &QPushButton::clicked, this, &SelectionWindowBase::sbDataClick);
    connect(sbQuery, &QPushButton::clicked, this, &SelectionWindowBase::sbQueryClick);
    connect(sbTender, &QPushButton::clicked, this, &SelectionWindowBase::sbTenderClick);
    connect(sbCompare, &QPushButton::clicked, this, &SelectionWindowBase::sbCompareClick);
}
