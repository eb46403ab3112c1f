#include "app/TAboutBox.h"

#include "pictures/ProductPictures.h"
#include "shell/ProgramContext.h"
#include "shell/ProgramVersion.h"
#include "shell/TFormDeclare.h"
#include "texts/Language.h"
#include "texts/Texts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(const ProgramContext& context, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info"));
    ProgramIcon = new QLabel(this);
    const QPixmap logo = context.pictures ? context.pictures->Image1() : ProductPictures::logo();
    ProgramIcon->setPixmap(logo.scaledToWidth(280, Qt::SmoothTransformation));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProductName = new QLabel(context.language.text(TextId::ProgramTitle), this);
    QFont titleFont = ProductName->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    ProductName->setFont(titleFont);
    Version =
        new QLabel(QStringLiteral("Version: ") + ProgramVersion(context.paths.settingsFile), this);
    Copyright = new QLabel(notice(context.language.index()), this);
    Copyright->setWordWrap(true);
    const MakerData& maker = context.maker;
    lbMaker = new QLabel(QStringLiteral("KRYONVEL"), this);
    lbCompany = new QLabel(maker.name, this);
    lbStreet = new QLabel(maker.address1, this);
    lbTown = new QLabel(maker.address2, this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgramIcon);
    for (QLabel* label : {ProductName, Version, Copyright}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    layout->addSpacing(6);
    for (QLabel* label : {lbMaker, lbCompany, lbStreet, lbTown}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    layout->setSpacing(4);
    layout->addSpacing(6);
    layout->addWidget(OKButton, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(380);
}

QString TAboutBox::notice(int language) {
    switch (language) {
    case 1:
        return QStringLiteral(
            "Auswahlprogramm der Kryonvel Kältetechnik GmbH. Der mitgelieferte Produktkatalog "
            "enthält Demonstrationsdaten, die aus einem physikalischen Modell berechnet sind; "
            "sie sind keine Leistungsangaben realer Produkte.");
    case 3:
        return QStringLiteral(
            "Programme de sélection de Kryonvel Kältetechnik GmbH. Le catalogue fourni contient "
            "des données de démonstration calculées à partir d'un modèle physique ; ce ne sont "
            "pas les performances de produits réels.");
    default:
        return QStringLiteral(
            "Selection programme of Kryonvel Kältetechnik GmbH. The product catalogue shipped "
            "with it holds demonstration data computed from a physical model; they are not the "
            "ratings of real products.");
    }
}
