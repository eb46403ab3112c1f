// The commands of the main window: product windows, dialogs, help, web and window arrangement.
#include "app/TMainForm.h"
#include "shell/DialogRunner.h"

#include "app/TAboutBox.h"
#include "app/TIntro.h"
#include "app/TOptionDlg.h"
#include "app/TUniCon2.h"
#include "app/WindowTiling.h"
#include "inquiry/TFormSend1.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "selection/FamilyTraitsOf.h"
#include "shell/HelpFiles.h"
#include "shell/HelpSystem.h"
#include "shell/SelectionWindow.h"
#include "texts/Language.h"
#include "texts/Messages.h"
#include "texts/Texts.h"
#include "units/UnitSets.h"
#include "widgets/TImageGrid.h"
#include "widgets/TableCopy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTextEdit>

namespace {

bool hasSelectedText(const QWidget* focus) {
    if (auto* edit = qobject_cast<const QLineEdit*>(focus))
        return edit->hasSelectedText();
    if (auto* text = qobject_cast<const QTextEdit*>(focus))
        return text->textCursor().hasSelection();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(focus))
        return plain->textCursor().hasSelection();
    return false;
}

const QString DefaultHomePage = QStringLiteral("http://www.kryonvel.example/");
const QString DefaultPartsPage = QStringLiteral("www.kryonvel.example/parts/");

} // namespace

void TMainForm::UpdateSaveItems() {
    const bool anyChild = !m_mdiArea->subWindowList().isEmpty();
    FileSaveItem->setEnabled(anyChild);
    FileSaveAsItem->setEnabled(anyChild);
}

SelectionWindow* TMainForm::openFamily(ProductFamily family) {
    const FamilyTraits& traits = traitsOf(family);
    QString title = StripAmpersands(m_context.language.text(traits.ProductText));
    if (title.isEmpty())
        title = QString::fromUtf8(traits.BuiltInName);
    const int number = ProductFamilyNumber(family);
    title += QLatin1Char(' ') + QString::number(m_context.openWindows[number] + 1);
    SelectionWindow* window = OpenChildWindow(family, title);
    UpdateSaveItems();
    return window;
}

SelectionWindow* TMainForm::OpenChildWindow(ProductFamily family, const QString& title) {
    if (!m_options.createSelectionWindow || !m_context.userUnits)
        return nullptr;
    SelectionWindow* window = m_options.createSelectionWindow(family, m_context);
    if (!window)
        return nullptr;
    QWidget* widget = window->widget();
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_mdiArea->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->SetTitle(title, m_context.openWindows[ProductFamilyNumber(family)]);
    window->RefreshTitle();
    sub->showMaximized();
    m_mdiArea->setActiveSubWindow(sub);
    growForChild(widget);
    return window;
}

void TMainForm::frontOrOpenFamily(ProductFamily family) {
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty() || m_context.openWindows[ProductFamilyNumber(family)] <= 0) {
        openFamily(family);
        return;
    }
    if (SelectionWindow* active = activeSelectionWindow(); active && active->family() == family)
        return;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        auto* window = dynamic_cast<SelectionWindow*>((*it)->widget());
        if (window && window->family() == family) {
            m_mdiArea->setActiveSubWindow(*it);
            return;
        }
    }
}

void TMainForm::FilePrintItemClick() {
    if (SelectionWindow* window = activeSelectionWindow())
        window->sbPrintClick();
}

void TMainForm::FileCompareItemClick() {
    if (SelectionWindow* window = activeSelectionWindow())
        window->sbCompareClick();
}

void TMainForm::UpdateCompareItem() {
    const SelectionWindow* window = activeSelectionWindow();
    FileCompareItem->setEnabled(window && window->CanCompare());
}

void TMainForm::PrinterSetup1Click() {
    // The printer is looked up only when it is first needed: that can take a while. The
    // printouts of the windows use the same one.
    if (!m_context.printer)
        m_context.printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrinter* printer = m_context.printer.get();
    // The page set-up dialog works on system printers only; without one (no CUPS printer, so
    // printing goes into PDF files) the print dialog sets up the file and the paper instead.
    if (printer->outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(printer, this);
        RunDialog(m_options.runDialog, dialog);
    } else {
        QPrintDialog dialog(printer, this);
        RunDialog(m_options.runDialog, dialog);
    }
}

void TMainForm::Help2Click() {
    if (SelectionWindow* window = activeSelectionWindow())
        window->sbHelpClick();
}

void TMainForm::UseHelp1Click() {
    m_help->showTopic(HelpFiles::ContentsTopic);
}

void TMainForm::HelpAbout1Execute() {
    TAboutBox about(m_context, this);
    RunDialog(m_options.runDialog, about);
}

void TMainForm::ShowMessageWindow() {
    TFormSend1 window(m_context, this);
    RunDialog(m_options.runDialog, window);
}

int TMainForm::runIntroScreen() {
    IntroActions actions;
    actions.openHomePage = [this] { openWebSetting(QStringLiteral("WWW"), DefaultHomePage); };
    actions.showMessageWindow = [this] { ShowMessageWindow(); };
    actions.runDialog = m_options.runDialog;
    TIntro intro(m_context, std::move(actions));
    RunDialog(m_options.runDialog, intro);
    // Closed by the window system (Alt+F4, Escape): the result stays 0 and nothing opens.
    return intro.Result;
}

void TMainForm::runOptions(bool unitsPage) {
    TUserParams* units = m_context.userUnits.get();
    if (!units)
        return;
    // The set as it was, to convert the open windows' values from.
    std::unique_ptr<TUserParams> snapshot;
    SetSIUnits(snapshot, m_context.paths.unitsFile, m_context.messages);
    CopyUserParams(snapshot.get(), units, 0);

    TOptionDlg dialog(m_context, this);
    dialog.PageControl1->setCurrentWidget(unitsPage ? dialog.TabSheet2 : dialog.TabSheet1);
    dialog.cbSaveForm->setChecked(m_saveForm);
    if (RunDialog(m_options.runDialog, dialog) != QDialog::Accepted)
        return;
    m_saveForm = dialog.cbSaveForm->isChecked();
    const QList<SelectionWindow*> windows = selectionWindows();
    if (dialog.UnitsChanged) {
        for (SelectionWindow* window : windows)
            window->ApplyUnits(*units, *snapshot);
    }
    for (SelectionWindow* window : windows) {
        if (traitsOf(window->family()).OffersCompound)
            window->RefreshCompoundPanel();
    }
}

void TMainForm::runPersonalDataPrompt() {
    TOptionDlg dialog(m_context, this);
    dialog.setPromptMode(true);
    dialog.cbSaveForm->setChecked(m_saveForm);
    RunDialog(m_options.runDialog, dialog);
}

void TMainForm::umrechenen1Click() {
    TUniCon2 dialog(m_context.userUnits.get(), m_context.paths.unitsFile, *m_context.messages,
                    m_context.language, m_context.decimalSeparator, this);
    RunDialog(m_options.runDialog, dialog);
}

void TMainForm::mnLanguage1Click(int position) {
    if (position < 1 || position > 3)
        return;
    setProgramLanguage(Language(position));
    LoadDescriptionTexts();
    ApplyLanguageTexts();
}

void TMainForm::openWebSetting(const QString& key, const QString& defaultValue) {
    const IniFile settings(m_context.paths.settingsFile);
    QString address = settings.readString(QStringLiteral("Internet"), key, defaultValue).trimmed();
    // The home page is also kept with its scheme (the intro screen uses it as it is); never
    // put a second one in front.
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("http://"));
    const QUrl url(address, QUrl::TolerantMode);
    if (m_options.openUrl)
        m_options.openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void TMainForm::KRYONVELHomepage1Click() {
    openWebSetting(QStringLiteral("WWW"), DefaultHomePage);
}

void TMainForm::Spareparts1Click() {
    openWebSetting(QStringLiteral("Parts"), DefaultPartsPage);
}

void TMainForm::KRYONVELUpdate1Click() {
    const QString folder = m_context.paths.programFolder;
    QString program = FileSystem::findInFolder(folder, QStringLiteral("KUpdate"));
    if (program.isEmpty())
        program = FileSystem::findInFolder(folder, QStringLiteral("KUpdate.exe"));
    bool started = false;
    if (!program.isEmpty()) {
        started = m_options.startProgram ? m_options.startProgram(program, folder)
                                         : QProcess::startDetached(program, {}, folder);
    }
    if (!started)
        m_context.messages->error(BuildMessage(
            m_context.language, 6, {QStringLiteral(": "), QStringLiteral("KUpdate.exe")}));
}

void TMainForm::clipboardCommand(int command) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    // Copy takes a selected text; without one, the result table of the window in front.
    if (command == 1 && !hasSelectedText(focus)) {
        if (auto* grid = qobject_cast<TImageGrid*>(focus)) {
            grid->CopyToClipboard();
        } else if (QMdiSubWindow* sub = m_mdiArea->currentSubWindow()) {
            if (auto* window = dynamic_cast<SelectionWindow*>(sub->widget()))
                CopyTable(window->ResultRows());
        }
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        if (command == 0)
            edit->cut();
        else if (command == 1)
            edit->copy();
        else
            edit->paste();
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        if (command == 0)
            text->cut();
        else if (command == 1)
            text->copy();
        else
            text->paste();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        if (command == 0)
            plain->cut();
        else if (command == 1)
            plain->copy();
        else
            plain->paste();
    }
}

void TMainForm::tile(bool horizontal) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows.append(sub);
    }
    const QList<QRect> places =
        TileRects(static_cast<int>(windows.size()), m_mdiArea->viewport()->rect(), horizontal);
    for (int i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(places[i]);
    }
}

void TMainForm::tileHorizontally() {
    tile(true);
}

void TMainForm::tileVertically() {
    tile(false);
}

void TMainForm::minimizeAll() {
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
        sub->showMinimized();
}

void TMainForm::arrangeIcons() {
    // Minimised windows in a row along the bottom edge, wrapping upwards when it is full.
    const QRect area = m_mdiArea->viewport()->rect();
    int x = area.left();
    int y = area.bottom();
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        if (x > area.left() && x + size.width() > area.right()) {
            x = area.left();
            y -= size.height();
        }
        sub->move(x, y - size.height() + 1);
        x += size.width();
    }
}
