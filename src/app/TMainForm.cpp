#include "app/TMainForm.h"

#include "app/WindowPlacement.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "refprops/FluidLibrary.h"
#include "shell/HelpSystem.h"
#include "shell/SelectionWindow.h"
#include "shell/TFormDeclare.h"
#include "texts/Language.h"
#include "texts/Messages.h"
#include "texts/TextListFile.h"
#include "units/UnitSets.h"
#include "widgets/QtMessageService.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {
const QString MainTitle = QStringLiteral("Kryonvel");

// "<title> LF CR Schwerwiegender Fehler! Datei nicht gefunden: LF CR <path>", the start of the
// messages about files the program cannot run without.
QString missingFileMessage(Language language, const QString& path) {
    return BuildMessage(language, 1000) + kMessageLineBreak +
           BuildMessage(language, 4, {QStringLiteral("! ")}) +
           BuildMessage(language, 6, {QStringLiteral(":")}) + kMessageLineBreak + path;
}
} // namespace

TMainForm::TMainForm(MainFormOptions options, QWidget* parent)
    : QMainWindow(parent), m_options(std::move(options)) {
    setWindowTitle(MainTitle);
    if (!m_options.messages)
        m_ownMessages = std::make_unique<QtMessageService>(this);
    MessageService& messages = m_options.messages ? *m_options.messages : *m_ownMessages;
    m_context.messages = &messages;
    m_help = std::make_unique<HelpSystem>(this, messages);
    m_context.help = m_help.get();
    m_pictures = std::make_unique<TFormDeclare>();
    m_context.pictures = m_pictures.get();
    m_fluids = std::make_unique<kv::refprops::FluidLibrary>();
    m_context.properties = m_fluids.get();

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateSaveItems);
    createActions();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateCompareItem);
    createMenus();
    createToolBars();
    connectProjectCommands();
    statusBar();

    // A first argument that names a file is a project to open; anything else is a language.
    const QStringList& arguments = m_options.arguments;
    if (ProgramSettings::namesProjectFile(arguments))
        m_projectArgument = arguments.front();

    setProgramLanguage(Language::German());
    m_startAction = 0;
    m_saveForm = false;
    m_context.switches = ProgramSwitches{false, true, true};
    m_context.openWindows = {};

    const QString folder =
        m_options.programFolder.isEmpty() ? FileSystem::programFolder() : m_options.programFolder;
    // Installed for all users, the program keeps the files it writes in the user's folders;
    // without them it goes on with the shipped files, read-only.
    QString userFilesError;
    if (!ProgramPaths::prepareUserFiles(folder, &userFilesError))
        messages.error(QStringLiteral("IO-") +
                       BuildMessage(m_context.language, 0, {userFilesError}));
    m_context.paths = ProgramPaths::inFolder(folder);
    const ProgramPaths& paths = m_context.paths;

    // Still German: the language is not settled before the settings are read.
    const IniFile settings(paths.settingsFile);
    if (!FileSystem::exists(paths.settingsFile))
        messages.error(missingFileMessage(m_context.language, paths.settingsFile));
    else if (!settings.readError().isEmpty())
        messages.error(
            QStringLiteral("IO-") +
            BuildMessage(m_context.language, 0, {QStringLiteral(" "), settings.readError()}));

    setProgramLanguage(Language(ProgramSettings::startLanguage(arguments, settings)));
    const StartupSettings stored = ProgramSettings::read(settings);
    m_storedGeometry = stored.geometry;
    m_geometryStored = stored.geometryStored;
    m_saveForm = stored.saveForm;
    m_context.switches = stored.switches;
    m_context.maker = stored.maker;
    m_recentProjects = RecentProjects::read(settings);
    showRecentProjects();

    // A units file without every quantity is as good as none.
    if (!FileSystem::exists(paths.unitsFile) || !UnitsFileIsComplete(paths.unitsFile)) {
        messages.error(missingFileMessage(m_context.language, paths.unitsFile) + kMessageLineBreak +
                       BuildMessage(m_context.language, 5, {QStringLiteral("! ")}));
        m_startAction = -1;
        return;
    }

    m_help->SelectHelpFile(paths.programFolder, m_context.language);
    if (!m_projectArgument.isEmpty()) {
        m_startAction = 4;
    } else {
        int choice = 0;
        if (m_options.introScreen)
            choice = m_options.introScreen(m_context);
        else if (m_options.showIntroScreen)
            choice = runIntroScreen();
        m_startAction = (choice >= -1 && choice <= 3) ? choice : 0;
        // The intro screen may have switched the language.
        setProgramLanguage(m_context.language);
    }

    try {
        LoadUserUnits(m_context.userUnits, paths.unitsFile, paths.settingsFile, &messages);
    } catch (const std::exception&) {
        // A damaged units file has been reported by the unit set itself; the program goes on
        // with what could be read.
    }

    m_fluids->ILK_Set_Fluids(QFile::encodeName(paths.reflibsFolder).toStdString());
    // Read at the start, as the windows always did, so that no calculation waits for a file.
    m_fluids->readAll();

    ApplyLanguageTexts();
    LoadDescriptionTexts();
    placeWindow();
}

TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::FormDestroy() {
    // The selection windows use the program-wide objects while they go: close them first.
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
        delete sub;
    if (ProgramSettings::isWritable(m_context.paths.settingsFile)) {
        IniFile settings(m_context.paths.settingsFile);
        ProgramSettings::writeFinalSettings(settings, m_context.switches.autoCalc,
                                            m_context.language.index());
    }
}

QList<SelectionWindow*> TMainForm::selectionWindows() const {
    QList<SelectionWindow*> windows;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* window = dynamic_cast<SelectionWindow*>(sub->widget()))
            windows.append(window);
    }
    return windows;
}

SelectionWindow* TMainForm::activeSelectionWindow() const {
    QMdiSubWindow* sub = m_mdiArea->activeSubWindow();
    return sub ? dynamic_cast<SelectionWindow*>(sub->widget()) : nullptr;
}

void TMainForm::setProgramLanguage(Language language) {
    m_context.language = language;
    if (auto* boxes = dynamic_cast<QtMessageService*>(m_ownMessages.get()))
        boxes->setLanguage(language);
    // Qt's own dialogs and buttons speak the program's language too.
    static const char* const kQtLanguages[] = {"de", "en", "fr"};
    const int index = language.index() >= 1 && language.index() <= 3 ? language.index() : 2;
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (m_qtTranslator.load(QStringLiteral("qtbase_") + QLatin1String(kQtLanguages[index - 1]),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
    QLocale::setDefault(QLocale(QLatin1String(kQtLanguages[index - 1])));
}

void TMainForm::LoadDescriptionTexts() {
    ::LoadDescriptionTexts(m_context.paths.dataFolder, m_context.language,
                           m_context.descriptionTexts, m_context.commentTexts, *m_context.messages);
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Queued: the first activation may open a modal dialog, which must not run inside the
    // window system's activation event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Not every window system activates a window when it is shown; the first activation must
    // happen in any case.
    if (!m_activated)
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::FormActivate() {
    UpdateSaveItems();
    if (m_activated)
        return;
    m_activated = true;
    if (m_startAction > 0 && ProgramSettings::isWritable(m_context.paths.settingsFile)) {
        const IniFile settings(m_context.paths.settingsFile);
        if (settings.readString(QStringLiteral("PersData"), QStringLiteral("Name")).isEmpty())
            runPersonalDataPrompt();
    }
    switch (m_startAction) {
    case 1:
    case 2:
    case 3:
        if (const auto family = ProductFamilyFromNumber(m_startAction))
            openFamily(*family);
        break;
    case 4:
        emit openProjectRequested(m_projectArgument);
        break;
    case -1:
        FileExit1Execute();
        break;
    default:
        break;
    }
    m_startAction = 0;
}

void TMainForm::FileExit1Execute() {
    if (m_startAction >= 0 && ProgramSettings::isWritable(m_context.paths.settingsFile)) {
        IniFile settings(m_context.paths.settingsFile);
        if (!ProgramSettings::writeExitSettings(settings, m_saveForm, m_context.switches,
                                                currentGeometry()))
            m_context.messages->error(
                QStringLiteral("IO-") +
                BuildMessage(m_context.language, 0, {settings.errorString()}));
    }
    close();
}

QRect TMainForm::screenGeometry() const {
    if (m_options.screen)
        return *m_options.screen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void TMainForm::placeWindow() {
    const QRect screen = screenGeometry();
    // Without a place of the user's the frame starts in the middle of the screen, large
    // enough for a selection window and its whole result table.
    const WindowPlacement placement = m_geometryStored
                                          ? PlaceMainWindow(screen.size(), m_storedGeometry)
                                          : PlaceFirstWindow(screen.size(), QSize(1200, 860));
    // Stored places count from the top left corner of the screen's available area.
    move(screen.topLeft() + placement.restored.topLeft());
    resize(placement.restored.size());
    if (placement.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

StoredGeometry TMainForm::currentGeometry() const {
    const QRect screen = screenGeometry();
    StoredGeometry g;
    g.left = pos().x() - screen.left();
    g.top = pos().y() - screen.top();
    g.width = width();
    g.height = height();
    return g;
}

void TMainForm::growForChild(const QWidget* child) {
    // Only the first window of a run; a place of the user's only when it is much too small.
    if (m_grownForChild || !child)
        return;
    m_grownForChild = true;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect screen = screenGeometry();
    const QSize childHint = child->sizeHint().expandedTo(child->minimumSizeHint());
    const QSize area = m_mdiArea->viewport()->size();
    const QSize wanted = m_geometryStored ? GrowStoredToFit(size(), area, childHint, screen.size())
                                          : GrowToFit(size(), area, childHint, screen.size());
    if (wanted == size())
        return;
    resize(wanted);
    // Kept on the screen: grown from the middle where there is room.
    const QPoint centred = screen.center() - QPoint(wanted.width() / 2, wanted.height() / 2);
    move(std::clamp(centred.x(), screen.left(), screen.right() - wanted.width() + 1),
         std::clamp(centred.y(), screen.top(), screen.bottom() - wanted.height() + 1));
}
