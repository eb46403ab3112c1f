// How a selection window reacts to its inputs.
#include "platform/NumberFormat.h"
#include "selection/RadioGroup.h"
#include "selection/SelectionWindowBase.h"
#include "selection/SpinButton.h"
#include "selection/SupplyList.h"
#include "shell/ProgramContext.h"
#include "texts/TermTips.h"
#include "units/UnitSets.h"
#include "widgets/TImageGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The hourglass for the time of a reload, restored however the reload ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

SelectionInputs SelectionWindowBase::CurrentInputs() const {
    SelectionInputs in;
    in.Refrigerant = cbRefrigerant->currentText();
    in.SelectionMode = rgSelect->ItemIndex() == 0 ? 0 : 1;
    in.RequiredCapacity = edRefCap->text();
    in.ModelIndex = cbCompressor->currentIndex();
    in.SupplyIndex = std::max(0, cbNet->currentIndex());
    in.Frequency = edFrequency->text();
    in.FrequencyFixed = chbFrequency->isChecked();
    in.FrequencyCheckVisible = !chbFrequency->isHidden();
    in.EvaporatingTemperature = edt0->text();
    in.SuctionMode = rgtV1Select->ItemIndex() == 1 ? 1 : 0;
    in.Suction = edtV1->text();
    in.UsefulSuperheat = edDt0->text();
    in.CondensingTemperature = edtC->text();
    in.LiquidMode = rgtEx1Select->ItemIndex() == 0 ? 0 : 1;
    in.Liquid = edtEx1->text();
    in.Compound = m_context.switches.compound;
    in.CompoundCount = compoundCount();
    return in;
}

void SelectionWindowBase::writeEdit(QLineEdit* edit, const QString& text) {
    const bool active = m_inputActive;
    m_inputActive = false;
    edit->setText(text);
    m_inputActive = active;
}

void SelectionWindowBase::recalculate() {
    if (m_context.switches.autoCalc)
        Calculate();
    else
        ShowSelection();
}

void SelectionWindowBase::ReturnInInput() {
    if (!m_context.switches.autoCalc && sbCalculate->isEnabled())
        sbCalculateClick();
}

void SelectionWindowBase::orderTabs() {
    QList<QWidget*> order{cbRefrigerant};
    const auto addGroup = [&order](RadioGroup* group) {
        for (QRadioButton* b : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            order.append(b);
    };
    addGroup(rgSelect);
    order << edRefCap << cbCompressor << cbNet << edFrequency << chbFrequency;
    for (QWidget* w : familyInputs()) {
        if (auto* group = qobject_cast<RadioGroup*>(w))
            addGroup(group);
        else
            order.append(w);
    }
    order << edt0;
    addGroup(rgtV1Select);
    order << edtV1 << edDt0 << edtC;
    addGroup(rgtEx1Select);
    order << edtEx1;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SelectionWindowBase::applyTermTips() {
    const Language l = m_context.language;
    const QString dewPoint = TermTip(Term::DewPointConvention, l);
    // The condensing unit window asks for a cooling medium temperature there, no dew point.
    const bool condensing = condensingCaptionText() == TextId::CondensingTemperature;
    for (QWidget* w : std::initializer_list<QWidget*>{lbt0Capt, edt0})
        w->setToolTip(dewPoint);
    for (QWidget* w : std::initializer_list<QWidget*>{lbtCCapt, edtC})
        w->setToolTip(condensing ? dewPoint : QString());
    for (QWidget* w : std::initializer_list<QWidget*>{lbDt0Capt, edDt0})
        w->setToolTip(TermTip(Term::UsefulSuperheat, l));
    for (QWidget* w : std::initializer_list<QWidget*>{lbDt0ProcCapt, lbDt0Proc})
        w->setToolTip(TermTip(Term::SuperheatShare, l));
    for (QWidget* w : std::initializer_list<QWidget*>{rgtEx1Select, edtEx1})
        w->setToolTip(TermTip(Term::LiquidSubcooling, l));
}

void SelectionWindowBase::buildSupplyList() {
    const int index = cbNet->currentIndex();
    m_supplyList = SupplyList(m_traits.Family, m_context.language);
    m_engine.setSupplyList(m_supplyList);
    const QSignalBlocker block(cbNet);
    cbNet->clear();
    cbNet->addItems(m_supplyList);
    cbNet->setCurrentIndex(index >= 0 && index < cbNet->count() ? index : 0);
    cbNet->setToolTip(cbNet->currentText());
}

void SelectionWindowBase::updateFrequencyControls() {
    const int supply = cbNet->currentIndex();
    const bool speed = m_engine.familyRules().speedControlled(supply);
    const bool byModel = rgSelect->ItemIndex() == 1;
    const bool netShown = supply == 0 || supply == 1;
    lbNet->setVisible(netShown);
    lbNetCapt2->setVisible(netShown);
    lbFrequencyCapt->setVisible(!netShown);
    edFrequency->setVisible(!netShown);
    lbFrequencyUnit->setVisible(!netShown);
    chbFrequency->setVisible(speed && !byModel && !netShown);
    const bool editable = speed && (byModel || chbFrequency->isChecked());
    edFrequency->setEnabled(editable && !m_inputLocked);
    setFrequency->setVisible(editable && !netShown);
}

bool SelectionWindowBase::ValidateAndEnable() {
    const ValidationResult v = m_engine.validate(CurrentInputs());
    showValidation(v);
    sbCalculate->setEnabled(v.valid() && m_engine.modelCount() > 0);
    return v.valid();
}

void SelectionWindowBase::refrigerantChange(bool loadFollows) {
    {
        const WaitCursor wait;
        m_view = SelectionView();
        updateFrequencyControls();
        lbSelectVal->clear();
        lbDevVal->clear();
        for (QLabel* l : {lbLimitCheck, lbtoCheck, lbtcCheck})
            l->hide();
        if (loadFollows)
            LoadModels();
        recalculate();
        RefreshCompoundPanel();
    }
    if (loadFollows && m_engine.modelCount() == 0)
        offerInquiryWithoutModels();
}

void SelectionWindowBase::cbRefrigerantChange() {
    refrigerantChange(true);
}

void SelectionWindowBase::cbNetChange() {
    const int supply = cbNet->currentIndex();
    if (supply < 0 || cbNet->itemText(supply) == QStringLiteral("-")) {
        // The separator line is no supply: the previous choice stays.
        const QSignalBlocker block(cbNet);
        cbNet->setCurrentIndex(m_previousSupply);
        return;
    }
    cbNet->setToolTip(cbNet->currentText());
    updateFrequencyControls();
    writeEdit(edFrequency, SupplyFrequencyText(m_traits.Family, supply, edFrequency->text(),
                                               *m_context.userUnits, m_context.decimalSeparator));
    m_previousSupply = supply;
    refrigerantChange(true);
}

void SelectionWindowBase::rgSelectClick() {
    const WaitCursor wait;
    const int remembered = cbCompressor->currentIndex();
    const int mode = rgSelect->ItemIndex() == 0 ? 0 : 1;
    edRefCap->setEnabled(mode == 0 && !m_inputLocked);
    cbCompressor->setEnabled(mode == 1 && !m_inputLocked);
    updateFrequencyControls();
    const bool reload = reloadsOnModeChange();
    if (reload)
        LoadModels();
    if (mode == 0)
        edRefCapChange();
    else if (reload && m_context.switches.autoCalc)
        Calculate();
    else
        cbCompressorChange();
    updateImageButtons();
    if (mode == 1) {
        if (remembered >= 0 && remembered < cbCompressor->count()) {
            const QSignalBlocker block(cbCompressor);
            cbCompressor->setCurrentIndex(remembered);
        }
        ShowSelection();
    }
}

void SelectionWindowBase::edRefCapChange() {
    double value = 0;
    if (rgSelect->ItemIndex() == 0 &&
        NumberFormat::parse(edRefCap->text(), value, false, m_context.decimalSeparator))
        recalculate();
}

void SelectionWindowBase::InputChange() {
    if (!m_inputActive)
        return;
    m_engine.clearValues();
    showTable();
    if (ValidateAndEnable()) {
        recalculate();
        return;
    }
    // The emptied table selects nothing: no selection, deviation or compound set stays shown
    // from inputs that no longer hold; the table keeps its shown and marked columns.
    m_view = m_engine.tableView();
    showSelectionLabels();
    RefreshCompoundPanel();
    RefreshTitle();
}

void SelectionWindowBase::rgtV1SelectClick() {
    TUserParams& u = *m_context.userUnits;
    const bool temperature = rgtV1Select->ItemIndex() == 0;
    const int parameter =
        temperature ? TUserParams::TemperatureIndex : TUserParams::TempDifferenceIndex;
    // 20 °C or 10 K, in the user's unit.
    const double value = temperature
                             ? u.Convert(u.ParamKind(parameter), 1, u.ParamUnit(parameter), 20)
                             : u.Convert(u.ParamKind(parameter), 0, u.ParamUnit(parameter), 10);
    writeEdit(edtV1,
              NumberFormat::formatGeneral(value, temperature ? 4 : 3, m_context.decimalSeparator));
    lbtV1Unit->setText(ParamUnitName(&u, parameter));
    if (m_context.switches.autoCalc)
        Calculate();
    else
        ValidateAndEnable();
}

void SelectionWindowBase::rgtEx1SelectClick() {
    TUserParams& u = *m_context.userUnits;
    double tc = 0;
    if (!NumberFormat::parse(edtC->text(), tc, false, m_context.decimalSeparator)) {
        tc = u.Convert(u.ParamKind(TUserParams::TemperatureIndex), 1,
                       u.ParamUnit(TUserParams::TemperatureIndex), 40);
        writeEdit(edtC, NumberFormat::formatGeneral(tc, 4, m_context.decimalSeparator));
    }
    const bool temperature = rgtEx1Select->ItemIndex() == 0;
    writeEdit(edtEx1, temperature ? NumberFormat::formatGeneral(tc, 4, m_context.decimalSeparator)
                                  : QStringLiteral("0"));
    lbtEx1Unit->setText(ParamUnitName(&u, temperature ? TUserParams::TemperatureIndex
                                                      : TUserParams::TempDifferenceIndex));
    if (m_context.switches.autoCalc)
        Calculate();
    else
        ValidateAndEnable();
}

void SelectionWindowBase::chbFrequencyClick() {
    updateFrequencyControls();
    recalculate();
}

void SelectionWindowBase::cbCompressorChange() {
    cbCompressor->setToolTip(cbCompressor->currentText());
    ShowSelection();
}

void SelectionWindowBase::UpDown1Click() {
    ShowSelection(true);
}

void SelectionWindowBase::btnImagePlusClick() {
    if (grid->LastColumn() >= grid->ColCount()) {
        grid->SetColCount(grid->ColCount() + 1);
        m_byTypeColumns = grid->ColCount();
    }
    grid->Repaint();
    updateImageButtons();
}

void SelectionWindowBase::btnImageMinusClick() {
    if (grid->ColCount() > 2) {
        grid->SetColCount(grid->ColCount() - 1);
        m_byTypeColumns = grid->ColCount();
    }
    grid->Repaint();
    updateImageButtons();
}

void SelectionWindowBase::updateImageButtons() {
    const bool shown = m_engine.modelCount() >= 2 && rgSelect->ItemIndex() == 1;
    btnImagePlus->setVisible(shown);
    btnImageMinus->setVisible(shown);
    btnImagePlus->setEnabled(grid->LastColumn() >= grid->ColCount());
    btnImageMinus->setEnabled(grid->ColCount() > 2);
}
