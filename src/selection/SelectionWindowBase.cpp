#include "selection/SelectionWindowBase.h"

#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/NumberFormat.h"
#include "project/TCustomerSettings.h"
#include "selection/ProjectMapping.h"
#include "selection/RadioGroup.h"
#include "selection/RefrigerantList.h"
#include "selection/SelectComboItem.h"
#include "selection/SpinButton.h"
#include "shell/HelpFiles.h"
#include "shell/HelpSystem.h"
#include "shell/ProgramContext.h"
#include "texts/Texts.h"
#include "units/UnitSets.h"
#include "widgets/TImageGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace {

SelectionContext selectionContext(ProgramContext& context) {
    return SelectionContext{*context.userUnits, *context.properties, context.paths.dataFolder,
                            context.language, context.decimalSeparator};
}

} // namespace

SelectionWindowBase::SelectionWindowBase(ProgramContext& context, SelectionWindowTraits traits,
                                         QWidget* parent)
    : QWidget(parent), m_context(context), m_traits(std::move(traits)),
      m_engine(m_traits.Family, selectionContext(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_windowNumber = ++m_context.openWindows[ProductFamilyNumber(family())];
}

SelectionWindowBase::~SelectionWindowBase() {
    --m_context.openWindows[ProductFamilyNumber(family())];
}

void SelectionWindowBase::FormCreate() {
    createControls();
    fillRefrigerantList();

    // Initial texts are written for SI units; ApplyUnits below shows them in the user's units.
    m_inputActive = false;
    edRefCap->setText(m_traits.RequiredCapacity);
    edFrequency->setText(QStringLiteral("50"));
    edt0->setText(QStringLiteral("-10"));
    edtV1->setText(QStringLiteral("20"));
    edDt0->setText(QStringLiteral("7"));
    edtC->setText(m_traits.Condensing);
    edtEx1->setText(QStringLiteral("0"));
    m_inputActive = true;
    ApplyTexts();
    orderTabs();
    rgtV1Select->SetItemIndex(0);
    rgtEx1Select->SetItemIndex(1);
    std::unique_ptr<TUserParams> si;
    SetSIUnits(si, m_context.paths.unitsFile);
    ApplyUnits(*m_context.userUnits, *si);
    rgSelect->SetItemIndex(1);
    edRefCap->setEnabled(false);
    connectControls();
    updateFrequencyControls();

    refrigerantChange(true);
    Calculate();
    StoreProject();
}

QString SelectionWindowBase::text(int number) const {
    return m_context.language.text(number);
}

QString SelectionWindowBase::plain(int number) const {
    return RemoveChars(text(number), QStringLiteral("&:"));
}

QString SelectionWindowBase::modelModeText() const {
    return RemoveChars(text(TextId::CompressorType), QStringLiteral(":"));
}

SelectionSnapshot SelectionWindowBase::Snapshot() const {
    return MakeSnapshot(m_engine, CurrentInputs(), m_view, m_compound, m_messageLines,
                        m_notesShown);
}

void SelectionWindowBase::fillRefrigerantList() {
    const IniFile settings(m_context.paths.settingsFile);
    const QStringList refrigerants = RefrigerantList(settings);
    cbRefrigerant->addItems(refrigerants);
    cbRefrigerant->setCurrentIndex(DefaultRefrigerantIndex(refrigerants));
}

void SelectionWindowBase::SetTitle(const QString& title, int windowNumber) {
    m_title = title;
    m_windowNumber = windowNumber;
}

void SelectionWindowBase::RefreshTitle() {
    const FamilyTraits& traits = m_engine.familyRules().traits();
    m_baseTitle = plain(traits.ProductText);
    if (m_baseTitle.isEmpty())
        m_baseTitle = QString::fromUtf8(traits.BuiltInName);
    m_baseTitle += QLatin1Char(' ') + QString::number(m_windowNumber);
    // Base title, the project opened into the window, the chosen model: every refresh shows
    // all three, whatever made it.
    QString title = m_baseTitle;
    if (!m_titleProject.isEmpty())
        title += QStringLiteral(" / ") + m_titleProject;
    if (!m_view.SelectedModelName.isEmpty())
        title += QStringLiteral(": ") + m_view.SelectedModelName;
    setWindowTitle(title);
    // The title follows the chosen model, and so do the commands on it.
    updateDataButton();
    updateInquiryButtons();
}

void SelectionWindowBase::ApplyTexts() {
    sbCalculate->setText(text(TextId::ButtonCalculate));
    sbData->setText(text(TextId::ButtonData));
    sbPrint->setText(text(TextId::ButtonPrint));
    sbQuery->setText(text(TextId::ButtonInquiry));
    sbSaveFile->setText(text(TextId::ButtonSave));
    sbExport->setText(text(TextId::ButtonExport));
    sbClose->setText(text(TextId::ButtonClose));
    sbEnableInput->setText(text(TextId::ButtonEnable));
    sbTender->setText(text(TextId::Tender));
    sbCompare->setText(text(TextId::Compare));
    if (!m_inputLocked || m_projectFileName.isEmpty())
        lbInputCapt->setText(StripAmpersands(text(TextId::Input)));
    lbRefrigerantCapt->setText(text(TextId::Refrigerant));
    lbNetCapt->setText(text(TextId::ElectricalSupply));
    lbFrequencyCapt->setText(text(TextId::OperatingFrequency));
    lbt0Capt->setText(text(TextId::EvaporatingTemperature));
    lbDt0Capt->setText(text(TextId::EvaporatorSuperheat));
    lbDt0ProcCapt->setText(text(TextId::ShareOfEvaporatorSuperheat));
    lbtCCapt->setText(text(condensingCaptionText()));
    lbResultCapt->setText(StripAmpersands(text(TextId::Result)));
    lbSelectCap->setText(StripAmpersands(text(TextId::Selection)));
    lbDevCap->setText(StripAmpersands(text(TextId::CapacityDeviation)));
    chbFrequency->setText(text(TextId::Fixed));
    rgSelect->setTitle(plain(TextId::SelectionCriteria));
    rgtV1Select->setTitle(plain(TextId::SuctionGas));
    rgtEx1Select->setTitle(plain(TextId::ExpansionValveInlet));
    rgSelect->SetItems(
        {RemoveChars(text(TextId::RefrigeratingCapacity), QStringLiteral(":")), modelModeText()});
    rgtV1Select->SetItems({RemoveChars(text(TextId::SuctionGasTemperature), QStringLiteral(":")),
                           RemoveChars(text(TextId::SuctionGasSuperheat), QStringLiteral(":"))});
    rgtEx1Select->SetItems({RemoveChars(text(TextId::LiquidTemperature), QStringLiteral(":")),
                            RemoveChars(text(TextId::LiquidSubcooling), QStringLiteral(":"))});
    lbLimitCheck->setText(
        RemoveChars(text(TextId::OperationLimitsExceeded), QStringLiteral("&:!")) +
        QLatin1Char(':'));
    lbNetCapt2->setText(StripAmpersands(lbNetCapt->text()));
    imProduct->setToolTip(StripAmpersands(text(m_engine.familyRules().traits().ProductText)));
    applyTermTips();
    applyFamilyTexts();

    buildSupplyList();
    // French captions are the longest: the table uses a smaller font for them.
    grid->SetGridFontSize(m_context.language == Language::French() ? 9 : 10);
    m_engine.setLanguage(m_context.language);
    showTable();
    RefreshCompoundPanel();
    // The message box speaks the new language: the notes of a result, or the messages of the
    // inputs as they are.
    if (m_notesShown)
        showNotes();
    else if (m_engine.modelCount() > 0)
        ValidateAndEnable();
    RefreshTitle();
    fitInputColumn();
}

void SelectionWindowBase::convertEdit(QLineEdit* edit, TUserParams& newUnits, TUserParams& oldUnits,
                                      int parameter, int precision) {
    double value = 0;
    if (!NumberFormat::parse(edit->text(), value, false, m_context.decimalSeparator))
        return;
    const int kind = oldUnits.ParamKind(parameter);
    value =
        newUnits.Convert(kind, oldUnits.ParamUnit(parameter), newUnits.ParamUnit(parameter), value);
    writeEdit(edit,
              parameter == TUserParams::FrequencyIndex
                  ? NumberFormat::formatFixed(value, 0, m_context.decimalSeparator)
                  : NumberFormat::formatGeneral(value, precision, m_context.decimalSeparator));
}

void SelectionWindowBase::ApplyUnits(TUserParams& newUnits, TUserParams& oldUnits) {
    const int temperature = TUserParams::TemperatureIndex;
    const int difference = TUserParams::TempDifferenceIndex;
    const int capacity = TUserParams::CapacityIndex;
    convertEdit(edRefCap, newUnits, oldUnits, capacity, newUnits.ParamUnit(capacity) == 1 ? 4 : 6);
    convertEdit(edFrequency, newUnits, oldUnits, TUserParams::FrequencyIndex, 0);
    convertEdit(edt0, newUnits, oldUnits, temperature, 4);
    convertEdit(edtC, newUnits, oldUnits, temperature, 4);
    convertEdit(edDt0, newUnits, oldUnits, difference, 3);
    const bool suctionTemperature = rgtV1Select->ItemIndex() != 1;
    convertEdit(edtV1, newUnits, oldUnits, suctionTemperature ? temperature : difference,
                suctionTemperature ? 4 : 3);
    const bool liquidTemperature = rgtEx1Select->ItemIndex() == 0;
    convertEdit(edtEx1, newUnits, oldUnits, liquidTemperature ? temperature : difference,
                liquidTemperature ? 4 : 3);

    lbRefCapUnit->setText(ParamUnitName(&newUnits, capacity));
    lbFrequencyUnit->setText(ParamUnitName(&newUnits, TUserParams::FrequencyIndex));
    lbt0Unit->setText(ParamUnitName(&newUnits, temperature));
    lbtCUnit->setText(ParamUnitName(&newUnits, temperature));
    lbDt0Unit->setText(ParamUnitName(&newUnits, difference));
    lbtV1Unit->setText(ParamUnitName(&newUnits, suctionTemperature ? temperature : difference));
    lbtEx1Unit->setText(ParamUnitName(&newUnits, liquidTemperature ? temperature : difference));

    // The engine works in the user's set, which is `newUnits`: it re-expresses its models and
    // result cells from the old set.
    m_engine.convertUnits(oldUnits);
    m_engine.applyTexts();
    showTable();
    if (m_view.Column > 0) {
        m_view = m_engine.showSelection(CurrentInputs(), -1);
        showSelectionLabels();
    }
    RefreshCompoundPanel();
    RefreshTitle();
    // Unit labels change the width the inputs need.
    fitInputColumn();
}

void SelectionWindowBase::sbCloseClick() {
    // Inside the frame the window lives in its MDI sub-window, which goes with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void SelectionWindowBase::sbHelpClick() {
    if (m_context.help)
        m_context.help->showTopic(HelpFiles::SelectionWindowTopic);
}

TCustomerSettings& SelectionWindowBase::Project() {
    if (!m_project)
        m_project =
            std::make_unique<TCustomerSettings>(m_context.userUnits.get(), m_context.language);
    return *m_project;
}

void SelectionWindowBase::SetProject(std::unique_ptr<TCustomerSettings> project) {
    m_project = std::move(project);
}

void SelectionWindowBase::StoreProject() {
    TCustomerSettings& project = Project();
    project.SetUnits(m_context.userUnits.get());
    StoreSelection(project, SelectionForProject(m_engine, CurrentInputs(), m_view),
                   m_context.language, m_context.decimalSeparator);
}

void SelectionWindowBase::RestoreProject() {
    TCustomerSettings& project = Project();
    project.SetUnits(m_context.userUnits.get());
    const ProjectSelection s =
        RestoreSelection(project, CurrentInputs(), m_context.decimalSeparator);
    const SelectionInputs& in = s.Inputs;
    m_inputActive = false;
    rgSelect->SetItemIndex(in.SelectionMode);
    edRefCap->setEnabled(in.SelectionMode == 0);
    cbCompressor->setEnabled(in.SelectionMode == 1);
    rgtV1Select->SetItemIndex(in.SuctionMode);
    rgtEx1Select->SetItemIndex(in.LiquidMode);
    TUserParams& u = *m_context.userUnits;
    const auto unitOf = [&u](bool temperature) {
        return ParamUnitName(&u, temperature ? TUserParams::TemperatureIndex
                                             : TUserParams::TempDifferenceIndex);
    };
    lbtV1Unit->setText(unitOf(in.SuctionMode == 0));
    lbtEx1Unit->setText(unitOf(in.LiquidMode == 0));
    edRefCap->setText(in.RequiredCapacity);
    edt0->setText(in.EvaporatingTemperature);
    edtC->setText(in.CondensingTemperature);
    edFrequency->setText(in.Frequency);
    edtV1->setText(in.Suction);
    edtEx1->setText(in.Liquid);
    edDt0->setText(in.UsefulSuperheat);
    setCoolingMedium(s.Medium);
    setEconomiser(s.Economiser);
    lbtCCapt->setText(text(condensingCaptionText()));
    m_inputActive = true;

    // An entry the lists do not have is said, with what stands in its place.
    QStringList missing;
    const auto choose = [this, &missing](QComboBox* combo, const QString& stored,
                                         ProjectList list) {
        const bool found = SelectComboItem(combo, stored, true);
        if (!found && !stored.isEmpty())
            missing << ProjectEntryMissing(m_context.language, list, stored, combo->currentText());
        return found;
    };
    choose(cbRefrigerant, in.Refrigerant, ProjectList::Refrigerant);
    // The supply change reloads the models of the refrigerant.
    if (choose(cbNet, s.Supply, ProjectList::Supply))
        cbNetChange();
    else
        refrigerantChange(true);
    // A project of the previous version kept no cooling medium or economiser: its model tells
    // which list it was saved from.
    if (const std::optional<ModelListSwitches> other = OtherModelList(s);
        other && m_engine.findModel(s.Model) < 0) {
        const auto loadList = [this](int medium, bool economiser) {
            m_inputActive = false;
            setCoolingMedium(medium);
            setEconomiser(economiser);
            lbtCCapt->setText(text(condensingCaptionText()));
            m_inputActive = true;
            LoadModels();
        };
        loadList(other->Medium, other->Economiser);
        if (m_engine.findModel(s.Model) < 0)
            loadList(s.Medium, s.Economiser);
        refrigerantChange(false);
    }
    if (in.SelectionMode == 1)
        choose(cbCompressor, s.Model, ProjectList::Model);
    else if (!SelectComboItem(cbCompressor, s.Model, true) && !s.Model.isEmpty())
        missing << ProjectModelMissing(m_context.language, s.Model);
    updateFrequencyControls();
    if (!missing.isEmpty() && m_context.messages)
        m_context.messages->information(missing.join(QLatin1Char('\n')));
}

void SelectionWindowBase::ToggleInputLock() {
    m_inputLocked = !m_inputLocked;
    const bool enable = !m_inputLocked;
    for (QLineEdit* e : {edRefCap, edt0, edtV1, edDt0, edtC, edtEx1})
        e->setEnabled(enable);
    for (QComboBox* c : {cbRefrigerant, cbCompressor, cbNet})
        c->setEnabled(enable);
    for (RadioGroup* g : {rgSelect, rgtV1Select, rgtEx1Select})
        g->setEnabled(enable);
    for (QWidget* w : familyInputs())
        w->setEnabled(enable);
    UpDown1->setEnabled(enable);
    // The spin buttons beside the fields change them as typing would.
    for (SpinButton* spin : {setFrequency, set0, setV1, seDt0, setC, setEx1})
        spin->setEnabled(enable);
    sbEnableInput->setVisible(m_inputLocked);
    if (enable) {
        // Only the control of the chosen mode takes input.
        edRefCap->setEnabled(rgSelect->ItemIndex() == 0);
        cbCompressor->setEnabled(rgSelect->ItemIndex() == 1);
        lbInputCapt->setText(StripAmpersands(text(TextId::Input)));
        lbInputCapt->setStyleSheet(QString());
        RefreshTitle();
        lbInputCapt->setPalette(QPalette());
    }
    updateFrequencyControls();
}
