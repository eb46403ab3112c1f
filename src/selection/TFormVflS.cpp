#include "selection/TFormVflS.h"

#include "selection/RadioGroup.h"
#include "shell/ProgramContext.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TFormVflS::TFormVflS(ProgramContext& context, QWidget* parent)
    : SelectionWindowBase(context,
                          SelectionWindowTraits{ProductFamily::CondensingUnit, QStringLiteral("10"),
                                                QStringLiteral("32"), true, true, true},
                          parent) {
    FormCreate();
}

void TFormVflS::addFamilyInputs(QWidget* column, QGridLayout* grid, int& row) {
    // A speed-controlled unit runs at the frequency typed unless the user lets it adjust.
    chbFrequency->setChecked(true);
    rgMedium = new RadioGroup(column);
    rgMedium->SetItems({QString(), QString()});
    rgMedium->SetItemIndex(0);
    grid->addWidget(rgMedium, row, 0, 1, 5);
    ++row;
    connect(rgMedium, &RadioGroup::itemClicked, this, &TFormVflS::rgMediumClick);
}

void TFormVflS::applyFamilyTexts() {
    rgMedium->setTitle(plain(TextId::CoolingMedium));
    rgMedium->SetItems({RemoveChars(text(TextId::Air), QStringLiteral(":")),
                        RemoveChars(text(TextId::Water), QStringLiteral(":"))});
}

QList<QWidget*> TFormVflS::familyInputs() const {
    return {rgMedium};
}

QString TFormVflS::modelModeText() const {
    // The unit's name, as row 0 of the result table calls it.
    return RemoveChars(text(TextId::MenuCondensingUnit), QStringLiteral(":"));
}

int TFormVflS::condensingCaptionText() const {
    return coolingMedium() == 1 ? TextId::WaterInletTemperature : TextId::AmbientTemperature;
}

int TFormVflS::coolingMedium() const {
    return rgMedium && rgMedium->ItemIndex() == 1 ? 1 : 0;
}

void TFormVflS::setCoolingMedium(int medium) {
    if (rgMedium)
        rgMedium->SetItemIndex(medium == 1 ? 1 : 0);
}

void TFormVflS::rgMediumClick() {
    // Air and water cooled units are read from the same file: the other medium's units.
    lbtCCapt->setText(text(condensingCaptionText()));
    refrigerantChange(true);
}
