#include "inquiry/TFormQuery.h"

#include "inquiry/InquiryText.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

void setBold(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// A memo as tall as `lines` lines of its font.
void setVisibleLines(QPlainTextEdit* memo, int lines) {
    const int frame = 2 * memo->frameWidth();
    const int margins = static_cast<int>(2 * memo->document()->documentMargin());
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + frame + margins);
}

QPlainTextEdit* newMemo(QWidget* parent, int lines) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setTabChangesFocus(true);
    setVisibleLines(memo, lines);
    return memo;
}

} // namespace

void TFormQuery::buildControls() {
    m_pages = new QStackedWidget(this);
    m_inquiryPage = buildInquiryPage();
    m_senderPage = buildSenderPage();
    m_pages->addWidget(m_inquiryPage);
    m_pages->addWidget(m_senderPage);

    m_buttonBar = new QWidget(this);
    btnHelp = new QPushButton(m_buttonBar);
    btnClose = new QPushButton(m_buttonBar);
    for (QPushButton* button : {btnHelp, btnClose})
        button->setAutoDefault(false);
    lbStatus = new QLabel(m_buttonBar);
    lbStatus->setWordWrap(true);
    lbStatus->hide();
    auto* bar = new QHBoxLayout(m_buttonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(lbStatus, 1);
    bar->addStretch();
    bar->addWidget(btnClose);
    bar->addWidget(btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_buttonBar);

    connect(sbSend2, &QPushButton::clicked, this, &TFormQuery::sbSend2Click);
    connect(sbPrint2, &QPushButton::clicked, this, &TFormQuery::sbPrint2Click);
    connect(sbCustSave, &QPushButton::clicked, this, &TFormQuery::sbCustSaveClick);
    connect(CancelBtn1, &QPushButton::clicked, this, &TFormQuery::CancelBtn1Click);
    connect(sbSend1, &QPushButton::clicked, this, &TFormQuery::sbSend1Click);
    connect(sbPrint1, &QPushButton::clicked, this, &TFormQuery::sbPrint1Click);
    connect(cboxCustomer, &QCheckBox::toggled, this, &TFormQuery::cboxCustomerClick);
    connect(cbCustSelect, &QComboBox::activated, this, &TFormQuery::cbCustSelectClick);
    connect(btnNewCustomer, &QPushButton::clicked, this, &TFormQuery::btnNewCustomerClick);
    connect(btnClose, &QPushButton::clicked, this, &TFormQuery::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TFormQuery::btnHelpClick);
    for (QLineEdit* edit : {ed281, ed279, ed280, ed282, ed283, ed113})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { updateUnitLabel(edit); });
}

QWidget* TFormQuery::buildInquiryPage() {
    auto* page = new QWidget(this);
    const auto label = [page] { return new QLabel(page); };
    const auto edit = [page] { return new QLineEdit(page); };

    lbCapt273 = label();
    lbAddressee = label();
    setBold(lbAddressee);
    lbCapt274 = label();
    edSubject = edit();
    edSubject->setMaxLength(255);
    lbCapt275 = label();
    edProduct = edit();
    edProduct->setMaxLength(255);
    lbCapt276 = label();
    edModel = edit();
    edModel->setMaxLength(50);
    lbCapt277 = label();
    edPieces = edit();
    edPieces->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 8 + 16);

    auto* head = new QGridLayout;
    head->addWidget(lbCapt273, 0, 0);
    head->addWidget(lbAddressee, 0, 1, 1, 3);
    head->addWidget(lbCapt274, 1, 0);
    head->addWidget(edSubject, 1, 1, 1, 3);
    head->addWidget(lbCapt275, 2, 0);
    head->addWidget(edProduct, 2, 1, 1, 3);
    head->addWidget(lbCapt276, 3, 0);
    head->addWidget(edModel, 3, 1);
    head->addWidget(lbCapt277, 3, 2, Qt::AlignRight);
    head->addWidget(edPieces, 3, 3);
    head->setColumnStretch(1, 1);

    lbCapt278 = label();
    setBold(lbCapt278);
    gbConditions = new QGroupBox(page);
    const auto inBox = [this] { return new QLabel(gbConditions); };
    lbCapt111 = inBox();
    ed111 = new QLineEdit(gbConditions);
    ed111->setMaxLength(10);
    lbCapt112 = inBox();
    cb112 = new QComboBox(gbConditions);
    cb112->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lbCapt113 = inBox();
    ed113 = new QLineEdit(gbConditions);
    lb113Unit = inBox();
    lbCapt281 = inBox();
    ed281 = new QLineEdit(gbConditions);
    lb281Unit = inBox();
    lbCapt279 = inBox();
    ed279 = new QLineEdit(gbConditions);
    lb279Unit = inBox();
    lbCapt280 = inBox();
    ed280 = new QLineEdit(gbConditions);
    lb280Unit = inBox();
    lbCapt282 = inBox();
    ed282 = new QLineEdit(gbConditions);
    lb282Unit = inBox();
    lbCapt283 = inBox();
    ed283 = new QLineEdit(gbConditions);
    lb283Unit = inBox();
    // Room for a number as the user's units show it.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")) + 16;
    for (QLineEdit* number : {ed113, ed281, ed279, ed280, ed282, ed283})
        number->setFixedWidth(numberWidth);
    ed111->setFixedWidth(numberWidth);

    auto* conditions = new QGridLayout(gbConditions);
    const struct {
        QLabel* caption;
        QWidget* field;
        QLabel* unit;
        int row;
        int column;
    } cells[] = {
        {lbCapt111, ed111, nullptr, 0, 0},   {lbCapt112, cb112, nullptr, 0, 3},
        {lbCapt281, ed281, lb281Unit, 1, 0}, {lbCapt113, ed113, lb113Unit, 1, 3},
        {lbCapt279, ed279, lb279Unit, 2, 0}, {lbCapt280, ed280, lb280Unit, 2, 3},
        {lbCapt282, ed282, lb282Unit, 3, 0}, {lbCapt283, ed283, lb283Unit, 3, 3},
    };
    for (const auto& cell : cells) {
        cell.caption->setBuddy(cell.field);
        conditions->addWidget(cell.caption, cell.row, cell.column);
        if (cell.unit) {
            conditions->addWidget(cell.field, cell.row, cell.column + 1);
            conditions->addWidget(cell.unit, cell.row, cell.column + 2);
        } else {
            conditions->addWidget(cell.field, cell.row, cell.column + 1, 1, 2);
        }
    }
    conditions->setColumnStretch(2, 1);
    conditions->setColumnStretch(5, 1);
    conditions->setColumnMinimumWidth(2, 4 * numberWidth / 3);
    conditions->setHorizontalSpacing(8);

    lbCapt284 = label();
    Memo3 = newMemo(page, 4);
    lbCapt284->setBuddy(Memo3);

    cboxCustomer = new QCheckBox(page);
    cbCustSelect = new QComboBox(page);
    cbCustSelect->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbCustSelect->setMinimumContentsLength(24);
    btnNewCustomer = new QPushButton(page);
    btnNewCustomer->setAutoDefault(false);
    auto* customer = new QHBoxLayout;
    customer->addWidget(cboxCustomer);
    customer->addWidget(cbCustSelect, 1);
    customer->addWidget(btnNewCustomer);
    customer->addStretch();

    sbSend2 = new QPushButton(page);
    sbSend2->setDefault(true);
    sbPrint2 = new QPushButton(page);
    sbCustSave = new QPushButton(page);
    for (QPushButton* button : {sbPrint2, sbCustSave})
        button->setAutoDefault(false);
    auto* commands = new QHBoxLayout;
    commands->addWidget(sbSend2);
    commands->addWidget(sbPrint2);
    commands->addWidget(sbCustSave);
    commands->addStretch();

    for (QLabel* caption : {lbCapt274, lbCapt275, lbCapt276, lbCapt277})
        caption->setBuddy(caption == lbCapt274   ? static_cast<QWidget*>(edSubject)
                          : caption == lbCapt275 ? edProduct
                          : caption == lbCapt276 ? edModel
                                                 : edPieces);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(head);
    layout->addSpacing(4);
    layout->addWidget(lbCapt278);
    layout->addWidget(gbConditions);
    layout->addWidget(lbCapt284);
    layout->addWidget(Memo3, 1);
    layout->addLayout(customer);
    layout->addSpacing(4);
    layout->addLayout(commands);
    return page;
}

QWidget* TFormQuery::buildSenderPage() {
    auto* page = new QWidget(this);
    lbCapt271 = new QLabel(page);
    setBold(lbCapt271);
    auto* box = new QGroupBox(page);
    for (QLineEdit** edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5})
        *edit = new QLineEdit(box);
    Memo1 = newMemo(box, 3);
    Memo2 = newMemo(box, 3);
    for (QLabel** caption :
         {&lbCapt240, &lbCapt241, &lbCapt246, &lbCapt247, &lbCapt243, &lbCapt244, &lbCapt245})
        *caption = new QLabel(box);
    const int average = fontMetrics().averageCharWidth();
    for (QWidget* field : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                           static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Memo2)})
        field->setMinimumWidth(28 * average);
    for (QLineEdit* field : {Edit3, Edit4, Edit5})
        field->setMinimumWidth(20 * average);

    auto* grid = new QGridLayout(box);
    const struct {
        QLabel* caption;
        QWidget* field;
        int row;
        int column;
    } cells[] = {{lbCapt240, Edit1, 0, 0}, {lbCapt241, Edit2, 1, 0}, {lbCapt246, Memo1, 2, 0},
                 {lbCapt247, Memo2, 3, 0}, {lbCapt243, Edit3, 0, 3}, {lbCapt244, Edit4, 1, 3},
                 {lbCapt245, Edit5, 2, 3}};
    const int lineHeight = Edit1->sizeHint().height();
    for (const auto& cell : cells) {
        cell.caption->setBuddy(cell.field);
        cell.caption->setMinimumHeight(lineHeight);
        // Captions stand at the top of their field, also beside the taller address memos.
        grid->addWidget(cell.caption, cell.row, cell.column, Qt::AlignTop);
        grid->addWidget(cell.field, cell.row, cell.column + 1, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(4, 2);
    grid->setColumnMinimumWidth(2, 12);
    grid->setRowStretch(4, 1);

    cb320 = new QCheckBox(page);
    sbSend1 = new QPushButton(page);
    sbPrint1 = new QPushButton(page);
    CancelBtn1 = new QPushButton(page);
    CancelBtn1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cb320);
    buttons->addStretch();
    buttons->addWidget(sbSend1);
    buttons->addWidget(sbPrint1);
    buttons->addWidget(CancelBtn1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbCapt271);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);
    return page;
}

void TFormQuery::applyTexts() {
    const Language l = m_language;
    const auto caption = [l](int number) { return InquiryText::caption(l, number); };
    setWindowTitle(l.text(TextId::InquiryTitle));
    const std::pair<QLabel*, int> labels[] = {
        {lbCapt111, 111}, {lbCapt112, 112}, {lbCapt113, 113}, {lbCapt271, 271}, {lbCapt273, 273},
        {lbCapt274, 274}, {lbCapt275, 275}, {lbCapt276, 276}, {lbCapt277, 277}, {lbCapt278, 278},
        {lbCapt279, 279}, {lbCapt280, 280}, {lbCapt281, 281}, {lbCapt282, 282}, {lbCapt283, 283},
        {lbCapt284, 284}, {lbCapt240, 240}, {lbCapt241, 241}, {lbCapt243, 243}, {lbCapt244, 244},
        {lbCapt245, 245}, {lbCapt246, 246}, {lbCapt247, 247}};
    for (const auto& [label, number] : labels)
        label->setText(caption(number));
    // The address captions have no ":" of their own; the other captions of the page end in one.
    lbCapt246->setText(caption(TextId::PostalAddress) + QLatin1Char(':'));
    lbCapt247->setText(caption(TextId::DeliveryAddress) + QLatin1Char(':'));
    btnNewCustomer->setText(l.text(TextId::MenuNew));
    btnClose->setText(l.text(TextId::MenuClose));
    sbCustSave->setText(l.text(TextId::MenuSave));
    sbPrint1->setText(l.text(TextId::MenuPrint));
    CancelBtn1->setText(l.text(TextId::Cancel));
    btnHelp->setText(l.text(TextId::DialogHelp));
    sbSend1->setText(l.text(TextId::Send));
    cboxCustomer->setText(l.text(TextId::AddCustomerData));
    cb320->setText(l.text(TextId::PrintAsFaxForm));
    sbSend2->setText(sbSend1->text());
    sbPrint2->setText(sbPrint1->text());
}
