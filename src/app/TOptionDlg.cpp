#include "app/TOptionDlg.h"

#include "app/UnitSetChoice.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "shell/HelpFiles.h"
#include "shell/HelpSystem.h"
#include "shell/PersonalData.h"
#include "shell/ProgramContext.h"
#include "texts/Language.h"
#include "texts/Messages.h"
#include "texts/Texts.h"
#include "units/UnitSets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* buddyLabel(QWidget* buddy) {
    auto* label = new QLabel;
    label->setBuddy(buddy);
    return label;
}

} // namespace

TOptionDlg::TOptionDlg(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    UserUnits = context.userUnits.get();
    PageControl1 = new QTabWidget(this);
    TabSheet1 = createPersonalPage();
    TabSheet2 = createUnitsPage();
    TabSheet3 = createGeneralPage();
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(TabSheet3, QString());

    OKBtn = new QPushButton(this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    HelpBtn = new QPushButton(this);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        if (OKBtnClick())
            accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TOptionDlg::HelpBtnClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);

    fillPersonalData();
    PersonalDataChanged = false;
    SetSIUnits(SIUnits, context.paths.unitsFile, context.messages);
    SetImperialUnits(ImperialUnits, context.paths.unitsFile, context.messages);
}

TOptionDlg::~TOptionDlg() = default;

QWidget* TOptionDlg::createPersonalPage() {
    auto* page = new QWidget;
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit;
    Edit4 = new QLineEdit;
    Edit5 = new QLineEdit;
    Memo1 = new QPlainTextEdit;
    Memo2 = new QPlainTextEdit;
    for (QPlainTextEdit* memo : {Memo1, Memo2}) {
        memo->setTabChangesFocus(true);
        memo->setMinimumHeight(90);
    }
    lbCapt[0] = buddyLabel(Edit1);
    lbCapt[1] = buddyLabel(Edit2);
    lbCapt[2] = new QLabel; // heading of the two addresses
    lbCapt[3] = buddyLabel(Edit3);
    lbCapt[4] = buddyLabel(Edit4);
    lbCapt[5] = buddyLabel(Edit5);
    lbCapt[6] = buddyLabel(Memo1);
    lbCapt[7] = buddyLabel(Memo2);
    QFont heading = lbCapt[2]->font();
    heading.setBold(true);
    lbCapt[2]->setFont(heading);

    auto* grid = new QGridLayout(page);
    grid->addWidget(lbCapt[0], 0, 0);
    grid->addWidget(Edit1, 0, 1, 1, 2);
    grid->addWidget(lbCapt[1], 1, 0);
    grid->addWidget(Edit2, 1, 1, 1, 2);
    grid->addWidget(lbCapt[2], 2, 0);
    grid->addWidget(lbCapt[6], 3, 1);
    grid->addWidget(lbCapt[7], 3, 2);
    grid->addWidget(Memo1, 4, 1);
    grid->addWidget(Memo2, 4, 2);
    grid->addWidget(lbCapt[3], 5, 0);
    grid->addWidget(Edit3, 5, 1, 1, 2);
    grid->addWidget(lbCapt[4], 6, 0);
    grid->addWidget(Edit4, 6, 1, 1, 2);
    grid->addWidget(lbCapt[5], 7, 0);
    grid->addWidget(Edit5, 7, 1, 1, 2);
    grid->setRowStretch(8, 1);

    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5})
        connect(edit, &QLineEdit::textChanged, this, &TOptionDlg::Edit1Change);
    for (QPlainTextEdit* memo : {Memo1, Memo2})
        connect(memo, &QPlainTextEdit::textChanged, this, &TOptionDlg::Edit1Change);
    return page;
}

QWidget* TOptionDlg::createUnitsPage() {
    auto* page = new QWidget;
    rgUniBase = new QGroupBox;
    rgUniBaseButtons = new QButtonGroup(this);
    auto* baseLayout = new QVBoxLayout(rgUniBase);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton;
        rgUniBaseButtons->addButton(button, i);
        baseLayout->addWidget(button);
    }
    baseLayout->addStretch(1);
    connect(rgUniBaseButtons, &QButtonGroup::idClicked, this, &TOptionDlg::rgUniBaseClick);

    auto* unitGrid = new QGridLayout;
    int row = 0;
    for (int k : UnitSetChoice::ChoiceParams) {
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("cbUni%1").arg(k));
        combo->setMinimumContentsLength(12);
        auto* label = buddyLabel(combo);
        label->setObjectName(QStringLiteral("lbUniCapt%1").arg(k));
        cbUni[static_cast<size_t>(k)] = combo;
        lbUniCapt[static_cast<size_t>(k)] = label;
        connect(combo, &QComboBox::activated, this, &TOptionDlg::cbUni8Click);
        if (UnitSetChoice::isVisibleParam(k)) {
            unitGrid->addWidget(label, row, 0);
            unitGrid->addWidget(combo, row, 1);
            ++row;
        } else {
            // Kept for the unit choice (and MatchingUnitSet) but not shown.
            label->setParent(page);
            combo->setParent(page);
            label->hide();
            combo->hide();
        }
    }
    unitGrid->setRowStretch(row, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(rgUniBase);
    layout->addLayout(unitGrid, 1);
    return page;
}

QWidget* TOptionDlg::createGeneralPage() {
    auto* page = new QWidget;
    GroupBox2 = new QGroupBox;
    cbAutoCalc = new QCheckBox;
    cbSaveForm = new QCheckBox;
    cbAutoInquiry = new QCheckBox;
    cbCompoundComp = new QCheckBox;
    auto* switches = new QVBoxLayout(GroupBox2);
    for (QCheckBox* box : {cbAutoCalc, cbSaveForm, cbAutoInquiry, cbCompoundComp})
        switches->addWidget(box);

    GroupBox1 = new QGroupBox(QStringLiteral(" KRYONVEL "));
    edFName = new QLineEdit;
    edFAd1 = new QLineEdit;
    edFAd2 = new QLineEdit;
    edFPhone = new QLineEdit;
    edFFax = new QLineEdit;
    edFEMail = new QLineEdit;
    for (size_t i = 0; i < lbF.size(); ++i)
        lbF[i] = new QLabel;
    auto* maker = new QGridLayout(GroupBox1);
    maker->addWidget(edFName, 0, 1);
    maker->addWidget(lbF[0], 1, 0);
    maker->addWidget(edFAd1, 1, 1);
    maker->addWidget(edFAd2, 2, 1);
    maker->addWidget(lbF[1], 3, 0);
    maker->addWidget(edFPhone, 3, 1);
    maker->addWidget(lbF[2], 4, 0);
    maker->addWidget(edFFax, 4, 1);
    maker->addWidget(lbF[3], 5, 0);
    maker->addWidget(edFEMail, 5, 1);
    lbF[0]->setBuddy(edFAd1);
    lbF[1]->setBuddy(edFPhone);
    lbF[2]->setBuddy(edFFax);
    lbF[3]->setBuddy(edFEMail);
    connect(edFName, &QLineEdit::textChanged, this, &TOptionDlg::edFNameChange);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(GroupBox2);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);
    return page;
}

void TOptionDlg::fillPersonalData() {
    const PersonalData data = PersonalData::read(IniFile(m_context.paths.settingsFile));
    Edit1->setText(data.name);
    Edit2->setText(data.company);
    Edit3->setText(data.phone);
    Edit4->setText(data.fax);
    Edit5->setText(data.email);
    Memo1->setPlainText(data.postLines.join(QLatin1Char('\n')));
    Memo2->setPlainText(data.deliveryLines.join(QLatin1Char('\n')));
}

void TOptionDlg::setPromptMode(bool prompt) {
    m_promptMode = prompt;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), !prompt);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), !prompt);
    if (prompt)
        PageControl1->setCurrentWidget(TabSheet1);
}

void TOptionDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        windowActivated();
}

void TOptionDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Labelled and filled before it is first seen, also where the window system does not
    // activate it.
    windowActivated();
}

void TOptionDlg::windowActivated() {
    if (!Activated)
        FormActivate();
}

void TOptionDlg::FormActivate() {
    ApplyTexts();
    PersonalDataChanged = false;
    Activated = true;
    if (m_promptMode && !m_promptShown) {
        m_promptShown = true;
        const Language language = m_context.language;
        const QString text = language.text(TextId::PersonalDataRequest) + kMessageLineBreak +
                             language.text(TextId::PersonalDataUse);
        // Shown once the dialog is on the screen, not from inside its activation.
        QTimer::singleShot(0, this, [this, text] { m_context.messages->information(text); });
    }
}

void TOptionDlg::ApplyTexts() {
    const Language language = m_context.language;
    const auto text = [language](int number) { return language.text(number); };
    setWindowTitle(text(TextId::MenuSettings));
    PageControl1->setTabText(0, text(TextId::PersonalData));
    PageControl1->setTabText(1, text(TextId::UnitsOfMeasure));
    PageControl1->setTabText(2, text(TextId::General));
    OKBtn->setText(text(TextId::Ok));
    CancelBtn->setText(text(TextId::Cancel));
    HelpBtn->setText(text(TextId::DialogHelp));
    for (int i = 0; i < 8; ++i) {
        const QString caption = text(TextId::Name + i);
        lbCapt[static_cast<size_t>(i)]->setText(i == 2 ? StripAmpersands(caption) : caption);
    }
    cbSaveForm->setText(text(TextId::SaveWindowPositionOnExit));
    cbAutoCalc->setText(text(TextId::CalculateAutomatically));
    GroupBox2->setTitle(QLatin1Char(' ') + text(TextId::ProgramSettings) + QLatin1Char(' '));
    rgUniBase->setTitle(text(TextId::SystemOfUnits));
    for (int i = 0; i < 3; ++i)
        rgUniBaseButtons->button(i)->setText(text(TextId::SiUnits + i));
    cbAutoInquiry->setText(text(TextId::AutomaticInquiry));
    cbCompoundComp->setText(text(TextId::CompoundCompressors));
    for (int i = 0; i < 4; ++i)
        lbF[static_cast<size_t>(i)]->setText(text(TextId::Address + i));

    {
        const QSignalBlocker blockName(edFName);
        const MakerData& maker = m_context.maker;
        edFName->setText(maker.name);
        edFAd1->setText(maker.address1);
        edFAd2->setText(maker.address2);
        edFPhone->setText(maker.phone);
        edFFax->setText(maker.fax);
        edFEMail->setText(maker.salesMail);
    }
    cbAutoCalc->setChecked(m_context.switches.autoCalc);
    cbAutoInquiry->setChecked(m_context.switches.autoInquiry);
    cbCompoundComp->setChecked(m_context.switches.compound);

    if (UserUnits) {
        for (int k : UnitSetChoice::ChoiceParams) {
            const auto index = static_cast<size_t>(k);
            lbUniCapt[index]->setText(UserUnits->ParamName(k) + QLatin1Char(':'));
            QComboBox* combo = cbUni[index];
            combo->clear();
            combo->addItems(UnitSetChoice::unitNames(*UserUnits, UserUnits->ParamKind(k)));
            combo->setCurrentIndex(
                UserUnits->ParamUnit(k) < combo->count() ? UserUnits->ParamUnit(k) : -1);
        }
        setBaseItem(MatchingUnitSet());
        UnitsChanged = false;
    }
}

int TOptionDlg::MatchingUnitSet() const {
    std::vector<std::pair<int, int>> choice;
    for (int k : UnitSetChoice::ChoiceParams)
        choice.emplace_back(k, cbUni[static_cast<size_t>(k)]->currentIndex());
    if (!SIUnits || !ImperialUnits)
        return 2;
    return UnitSetChoice::MatchingUnitSet(choice, *SIUnits, *ImperialUnits);
}

void TOptionDlg::setBaseItem(int item) {
    if (rgUniBaseButtons->checkedId() == item)
        return;
    rgUniBaseButtons->button(item)->setChecked(true);
    rgUniBaseClick();
}

void TOptionDlg::rgUniBaseClick() {
    if (!BaseClickActive)
        return;
    const int item = rgUniBaseButtons->checkedId();
    const TUserParams* source = item == 0   ? SIUnits.get()
                                : item == 1 ? ImperialUnits.get()
                                            : UserUnits;
    if (!source)
        return;
    for (int k : UnitSetChoice::ChoiceParams)
        cbUni[static_cast<size_t>(k)]->setCurrentIndex(source->ParamUnit(k));
    UnitsChanged = true;
}

void TOptionDlg::cbUni8Click() {
    BaseClickActive = false;
    setBaseItem(MatchingUnitSet());
    BaseClickActive = true;
    UnitsChanged = true;
}

void TOptionDlg::Edit1Change() {
    PersonalDataChanged = true;
}

void TOptionDlg::edFNameChange() {
    if (!Activated)
        return;
    MakerData& maker = m_context.maker;
    maker.name = edFName->text();
    maker.address1 = edFAd1->text();
    maker.address2 = edFAd2->text();
    maker.phone = edFPhone->text();
    maker.fax = edFFax->text();
    maker.salesMail = edFEMail->text();
}

void TOptionDlg::HelpBtnClick() {
    if (m_context.help)
        m_context.help->showTopic(HelpFiles::OptionsTopic);
}

bool TOptionDlg::OKBtnClick() {
    const bool writable = ProgramSettings::isWritable(m_context.paths.settingsFile);
    IniFile settings(m_context.paths.settingsFile);
    // Personal data and units reach the file together or not at all.
    IniFile::Changes changes;
    if (PersonalDataChanged && writable) {
        PersonalData data;
        data.name = Edit1->text();
        data.company = Edit2->text();
        data.postLines = PersonalData::addressLines(Memo1->toPlainText());
        data.deliveryLines = PersonalData::addressLines(Memo2->toPlainText());
        data.phone = Edit3->text();
        data.fax = Edit4->text();
        data.email = Edit5->text();
        data.addTo(changes, settings, PersonalData::Scope::WithDelivery);
    }
    QList<int> units;
    if (UnitsChanged && UserUnits) {
        QList<IniFile::Entry> stored;
        for (int k : UnitSetChoice::ChoiceParams) {
            if (!UnitSetChoice::isStoredParam(k))
                continue;
            const int unit = cbUni[static_cast<size_t>(k)]->currentIndex();
            units.append(k);
            stored.append({QString::number(k), QString::number(unit)});
        }
        if (writable)
            changes.replaceSection(QStringLiteral("Units"), stored);
    }
    if (!changes.isEmpty() && !settings.apply(changes)) {
        // Nothing has changed, in the file or in the run: the user may try again or cancel.
        if (m_context.messages)
            m_context.messages->error(
                QStringLiteral("IO-") +
                BuildMessage(m_context.language, 0, {settings.errorString()}));
        return false;
    }
    for (int k : units)
        UserUnits->Param(k).unit = cbUni[static_cast<size_t>(k)]->currentIndex();
    m_context.switches.autoCalc = cbAutoCalc->isChecked();
    m_context.switches.autoInquiry = cbAutoInquiry->isChecked();
    m_context.switches.compound = cbCompoundComp->isChecked();
    return true;
}
