#include "selection/TFormSV.h"

#include "selection/SpinButton.h"
#include "shell/ProgramContext.h"
#include "texts/TermTips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TFormSV::TFormSV(ProgramContext& context, QWidget* parent)
    : SelectionWindowBase(context,
                          SelectionWindowTraits{ProductFamily::Screw, QStringLiteral("100"),
                                                QStringLiteral("30"), true, true},
                          parent) {
    FormCreate();
}

void TFormSV::addFamilyInputs(QWidget* column, QGridLayout* grid, int& row) {
    // Screw compressors run at the frequency of their supply: there is nothing to adjust.
    chbFrequency->setChecked(true);
    cbEco = new QCheckBox(QStringLiteral("Economiser"), column);
    grid->addWidget(cbEco, row, 1, 1, 4);
    ++row;
    connect(cbEco, &QCheckBox::clicked, this, &TFormSV::cbEcoClick);
}

QList<QWidget*> TFormSV::familyInputs() const {
    return {cbEco};
}

bool TFormSV::economiser() const {
    return cbEco && cbEco->isChecked();
}

void TFormSV::setEconomiser(bool on) {
    if (cbEco)
        cbEco->setChecked(on);
}

void TFormSV::updateFrequencyControls() {
    // The frequency follows the supply and is shown, never typed; the supply list names the
    // supply of every model.
    lbNet->hide();
    lbNetCapt2->hide();
    lbFrequencyCapt->show();
    edFrequency->show();
    lbFrequencyUnit->show();
    edFrequency->setEnabled(false);
    setFrequency->hide();
    chbFrequency->hide();
}

void TFormSV::cbEcoClick() {
    refrigerantChange(true);
}

void TFormSV::applyFamilyTexts() {
    cbEco->setToolTip(TermTip(Term::Economiser, m_context.language));
}
