#include "inquiry/TPrintDataDlg.h"

#include "inquiry/TFormCustomer.h"
#include "platform/IniFile.h"
#include "printing/TSimplePrint.h"
#include "project/CustomerLines.h"
#include "project/CustomerRegister.h"
#include "shell/HelpFiles.h"
#include "shell/HelpSystem.h"
#include "shell/ProgramPaths.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// A label caption that ends in ":" whatever the text table gives, keeping its mnemonic.
QString labelCaption(const QString& text) {
    return RemoveChars(text, QStringLiteral(":")).trimmed() + QLatin1Char(':');
}

} // namespace

TPrintDataDlg::TPrintDataDlg(const QString& programFolder, const QString& settingsFile,
                             MessageService& messages, Language language, HelpSystem* help,
                             QWidget* parent)
    : QDialog(parent), m_language(language), m_help(help) {
    setWindowTitle(StripAmpersands(language.text(TextId::ButtonPrint)));

    Panel1 = new QWidget(this);
    lbCapt240 = new QLabel(labelCaption(language.text(TextId::Name)), Panel1);
    lbCapt241 = new QLabel(labelCaption(language.text(TextId::Company)), Panel1);
    lbCapt284 = new QLabel(labelCaption(language.text(TextId::Comment)), Panel1);
    ed240 = new QLineEdit(Panel1);
    ed241 = new QLineEdit(Panel1);
    ed284 = new QLineEdit(Panel1);
    auto* panelGrid = new QGridLayout(Panel1);
    panelGrid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (auto [label, edit] :
         {std::pair{lbCapt240, ed240}, {lbCapt241, ed241}, {lbCapt284, ed284}}) {
        edit->setMaxLength(255);
        edit->setMinimumWidth(260);
        label->setBuddy(edit);
        panelGrid->addWidget(label, row, 0);
        panelGrid->addWidget(edit, row, 1);
        ++row;
    }
    panelGrid->setColumnStretch(1, 1);

    GroupBox1 = new QGroupBox(StripAmpersands(language.text(TextId::MenuPrint)), this);
    auto* sections = new QGridLayout(GroupBox1);
    QCheckBox** boxes[] = {&cbox300, &cbox301, &cbox302, &cbox303,
                           &cbox304, &cbox305, &cbox306, &cbox307};
    for (int i = 0; i < 8; ++i) {
        *boxes[i] = new QCheckBox(language.text(TextId::AllSections + i), GroupBox1);
        // "All" heads the first column; the sections follow in two columns.
        if (i == 0)
            sections->addWidget(*boxes[i], 0, 0, 1, 2);
        else
            sections->addWidget(*boxes[i], 1 + (i - 1) % 4, (i - 1) / 4);
    }
    // The curves take the free place after the notes.
    cbox308 = new QCheckBox(language.text(TextId::PerformanceCurves), GroupBox1);
    sections->addWidget(cbox308, 4, 1);

    cboxCustomer = new QCheckBox(language.text(TextId::AddCustomerData), this);
    cbCustSelect = new QComboBox(this);
    cbCustSelect->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbCustSelect->setMinimumContentsLength(24);
    btnNewCustomer = new QPushButton(language.text(TextId::MenuNew), this);
    btnNewCustomer->setAutoDefault(false);
    auto* customerRow = new QHBoxLayout;
    customerRow->setContentsMargins(20, 0, 0, 0);
    customerRow->addWidget(cbCustSelect, 1);
    customerRow->addWidget(btnNewCustomer);

    OKBtn = new QPushButton(language.text(TextId::MenuPrint), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(language.text(TextId::Cancel), this);
    CancelBtn->setAutoDefault(false);
    HelpBtn = new QPushButton(language.text(TextId::DialogHelp), this);
    HelpBtn->setAutoDefault(false);
    HelpBtn->setVisible(m_help != nullptr);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(GroupBox1);
    layout->addWidget(cboxCustomer);
    layout->addLayout(customerRow);
    layout->addStretch(1);
    layout->addLayout(buttons);

    for (QCheckBox* box : SectionBoxes()) {
        if (box == cbox300)
            connect(box, &QCheckBox::clicked, this, &TPrintDataDlg::cbox300Click);
        else
            connect(box, &QCheckBox::clicked, this, &TPrintDataDlg::cbox301Click);
        connect(box, &QCheckBox::toggled, this, &TPrintDataDlg::updateOkButton);
    }
    connect(cboxCustomer, &QCheckBox::toggled, this, &TPrintDataDlg::cboxCustomerClick);
    connect(btnNewCustomer, &QPushButton::clicked, this, &TPrintDataDlg::btnNewCustomerClick);
    connect(OKBtn, &QPushButton::clicked, this, &TPrintDataDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TPrintDataDlg::HelpBtnClick);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &TPrintDataDlg::HelpBtnClick);

    const IniFile settings(settingsFile);
    ed240->setText(settings.readString(QStringLiteral("PersData"), QStringLiteral("Name")));
    ed241->setText(settings.readString(QStringLiteral("PersData"), QStringLiteral("Company")));

    // The register window stays hidden until the "new" button shows it.
    m_register = new TFormCustomer(ProgramPaths::inFolder(programFolder).customerRegister,
                                   settingsFile, messages, language, this);
    m_register->hide();
    fillCustomerList(0);
    // A customer block is printed only when asked for: the first customer of the register is
    // not necessarily the one this printout is meant for.
    cboxCustomer->setChecked(false);
    cboxCustomerClick();
    updateOkButton();
}

TPrintDataDlg::~TPrintDataDlg() = default;

QList<QCheckBox*> TPrintDataDlg::SectionBoxes() const {
    return {cbox300, cbox301, cbox302, cbox303, cbox304, cbox305, cbox306, cbox307, cbox308};
}

QCheckBox* TPrintDataDlg::SectionBox(int number) const {
    const QList<QCheckBox*> boxes = SectionBoxes();
    return number >= 300 && number <= PrintDialogData::LastSection ? boxes[number - 300] : nullptr;
}

void TPrintDataDlg::SetCallerKind(int kind) {
    m_callerKind = kind;
    m_activated = false;
    FormActivate();
}

void TPrintDataDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TPrintDataDlg::FormActivate() {
    // The sections are set up once for the caller; returning from the customer window must not
    // undo what the user chose.
    if (m_activated)
        return;
    m_activated = true;
    if (m_callerKind == CallerSelection) {
        for (QCheckBox* box : SectionBoxes()) {
            box->setEnabled(false);
            box->setChecked(false);
        }
        cbox301->setEnabled(true);
        cbox301->setChecked(true);
    } else if (m_callerKind == CallerDataSheet) {
        for (QCheckBox* box : SectionBoxes())
            box->setEnabled(true);
        cbox301->setEnabled(false);
        cbox301->setChecked(false);
    }
    cbox301Click();
    updateOkButton();
}

void TPrintDataDlg::cbox300Click() {
    // "All" checks every section the caller offers, and unchecks them again.
    const bool all = cbox300->isChecked();
    for (QCheckBox* box : SectionBoxes()) {
        if (box != cbox300)
            box->setChecked(all && box->isEnabled());
    }
    updateOkButton();
}

void TPrintDataDlg::cbox301Click() {
    bool all = true;
    bool any = false;
    for (QCheckBox* box : SectionBoxes()) {
        if (box == cbox300 || !box->isEnabled())
            continue;
        any = true;
        all = all && box->isChecked();
    }
    cbox300->setChecked(any && all);
    updateOkButton();
}

void TPrintDataDlg::updateOkButton() {
    // Nothing to print is nothing to confirm.
    bool any = false;
    for (QCheckBox* box : SectionBoxes())
        any = any || (box != cbox300 && box->isEnabled() && box->isChecked());
    OKBtn->setEnabled(any);
}

void TPrintDataDlg::cboxCustomerClick() {
    const bool shown = cboxCustomer->isChecked();
    cbCustSelect->setVisible(shown);
    btnNewCustomer->setVisible(shown);
}

void TPrintDataDlg::fillCustomerList(int select) {
    cbCustSelect->clear();
    cbCustSelect->addItems(m_register->NameList());
    if (cbCustSelect->count() > 0)
        cbCustSelect->setCurrentIndex(std::clamp(select, 0, cbCustSelect->count() - 1));
}

void TPrintDataDlg::btnNewCustomerClick() {
    m_register->cbCustomer->setCurrentIndex(cbCustSelect->currentIndex());
    const int result = RunDialog(m_runDialog, *m_register);
    m_register->hide();
    if (result != QDialog::Accepted)
        return;
    fillCustomerList(m_register->cbCustomer->currentIndex());
}

void TPrintDataDlg::OKBtnClick() {
    if (!OKBtn->isEnabled())
        return;
    m_data = PrintDialogData();
    for (int box = 300; box <= PrintDialogData::LastSection; ++box) {
        const QCheckBox* check = SectionBox(box);
        m_data.setSection(box, check->isEnabled() && check->isChecked());
    }
    m_data.sender = {ed240->text().trimmed(), ed241->text().trimmed(), ed284->text().trimmed()};
    const int chosen = cbCustSelect->currentIndex();
    const QList<CustomerRecord>& entries = m_register->Entries();
    m_data.addCustomer = cboxCustomer->isChecked() && chosen >= 0 && chosen < entries.size();
    if (m_data.addCustomer) {
        m_data.customerCaptions = CustomerCaptionList(m_language);
        m_data.customerValues = CustomerValueList(entries[chosen]);
    }
    accept();
}

void TPrintDataDlg::ApplyCustomerBlock(TSimplePrint& print) const {
    ::ApplyCustomerBlock(m_data, print);
}

void TPrintDataDlg::HelpBtnClick() {
    if (m_help)
        m_help->showTopic(HelpFiles::PrintTopic);
}
