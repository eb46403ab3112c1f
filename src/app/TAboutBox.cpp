#include "app/TAboutBox.h"

#include "shell/ProgramVersion.h"
#include "shell/ProgramContext.h"
#include "shell/TFormDeclare.h"
#include "texts/Language.h"
#include "texts/Texts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(const ProgramContext& context, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info"));
    ProgramIcon = new QLabel(this);
    if (context.pictures)
        ProgramIcon->setPixmap(
            context.pictures->Image1().scaledToWidth(280, Qt::SmoothTransformation));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProductName = new QLabel(context.language.text(999), this);
    QFont titleFont = ProductName->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    ProductName->setFont(titleFont);
    Version =
        new QLabel(QStringLiteral("Version: ") + ProgramVersion(context.paths.settingsFile), this);
    Copyright = new QLabel(notice(context.language.index()), this);
    Copyright->setWordWrap(true);
    const MakerData& maker = context.maker;
    Comments = new QLabel(
        QStringList{QStringLiteral("KRYONVEL"), maker.name, maker.address1, maker.address2}.join(
            QLatin1Char('\n')),
        this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgramIcon);
    for (QLabel* label : {ProductName, Version, Copyright, Comments}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    layout->addWidget(OKButton, 0, Qt::AlignCenter);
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
