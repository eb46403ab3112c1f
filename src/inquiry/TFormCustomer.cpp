#include "inquiry/TFormCustomer.h"

#include "platform/MessageService.h"
#include "project/CustomerLines.h"
#include "texts/FileChecks.h"
#include "texts/Language.h"
#include "texts/Messages.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QString plainCaption(Language language, int number) {
    return RemoveChars(language.text(number), QStringLiteral("&:"));
}

} // namespace

TFormCustomer::TFormCustomer(const QString& registerFile, const QString& settingsFile,
                             MessageService& messages, Language language, QWidget* parent)
    : QDialog(parent), m_register(registerFile), m_settingsFile(settingsFile), m_messages(messages),
      m_language(language) {
    const QString heading = m_language.text(TextId::Customer);
    setWindowTitle(heading);

    lbCustomer = new QLabel(heading, this);
    QFont bold = lbCustomer->font();
    bold.setBold(true);
    lbCustomer->setFont(bold);
    // Editable: the name of a chosen customer may be corrected before saving.
    cbCustomer = new QComboBox(this);
    cbCustomer->setEditable(true);
    cbCustomer->setInsertPolicy(QComboBox::NoInsert);
    edCustomer = new QLineEdit(this);
    for (QLineEdit** edit :
         {&edCustomer2, &edAddr1, &edAddr2, &edAddr3, &edCustomer3, &edCustomer4, &edCustomer5})
        *edit = new QLineEdit(this);
    for (QLineEdit* edit : allEdits())
        edit->setMaxLength(CustomerRecord::FieldCapacity);

    lbName = new QLabel(m_language.text(TextId::Name), this);
    lbCompany = new QLabel(m_language.text(TextId::Company), this);
    lbAddress = new QLabel(plainCaption(language, 242) + QLatin1Char(':'), this);
    lbPhone = new QLabel(m_language.text(TextId::Phone), this);
    lbFax = new QLabel(m_language.text(TextId::Fax), this);
    lbEMail = new QLabel(m_language.text(TextId::EMail), this);
    lbName->setBuddy(cbCustomer);
    lbCompany->setBuddy(edCustomer2);
    lbAddress->setBuddy(edAddr1);
    lbPhone->setBuddy(edCustomer3);
    lbFax->setBuddy(edCustomer4);
    lbEMail->setBuddy(edCustomer5);

    btnNewCustomer = new QPushButton(plainCaption(language, 2), this);
    sBSave = new QPushButton(m_language.text(TextId::MenuSave), this);
    btnErase = new QPushButton(QStringLiteral("Löschen"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(m_language.text(TextId::Cancel), this);
    for (QPushButton* button : {btnNewCustomer, sBSave, btnErase, btnCancel})
        button->setAutoDefault(false);
    btnOK->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(lbName, 0, 0);
    grid->addWidget(cbCustomer, 0, 1);
    grid->addWidget(edCustomer, 0, 1);
    grid->addWidget(btnNewCustomer, 0, 2);
    grid->addWidget(lbCompany, 1, 0);
    grid->addWidget(edCustomer2, 1, 1, 1, 2);
    grid->addWidget(lbAddress, 2, 0);
    grid->addWidget(edAddr1, 2, 1, 1, 2);
    grid->addWidget(edAddr2, 3, 1, 1, 2);
    grid->addWidget(edAddr3, 4, 1, 1, 2);
    grid->addWidget(lbPhone, 5, 0);
    grid->addWidget(edCustomer3, 5, 1, 1, 2);
    grid->addWidget(lbFax, 6, 0);
    grid->addWidget(edCustomer4, 6, 1, 1, 2);
    grid->addWidget(lbEMail, 7, 0);
    grid->addWidget(edCustomer5, 7, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sBSave);
    buttons->addWidget(btnErase);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbCustomer);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    edCustomer->hide();

    connect(cbCustomer, &QComboBox::currentIndexChanged, this, &TFormCustomer::cbCustomerChange);
    connect(cbCustomer, &QComboBox::editTextChanged, this, &TFormCustomer::EditChange);
    for (QLineEdit* edit : allEdits())
        connect(edit, &QLineEdit::textChanged, this, &TFormCustomer::EditChange);
    connect(btnNewCustomer, &QPushButton::clicked, this, &TFormCustomer::btnNewCustomerClick);
    connect(sBSave, &QPushButton::clicked, this, &TFormCustomer::sBSaveClick);
    connect(btnErase, &QPushButton::clicked, this, &TFormCustomer::btnEraseClick);
    connect(btnOK, &QPushButton::clicked, this, &TFormCustomer::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_captionList = CustomerCaptionList(m_language);
    m_valueList = CustomerValueList(m_current);

    QString error;
    if (!m_register.load(&error)) {
        // The whole records before the damage are kept; saving writes them back without it.
        m_messages.error(QStringLiteral("IO-") + BuildMessage(m_language, 0, {error}));
    }
    m_readOnly = !IsFileWritable(m_settingsFile);
    rebuildNameList();
}

QList<QLineEdit*> TFormCustomer::fieldEdits() const {
    // Company, address lines, phone, fax and e-mail: record fields 1 to 7.
    return {edCustomer2, edAddr1, edAddr2, edAddr3, edCustomer3, edCustomer4, edCustomer5};
}

QList<QLineEdit*> TFormCustomer::allEdits() const {
    return fieldEdits() << edCustomer;
}

QStringList TFormCustomer::NameList() const {
    QStringList names;
    for (int i = 0; i < cbCustomer->count(); ++i)
        names.append(cbCustomer->itemText(i));
    return names;
}

void TFormCustomer::FormatCustomer(const CustomerRecord& record) {
    m_valueList = CustomerValueList(record);
}

bool TFormCustomer::choosingExisting() const {
    return !cbCustomer->isHidden();
}

QString TFormCustomer::currentName() const {
    return choosingExisting() ? cbCustomer->currentText() : edCustomer->text();
}

void TFormCustomer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TFormCustomer::FormActivate() {
    m_readOnly = !IsFileWritable(m_settingsFile);
    clearFields();
    edCustomer->hide();
    cbCustomer->show();
    btnNewCustomer->show();
    m_newCustomerSaved = true;
    cbCustomerChange();
}

void TFormCustomer::clearFields() {
    for (QLineEdit* edit : allEdits())
        edit->clear();
}

void TFormCustomer::rebuildNameList() {
    {
        const QSignalBlocker blocker(cbCustomer);
        cbCustomer->clear();
        cbCustomer->addItems(m_register.names());
        cbCustomer->setCurrentIndex(cbCustomer->count() > 0 ? 0 : -1);
        if (cbCustomer->count() == 0)
            cbCustomer->setEditText(QString());
    }
    cbCustomerChange();
}

void TFormCustomer::cbCustomerChange() {
    clearFields();
    sBSave->setEnabled(false);
    const int index = cbCustomer->currentIndex();
    if (index >= 0 && index < m_register.count()) {
        const CustomerRecord& entry = m_register.entries()[index];
        const QList<QLineEdit*> edits = fieldEdits();
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(entry.field(i + 1));
    }
    EditChange();
}

void TFormCustomer::EditChange() {
    sBSave->setEnabled(!m_readOnly && !currentName().isEmpty());
    // Erasing writes the register as well, so it needs a writable register like saving does.
    btnErase->setEnabled(!m_readOnly && cbCustomer->count() > 0 && choosingExisting());
}

void TFormCustomer::btnNewCustomerClick() {
    if (choosingExisting()) {
        cbCustomer->hide();
        edCustomer->show();
        clearFields();
        m_newCustomerSaved = false;
        sBSave->setEnabled(false);
        btnErase->setEnabled(false);
        edCustomer->setFocus();
    } else {
        // Back to the register without saving: nothing is pending any more.
        edCustomer->hide();
        cbCustomer->show();
        m_newCustomerSaved = true;
        cbCustomerChange();
    }
}

void TFormCustomer::Build() {
    CustomerRecord record;
    record.name = currentName().left(CustomerRecord::FieldCapacity);
    const QList<QLineEdit*> edits = fieldEdits();
    for (int i = 0; i < edits.size(); ++i)
        record.field(i + 1) = edits[i]->text().left(CustomerRecord::FieldCapacity);
    m_current = record;
    FormatCustomer(m_current);
}

bool TFormCustomer::writeRegister(const std::function<void(CustomerRegister&)>& change) {
    QString error;
    if (m_register.update(change, &error))
        return true;
    m_messages.error(QStringLiteral("IO-") + BuildMessage(m_language, 0, {error}));
    return false;
}

void TFormCustomer::sBSaveClick() {
    Build();
    if (m_current.name.isEmpty() || m_readOnly)
        return;
    // Another window or program instance may have changed the register since it was read: the
    // entry goes into the register as it is on disk, and the list shows all of it.
    int index = -1;
    writeRegister([&](CustomerRegister& customers) { index = customers.store(m_current); });
    // Entries keep the text the list showed for them; appended ones (this window's and those
    // saved elsewhere meanwhile) bring their names. When entries went away elsewhere, the list
    // shows the register as it is.
    const QStringList stored = m_register.names();
    QStringList names = NameList();
    if (names.size() > stored.size())
        names = stored;
    for (qsizetype i = names.size(); i < stored.size(); ++i)
        names.append(stored[i]);

    edCustomer->hide();
    cbCustomer->show();
    btnNewCustomer->show();
    m_newCustomerSaved = true;
    {
        const QSignalBlocker blocker(cbCustomer);
        cbCustomer->clear();
        cbCustomer->addItems(names);
        cbCustomer->setCurrentIndex(index);
    }
    cbCustomerChange();
}

void TFormCustomer::btnOKClick() {
    if (!m_newCustomerSaved)
        sBSaveClick();
    Build();
    accept();
}

void TFormCustomer::btnEraseClick() {
    const QString question =
        btnErase->text() + QStringLiteral(": ") + cbCustomer->currentText() + QLatin1Char('?');
    if (m_readOnly || !m_messages.confirm(question))
        return;
    const int shown = cbCustomer->currentIndex();
    if (shown < 0 || shown >= m_register.count())
        return;
    // The entry is found again in the register as it is on disk, by name and phone.
    const CustomerRecord entry = m_register.entries()[shown];
    writeRegister(
        [&entry](CustomerRegister& customers) { customers.erase(customers.find(entry)); });
    rebuildNameList();
}
