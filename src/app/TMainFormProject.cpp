// The project file commands of the main window: open a project into a new selection window,
// save the active selection window as a project.
#include "app/TMainForm.h"
#include "shell/DialogRunner.h"

#include "inquiry/TCustDlg.h"
#include "platform/MessageService.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileName.h"
#include "project/ProjectRecord.h"
#include "project/TCustomerSettings.h"
#include "shell/SelectionWindow.h"
#include "texts/InLanguage.h"
#include "texts/Language.h"
#include "texts/Messages.h"
#include "texts/Texts.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {
const QString ProjectFilter = QStringLiteral("Kryonvel project (*.pfr)");

// The window the project commands work on. currentSubWindow, unlike activeSubWindow, still
// names it while a modal dialog (such as the save dialog just closed) holds the focus.
SelectionWindow* currentSelectionWindow(const QMdiArea* area) {
    const QMdiSubWindow* sub = area->currentSubWindow();
    return sub ? dynamic_cast<SelectionWindow*>(sub->widget()) : nullptr;
}
} // namespace

void TMainForm::connectProjectCommands() {
    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpen1Execute);
    connect(FileSaveItem, &QAction::triggered, this, &TMainForm::FileSaveItemClick);
    connect(FileSaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAsItemClick);
    connect(this, &TMainForm::openProjectRequested, this, &TMainForm::OpenProject);
}

QString TMainForm::runProjectFileDialog(bool save, const QString& folder) {
    const int title = save ? 6 : 3;
    QFileDialog dialog(this, StripAmpersands(m_context.language.text(title)).trimmed());
    dialog.setNameFilter(ProjectFilter);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Save as replaces an existing project without asking.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (RunDialog(m_options.runDialog, dialog) != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString TMainForm::defaultProjectFolder() const {
    const QString projects = m_context.paths.projectsFolder;
    return QFileInfo(projects).isDir() ? projects : m_context.paths.programFolder;
}

void TMainForm::FileOpen1Execute() {
    const QString folder = m_openDialogFileName.isEmpty()
                               ? defaultProjectFolder()
                               : QFileInfo(m_openDialogFileName).absolutePath();
    const QString fileName = runProjectFileDialog(false, folder);
    if (fileName.isEmpty())
        return;
    m_openDialogFileName = fileName;
    OpenProject(fileName);
}

void TMainForm::FileSaveItemClick() {
    if (m_mdiArea->subWindowList().isEmpty())
        return;
    SelectionWindow* window = currentSelectionWindow(m_mdiArea);
    if (!window)
        return;
    if (window->ProjectFileName().isEmpty())
        FileSaveAsItemClick();
    else
        SaveProject(window->ProjectFileName());
}

void TMainForm::FileSaveAsItemClick() {
    if (m_mdiArea->subWindowList().isEmpty())
        return;
    SelectionWindow* window = currentSelectionWindow(m_mdiArea);
    const QString current = window ? window->ProjectFileName() : QString();
    const QString folder =
        current.isEmpty() ? defaultProjectFolder() : QFileInfo(current).absolutePath();
    SaveProject(runProjectFileDialog(true, folder));
}

void TMainForm::SaveProject(const QString& fileName) {
    if (fileName.isEmpty())
        return;
    SelectionWindow* window = currentSelectionWindow(m_mdiArea);
    if (!window)
        return;
    const QString name = WithProjectExtension(fileName);
    window->StoreProject();
    // Set before writing: after a failed write, Save tries the same file again.
    window->SetProjectFileName(name);
    QString error;
    if (!WriteProjectFile(name, window->Project(), &error)) {
        m_context.messages->error(QStringLiteral("IO-") +
                                  BuildMessage(m_context.language, 0, {error}));
        return;
    }
    rememberProject(name);
}

void TMainForm::OpenProject(const QString& fileName) {
    auto settings =
        std::make_unique<TCustomerSettings>(m_context.userUnits.get(), m_context.language);
    // A file that opens nothing says why, in the program's language.
    ProjectReadFailure failure = ProjectReadFailure::None;
    const QString shown = QDir::toNativeSeparators(fileName);
    if (!ReadProjectFile(fileName, *settings, nullptr, &failure)) {
        m_context.messages->error(
            failure == ProjectReadFailure::TooShort
                ? inLanguage(m_context.language,
                             "Die Datei %1 ist kürzer als ein Projekt (%2 von %3 Bytes); es wird "
                             "nichts geöffnet.",
                             "The file %1 is shorter than a project (%2 of %3 bytes); nothing "
                             "is opened.",
                             "Le fichier %1 est plus court qu'un projet (%2 octets sur %3) ; "
                             "rien n'est ouvert.")
                      .arg(shown)
                      .arg(QFileInfo(fileName).size())
                      .arg(ProjectRecord::Size)
                : inLanguage(m_context.language,
                             "Die Datei %1 kann nicht gelesen werden; es wird nichts geöffnet.",
                             "The file %1 cannot be read; nothing is opened.",
                             "Le fichier %1 ne peut pas être lu ; rien n'est ouvert.")
                      .arg(shown));
        return;
    }
    const std::optional<ProductFamily> family =
        ProductFamilyFromNumber(settings->Record().ProductFamily);
    if (!family) {
        m_context.messages->error(
            inLanguage(m_context.language,
                       "Die Datei %1 nennt die Produktfamilie %2, die dieses Programm nicht "
                       "kennt; es wird nichts geöffnet.",
                       "The file %1 names product family %2, which this program does not "
                       "know; nothing is opened.",
                       "Le fichier %1 indique la famille de produits %2, inconnue de ce "
                       "programme ; rien n'est ouvert.")
                .arg(shown)
                .arg(settings->Record().ProductFamily));
        return;
    }
    TCustDlg dialog(*settings, *m_context.messages, m_context.language, this);
    dialog.SetFileName(fileName);
    dialog.btnSave->hide();
    if (RunDialog(m_options.runDialog, dialog) != QDialog::Accepted)
        return;

    SelectionWindow* window = openFamily(*family);
    if (!window)
        return;
    const QString shortName = QFileInfo(fileName).fileName();
    window->SetProjectFileName(fileName);
    window->SetProject(std::move(settings));
    window->RestoreProject();
    window->Calculate();
    window->SetTitleProject(shortName);
    window->RefreshTitle();
    if (QLabel* caption = window->InputCaptionLabel()) {
        caption->setText(shortName);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        caption->setPalette(palette);
    }
    window->ToggleInputLock();
    rememberProject(fileName);
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        if (sub->widget() == window->widget()) {
            m_mdiArea->setActiveSubWindow(sub);
            sub->raise();
        }
    }
}
