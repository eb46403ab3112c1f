#include "inquiry/TFormQuery.h"

#include "inquiry/MailAddress.h"
#include "inquiry/MailMessages.h"
#include "inquiry/TCustDlg.h"
#include "inquiry/TFormCustomer.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "printing/PrintJob.h"
#include "project/CustomerRegister.h"
#include "project/TCustomerSettings.h"
#include "shell/DialogRunner.h"
#include "shell/HelpSystem.h"
#include "shell/PrintTarget.h"
#include "shell/ProgramContext.h"
#include "texts/Messages.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kHelpTopic = 40000;

void setTextColor(QPlainTextEdit* memo, const QColor& color) {
    QPalette palette = memo->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, color);
    memo->setPalette(palette);
}

} // namespace

TFormQuery::TFormQuery(ProgramContext& context, const InquirySource& source,
                       TCustomerSettings* settings, LetterheadData letterhead, QWidget* parent)
    : QDialog(parent), m_context(context), m_language(context.language), m_settings(settings),
      m_letterhead(std::move(letterhead)), m_family(source.family), m_mail(context.language) {
    buildControls();
    applyTexts();
    m_recipient = InquiryText::recipient(m_context.maker.salesMail, m_context.maker.name);
    lbAddressee->setText(m_recipient.name);
    lbAddressee->setToolTip(
        MailAddress::forDisplay(MailAddress::withoutTransportPrefix(m_recipient.address)));
    fillSender();
    // The register is read once; the window keeps it for its own life.
    m_register =
        new TFormCustomer(CustomerRegister::fileIn(m_context.paths.programFolder),
                          m_context.paths.settingsFile, *m_context.messages, m_language, this);
    m_register->hide();
    fill(source);
    fillCustomers();
    connect(&m_mail, &MailHandOver::finished, this, &TFormQuery::mailFinished);
    btnHelp->setVisible(m_context.help != nullptr);
    showPage(m_inquiryPage);
    edPieces->setFocus();
}

TFormQuery::~TFormQuery() = default;

void TFormQuery::fill(const InquirySource& source) {
    const InquiryFields f = InitialInquiryFields(source, m_settings, m_context.userUnits.get(),
                                                 m_language, m_context.decimalSeparator);
    edSubject->setText(f.subject);
    edProduct->setText(f.product);
    edModel->setText(f.model);
    edPieces->setText(f.pieces);
    ed111->setText(f.refrigerant);
    cb112->addItems(source.supplies);
    cb112->setCurrentIndex(InquirySupplyIndex(source));
    // The whole supply text stays readable.
    cb112->setMinimumWidth(cb112->sizeHint().width());
    const std::pair<QLineEdit*, QString> values[] = {{ed281, f.capacity},   {ed279, f.evaporating},
                                                     {ed280, f.condensing}, {ed282, f.suction},
                                                     {ed283, f.liquid},     {ed113, f.frequency}};
    for (const auto& [edit, text] : values) {
        edit->setText(text);
        updateUnitLabel(edit);
    }
    lbCapt283->setText(f.liquidCaption);
    Memo3->setPlainText(f.comment.join(QLatin1Char('\n')));
    setTextColor(Memo3, f.commentIsNotice ? QColor(Qt::red) : palette().color(QPalette::Text));
    // Storing needs a project to store into.
    sbCustSave->setEnabled(m_settings != nullptr);
}

void TFormQuery::fillSender() {
    const PersonalData data = PersonalData::read(IniFile(m_context.paths.settingsFile));
    Edit1->setText(data.name);
    Edit2->setText(data.company);
    Memo1->setPlainText(data.postLines.join(QLatin1Char('\n')));
    Memo2->setPlainText(data.deliveryLines.join(QLatin1Char('\n')));
    Edit3->setText(data.phone);
    Edit4->setText(data.fax);
    Edit5->setText(data.email);
}

void TFormQuery::fillCustomers() {
    m_customers = m_register->Entries();
    int select = m_customers.isEmpty() ? -1 : 0;
    bool include = false;
    // The project's customer is preselected, also when the register does not hold it; it is
    // then offered from memory and the register file stays as it is.
    if (m_settings && !m_settings->Record().Customer.name.isEmpty()) {
        const CustomerRecord& own = m_settings->Record().Customer;
        select = static_cast<int>(m_customers.indexOf(own));
        if (select < 0) {
            m_customers.append(own);
            select = static_cast<int>(m_customers.size() - 1);
        }
        include = true;
    }
    QStringList names;
    for (const CustomerRecord& customer : m_customers)
        names << customer.name;
    setCustomerNames(names, select);
    cboxCustomer->setEnabled(!m_customers.isEmpty());
    cboxCustomer->setChecked(include);
    cboxCustomerClick();
}

void TFormQuery::setCustomerNames(const QStringList& names, int select) {
    cbCustSelect->clear();
    cbCustSelect->addItems(names);
    if (!names.isEmpty())
        cbCustSelect->setCurrentIndex(std::clamp(select, 0, static_cast<int>(names.size()) - 1));
}

InquiryFields TFormQuery::Fields() const {
    InquiryFields f;
    f.family = m_family;
    f.subject = edSubject->text();
    f.product = edProduct->text();
    f.model = edModel->text();
    f.pieces = edPieces->text();
    f.refrigerant = ed111->text();
    f.supply = cb112->currentText();
    f.capacity = ed281->text();
    f.evaporating = ed279->text();
    f.condensing = ed280->text();
    f.suction = ed282->text();
    f.liquid = ed283->text();
    f.frequency = ed113->text();
    f.capacityUnit = lb281Unit->text();
    f.evaporatingUnit = lb279Unit->text();
    f.condensingUnit = lb280Unit->text();
    f.suctionUnit = lb282Unit->text();
    f.liquidUnit = lb283Unit->text();
    f.frequencyUnit = lb113Unit->text();
    f.liquidCaption = lbCapt283->text();
    if (!Memo3->toPlainText().isEmpty())
        f.comment = PersonalData::addressLines(Memo3->toPlainText());
    return f;
}

PersonalData TFormQuery::Sender() const {
    PersonalData data;
    data.name = Edit1->text();
    data.company = Edit2->text();
    data.postLines = PersonalData::addressLines(Memo1->toPlainText());
    data.deliveryLines = PersonalData::addressLines(Memo2->toPlainText());
    data.phone = Edit3->text();
    data.fax = Edit4->text();
    data.email = Edit5->text();
    return data;
}

InquiryCustomer TFormQuery::Customer() const {
    InquiryCustomer customer;
    customer.include = cboxCustomer->isChecked();
    const int index = cbCustSelect->currentIndex();
    customer.selected = index >= 0 && index < m_customers.size();
    if (customer.selected)
        customer.record = m_customers[index];
    return customer;
}

InquiryLetter TFormQuery::Letter() const {
    InquiryLetter letter;
    letter.language = m_language;
    letter.fields = Fields();
    letter.sender = Sender();
    letter.customer = Customer();
    letter.faxForm = cb320->isChecked();
    return letter;
}

bool TFormQuery::SenderPageShown() const {
    return m_pages->currentWidget() == m_senderPage;
}

void TFormQuery::showPage(QWidget* page) {
    m_pages->setCurrentWidget(page);
    // Each page sizes the window to itself; the close and help bar belongs to the inquiry page.
    for (QWidget* other : {m_inquiryPage, m_senderPage})
        other->setSizePolicy(QSizePolicy::Preferred,
                             other == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    m_buttonBar->setVisible(page == m_inquiryPage);
    m_pages->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    adjustSize();
}

void TFormQuery::updateUnitLabel(QLineEdit* edit) {
    const std::pair<QLineEdit*, std::pair<QLabel*, int>> units[] = {
        {ed281, {lb281Unit, TUserParams::CapacityIndex}},
        {ed279, {lb279Unit, TUserParams::TemperatureIndex}},
        {ed280, {lb280Unit, TUserParams::TemperatureIndex}},
        {ed282, {lb282Unit, TUserParams::TemperatureIndex}},
        {ed283, {lb283Unit, TUserParams::TemperatureIndex}},
        {ed113, {lb113Unit, TUserParams::FrequencyIndex}}};
    for (const auto& [field, unit] : units) {
        if (field == edit)
            unit.first->setText(InquiryText::unitLabel(m_context.userUnits.get(), unit.second,
                                                       edit->text(), m_context.decimalSeparator));
    }
}

void TFormQuery::sbSend2Click() {
    sbSend1->show();
    sbPrint1->hide();
    cb320->hide();
    showPage(m_senderPage);
    sbSend1->setDefault(true);
}

void TFormQuery::sbPrint2Click() {
    sbSend1->hide();
    sbPrint1->show();
    cb320->show();
    showPage(m_senderPage);
    sbPrint1->setDefault(true);
}

void TFormQuery::CancelBtn1Click() {
    showPage(m_inquiryPage);
}

void TFormQuery::sbSend1Click() {
    if (Waiting())
        return;
    if (Edit1->text().trimmed().isEmpty()) {
        m_context.messages->error(m_language.text(TextId::PersonalDataRequest));
        return;
    }
    const InquiryLetter letter = Letter();
    const QString body =
        InquiryText::body(m_language, letter.fields, letter.sender, letter.customer);
    if (!m_mail.SendMail(InquiryText::message(m_recipient, letter.fields.subject, body)))
        return;
    setWaiting(true);
}

void TFormQuery::mailFinished(const MailResult& result) {
    setWaiting(false);
    if (!result.handedOver()) {
        QString text = m_language.text(TextId::ErrorOrUserTermination);
        if (!result.detail.isEmpty())
            text += kMessageLineBreak + result.detail;
        m_context.messages->information(text);
    }
    showPage(m_inquiryPage);
}

void TFormQuery::setWaiting(bool waiting) {
    // Nothing can be changed while the mail program has the message; what was typed stays.
    for (QWidget* page : {m_inquiryPage, m_senderPage})
        page->setEnabled(!waiting);
    lbStatus->setText(waiting ? MailMessages::waiting(m_language) : QString());
    lbStatus->setVisible(waiting);
    if (waiting)
        m_buttonBar->show();
    setCursor(waiting ? Qt::BusyCursor : Qt::ArrowCursor);
}

void TFormQuery::sbPrint1Click() {
    const InquiryLetter letter = Letter();
    if (letter.faxForm && !letter.faxSenderComplete()) {
        m_context.messages->error(m_language.text(TextId::PersonalDataRequest));
        return;
    }
    if (!PrintToTarget(this, m_context, m_language, letter.documentName(),
                       [&](PrintJob& job) { letter.print(job, m_letterhead); }))
        return;
    showPage(m_inquiryPage);
}

void TFormQuery::cboxCustomerClick() {
    const bool shown = cboxCustomer->isChecked();
    cbCustSelect->setVisible(shown);
    btnNewCustomer->setVisible(shown);
}

void TFormQuery::cbCustSelectClick() {
    // A project that names a customer follows the choice at once.
    const int index = cbCustSelect->currentIndex();
    if (m_settings && !m_settings->Record().Customer.name.isEmpty() && index >= 0 &&
        index < m_customers.size())
        m_settings->Record().Customer = m_customers[index];
}

void TFormQuery::btnNewCustomerClick() {
    m_register->cbCustomer->setCurrentIndex(cbCustSelect->currentIndex());
    const int result = RunDialog(m_context.runDialog, *m_register);
    m_register->hide();
    if (result != QDialog::Accepted)
        return;
    m_customers = m_register->Entries();
    setCustomerNames(m_register->NameList(), m_register->cbCustomer->currentIndex());
    cboxCustomer->setEnabled(!m_customers.isEmpty());
    if (!cboxCustomer->isEnabled())
        cboxCustomer->setChecked(false);
}

void TFormQuery::sbCustSaveClick() {
    if (!m_settings)
        return;
    Letter().storeInto(*m_settings, m_context.decimalSeparator);
    TCustDlg dialog(*m_settings, *m_context.messages, m_language, this);
    dialog.btnOK->hide();
    dialog.SetFileName(m_projectFileName);
    dialog.SetDialogRunner(m_context.runDialog);
    RunDialog(m_context.runDialog, dialog);
    m_projectFileName = dialog.FileName();
}

void TFormQuery::btnHelpClick() {
    if (m_context.help)
        m_context.help->showTopic(kHelpTopic);
}

void TFormQuery::reject() {
    // Closing while the mail program is open only stops waiting for it.
    if (Waiting())
        m_mail.abandon();
    QDialog::reject();
}
