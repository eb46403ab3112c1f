#include "inquiry/TCustDlg.h"

#include "inquiry/ProjectListing.h"
#include "platform/DelphiDateTime.h"
#include "platform/MessageService.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileName.h"
#include "project/TCustomerSettings.h"
#include "texts/InLanguage.h"
#include "texts/Messages.h"
#include "texts/Texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString ProjectFilter = QStringLiteral("Kryonvel project (*.pfr)");
constexpr int FirstColumnWidth = 20;
} // namespace

TCustDlg::TCustDlg(TCustomerSettings& settings, MessageService& messages, Language language,
                   QWidget* parent)
    : QDialog(parent), m_settings(settings), m_messages(messages), m_language(language) {
    setWindowTitle(inLanguage(m_language, "Projekt", "Project", "Projet"));
    setSizeGripEnabled(true);
    resize(560, 520);

    pnDate = new QLabel(this);
    pnDate->setFrameShape(QFrame::Panel);
    pnDate->setFrameShadow(QFrame::Sunken);
    lbFile = new QLabel(this);
    lbFile->setTextInteractionFlags(Qt::TextSelectableByMouse);

    sgProject = new QTableWidget(0, 3, this);
    sgProject->setShowGrid(false);
    sgProject->horizontalHeader()->hide();
    sgProject->verticalHeader()->hide();
    sgProject->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgProject->setSelectionMode(QAbstractItemView::NoSelection);
    sgProject->setFocusPolicy(Qt::NoFocus);

    // The comment comes from the inquiry's message; it is shown here, not edited.
    moComment = new QPlainTextEdit(this);
    moComment->setReadOnly(true);
    moComment->setMaximumHeight(80);

    btnSave = new QPushButton(StripAmpersands(m_language.text(TextId::MenuSave)), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(m_language.text(TextId::Cancel), this);
    btnOK->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(pnDate);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sgProject, 1);
    layout->addWidget(moComment);
    layout->addWidget(lbFile);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, &TCustDlg::btnSaveClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TCustDlg::SetFileName(const QString& fileName) {
    m_fileName = fileName;
    lbFile->setText(QDir::toNativeSeparators(fileName));
}

void TCustDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TCustDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitColumns();
}

void TCustDlg::fitColumns() {
    const int half = std::max(0, (sgProject->viewport()->width() - 60) / 2);
    sgProject->setColumnWidth(0, FirstColumnWidth);
    sgProject->setColumnWidth(1, half);
    sgProject->setColumnWidth(2, half);
}

void TCustDlg::FormActivate() {
    const QDate created = DelphiDateTime::toDateTime(m_settings.Record().Created).date();
    pnDate->setText(QLocale::system().toString(created, QLocale::ShortFormat));
    lbFile->setText(QDir::toNativeSeparators(m_fileName));

    const QList<ProjectListingRow> rows = ProjectListingRows(m_settings);
    sgProject->clearContents();
    sgProject->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        sgProject->setItem(row, 0, new QTableWidgetItem());
        sgProject->setItem(row, 1, new QTableWidgetItem(rows[row].caption));
        sgProject->setItem(row, 2, new QTableWidgetItem(rows[row].value));
    }
    sgProject->resizeRowsToContents();
    fitColumns();
    moComment->setPlainText(m_settings.Record().Comment);
}

void TCustDlg::btnSaveClick() {
    QFileDialog dialog(this, StripAmpersands(m_language.text(TextId::MenuSaveAs)).trimmed());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ProjectFilter);
    // So that the overwrite question is asked for the name the file will really get.
    dialog.setDefaultSuffix(QStringLiteral("pfr"));
    if (!m_fileName.isEmpty())
        dialog.setDirectory(QFileInfo(m_fileName).absolutePath());
    const int result = RunDialog(m_runDialog, dialog);
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveAs(dialog.selectedFiles().constFirst());
}

bool TCustDlg::SaveAs(const QString& fileName) {
    if (fileName.isEmpty())
        return false;
    const QString name = WithProjectExtension(fileName);
    QString error;
    if (!WriteProjectFile(name, m_settings, &error)) {
        m_messages.error(QStringLiteral("IO-") + BuildMessage(m_language, 0, {error}));
        return false;
    }
    SetFileName(name);
    return true;
}
