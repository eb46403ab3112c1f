#include "app/TUniCon2.h"

#include "app/TValueEdit.h"
#include "app/UnitSetChoice.h"
#include "texts/Language.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TUniCon2::TUniCon2(TUserParams* converter, const QString& unitsFile, MessageService& messages,
                   Language language, QChar separator, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), Converter(converter),
      m_unitsFile(unitsFile), m_messages(&messages), m_language(language) {
    setWindowTitle(QStringLiteral("Conversion"));
    setSizeGripEnabled(true);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setToolTip(QStringLiteral("Maßeinheitentyp"));
    ComboBox2 = new QComboBox(this);
    ComboBox3 = new QComboBox(this);
    for (QComboBox* box : {ComboBox2, ComboBox3})
        box->setToolTip(QStringLiteral("Maßeinheit"));
    ValueEdit1 = new TValueEdit(messages, separator, this);
    ValueEdit2 = new TValueEdit(messages, separator, this);
    for (TValueEdit* edit : {ValueEdit1, ValueEdit2})
        edit->setAlignment(Qt::AlignRight);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString(), this);
    BitBtn1->setToolTip(QStringLiteral("Umrechnen "));
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QString(), this);
    BitBtn2->setToolTip(QStringLiteral("Umrechnen"));
    BitBtn3 = new QPushButton(QStringLiteral("Exit"), this);
    // Enter converts only in the left field; it must never press a button of the dialog.
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ValueEdit1, 1, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(BitBtn1);
    arrows->addWidget(BitBtn2);
    grid->addLayout(arrows, 1, 2, 2, 1);
    grid->addWidget(ValueEdit2, 1, 3);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(ComboBox2, 2, 1);
    grid->addWidget(ComboBox3, 2, 3);
    grid->addWidget(BitBtn3, 3, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(ComboBox1, &QComboBox::activated, this, &TUniCon2::ComboBox1Exit);
    ComboBox1->installEventFilter(this);
    connect(ValueEdit1, &QLineEdit::returnPressed, this, &TUniCon2::BitBtn1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TUniCon2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TUniCon2::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TUniCon2::BitBtn3Click);
}

TUniCon2::~TUniCon2() = default;

void TUniCon2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated)
        FormActivate();
}

bool TUniCon2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboBox1 && event->type() == QEvent::FocusOut)
        ComboBox1Exit();
    return QDialog::eventFilter(watched, event);
}

void TUniCon2::FormActivate() {
    m_activated = true;
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox3->clear();
    if (Converter) {
        Borrowed = Converter != m_own.get();
    } else {
        m_own = std::make_unique<TUserParams>(m_unitsFile, m_messages);
        Converter = m_own.get();
        Borrowed = false;
    }
    for (int param = 1; param < Converter->ParamCount(); ++param) {
        Converter->SelectParam(param);
        ComboBox1->addItem(RemoveChars(Converter->ParamName(param), QStringLiteral("&:")));
    }
    Converter->SelectParam(1);
    ComboBox1->setCurrentIndex(0);
    fillUnitLists();
    for (TValueEdit* edit : {ValueEdit1, ValueEdit2}) {
        edit->setFormat(QStringLiteral("%g"));
        edit->setValue(0.0);
    }
    Label1->setText(RemoveChars(m_language.text(TextId::Type), QStringLiteral("&:")));
    Label2->setText(StripAmpersands(m_language.text(TextId::Value)));
    Label3->setText(StripAmpersands(m_language.text(TextId::MenuUnitsOfMeasure)));
}

void TUniCon2::fillUnitLists() {
    const QStringList names = UnitSetChoice::unitNames(*Converter, Converter->CurrentKind());
    ComboBox2->addItems(names);
    ComboBox3->addItems(names);
    Converter->SetUnit(0);
    ComboBox2->setCurrentIndex(names.isEmpty() ? -1 : 0);
    ComboBox3->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void TUniCon2::ComboBox1Exit() {
    if (!Converter)
        return;
    ComboBox2->clear();
    ComboBox3->clear();
    Converter->SelectParam(ComboBox1->currentIndex() + 1);
    // Temperatures and differences (and dimensionless values) with two decimals.
    const QString format =
        Converter->CurrentKind() < 3 ? QStringLiteral("%.2f") : QStringLiteral("%.5g");
    ValueEdit1->setFormat(format);
    ValueEdit2->setFormat(format);
    fillUnitLists();
}

void TUniCon2::convert(TValueEdit* from, QComboBox* fromUnit, TValueEdit* to, QComboBox* toUnit) {
    if (!Converter)
        return;
    Converter->SelectParam(ComboBox1->currentIndex() + 1);
    Converter->SetUnit(fromUnit->currentIndex());
    double value = 0.0;
    if (!from->value(value))
        return;
    const double base = Converter->ToBase(value);
    Converter->SetUnit(toUnit->currentIndex());
    to->setValue(Converter->FromBase(base));
}
