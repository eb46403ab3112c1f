// Menus, tool bars and their texts in the current language.
#include "app/TMainForm.h"

#include "app/BatchTexts.h"
#include "app/ToolIcons.h"
#include "shell/HelpSystem.h"
#include "shell/SelectionWindow.h"
#include "texts/Language.h"
#include "texts/Texts.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

namespace {
QAction* makeAction(QObject* parent, QKeySequence shortcut = {}) {
    auto* action = new QAction(parent);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}
} // namespace

void TMainForm::createActions() {
    const QStyle& s = *style();
    using K = ToolIcons::Kind;

    Trennhaubenverdichter1 = makeAction(this);
    Schraubenverdichter1 = makeAction(this);
    Verfluessigungssatz1 = makeAction(this);
    for (auto [action, family] :
         {std::pair{Trennhaubenverdichter1, 1}, std::pair{Schraubenverdichter1, 2},
          std::pair{Verfluessigungssatz1, 3}})
        action->setIcon(ToolIcons::familyIcon(family));
    connect(Trennhaubenverdichter1, &QAction::triggered, this,
            &TMainForm::Trennhaubenverdichter1Click);
    connect(Schraubenverdichter1, &QAction::triggered, this, &TMainForm::Schraubenverdichter1Click);
    connect(Verfluessigungssatz1, &QAction::triggered, this, &TMainForm::Verfluessigungssatz1Click);

    // Ctrl+N is taken by a command that does nothing, as on the maker's other programs.
    FileNewItem = makeAction(this, QKeySequence(Qt::CTRL | Qt::Key_N));
    addAction(FileNewItem);

    FileOpenItem = makeAction(this, QKeySequence(Qt::CTRL | Qt::Key_O));
    FileOpenItem->setIcon(ToolIcons::icon(K::Open, s));
    FileCloseItem = makeAction(this);
    connect(FileCloseItem, &QAction::triggered, m_mdiArea, &QMdiArea::closeActiveSubWindow);
    FileSaveItem = makeAction(this, QKeySequence(Qt::CTRL | Qt::Key_S));
    FileSaveItem->setIcon(ToolIcons::icon(K::Save, s));
    FileSaveAsItem = makeAction(this);
    BatchSelection1 = makeAction(this);
    connect(BatchSelection1, &QAction::triggered, this, &TMainForm::BatchSelection1Click);
    FileCompareItem = makeAction(this);
    FileCompareItem->setEnabled(false);
    connect(FileCompareItem, &QAction::triggered, this, &TMainForm::FileCompareItemClick);
    FilePrintItem = makeAction(this);
    FilePrintItem->setIcon(ToolIcons::icon(K::Print, s));
    connect(FilePrintItem, &QAction::triggered, this, &TMainForm::FilePrintItemClick);
    PrinterSetup1 = makeAction(this);
    connect(PrinterSetup1, &QAction::triggered, this, &TMainForm::PrinterSetup1Click);
    FileExitItem = makeAction(this);
    connect(FileExitItem, &QAction::triggered, this, &TMainForm::FileExit1Execute);

    CutItem = makeAction(this, QKeySequence(Qt::CTRL | Qt::Key_X));
    CutItem->setIcon(ToolIcons::icon(K::Cut, s));
    connect(CutItem, &QAction::triggered, this, [this] { clipboardCommand(0); });
    CopyItem = makeAction(this, QKeySequence(Qt::CTRL | Qt::Key_C));
    CopyItem->setIcon(ToolIcons::icon(K::Copy, s));
    connect(CopyItem, &QAction::triggered, this, [this] { clipboardCommand(1); });
    PasteItem = makeAction(this, QKeySequence(Qt::CTRL | Qt::Key_V));
    PasteItem->setIcon(ToolIcons::icon(K::Paste, s));
    connect(PasteItem, &QAction::triggered, this, [this] { clipboardCommand(2); });

    Settings1 = makeAction(this);
    connect(Settings1, &QAction::triggered, this, &TMainForm::Settings1Click);
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        QAction* item = makeAction(this);
        item->setCheckable(true);
        m_languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { mnLanguage1Click(i + 1); });
        languageItems[static_cast<size_t>(i)] = item;
    }
    umrechenen1 = makeAction(this);
    connect(umrechenen1, &QAction::triggered, this, &TMainForm::umrechenen1Click);
    UnitsFestlegen1 = makeAction(this);
    connect(UnitsFestlegen1, &QAction::triggered, this, &TMainForm::UnitsFestlegen1Click);

    WindowCascadeItem = makeAction(this);
    WindowCascadeItem->setIcon(ToolIcons::icon(K::Cascade, s));
    connect(WindowCascadeItem, &QAction::triggered, m_mdiArea, &QMdiArea::cascadeSubWindows);
    WindowTileItem = makeAction(this);
    WindowTileItem->setIcon(ToolIcons::icon(K::TileHorizontal, s));
    connect(WindowTileItem, &QAction::triggered, this, &TMainForm::tileHorizontally);
    WindowTileItem2 = makeAction(this);
    WindowTileItem2->setIcon(ToolIcons::icon(K::TileVertical, s));
    connect(WindowTileItem2, &QAction::triggered, this, &TMainForm::tileVertically);
    WindowMinimizeItem = makeAction(this);
    connect(WindowMinimizeItem, &QAction::triggered, this, &TMainForm::minimizeAll);
    WindowArrangeItem = makeAction(this);
    connect(WindowArrangeItem, &QAction::triggered, this, &TMainForm::arrangeIcons);

    Help2 = makeAction(this);
    Help2->setText(QStringLiteral("&?"));
    Help2->setIcon(ToolIcons::icon(K::Help, s));
    connect(Help2, &QAction::triggered, this, &TMainForm::Help2Click);
    UseHelp1 = makeAction(this, QKeySequence(Qt::Key_F1));
    connect(UseHelp1, &QAction::triggered, this, &TMainForm::UseHelp1Click);
    HelpAboutItem = makeAction(this);
    connect(HelpAboutItem, &QAction::triggered, this, &TMainForm::HelpAbout1Execute);

    KRYONVELHomepage1 = makeAction(this);
    KRYONVELHomepage1->setText(QStringLiteral("&KRYONVEL Homepage"));
    connect(KRYONVELHomepage1, &QAction::triggered, this, &TMainForm::KRYONVELHomepage1Click);
    Spareparts1 = makeAction(this);
    connect(Spareparts1, &QAction::triggered, this, &TMainForm::Spareparts1Click);
    KRYONVELUpdate1 = makeAction(this);
    connect(KRYONVELUpdate1, &QAction::triggered, this, &TMainForm::KRYONVELUpdate1Click);
    Kontakt1 = makeAction(this);
    connect(Kontakt1, &QAction::triggered, this, &TMainForm::ShowMessageWindow);

    // The family tool buttons bring an open window of the family to the front before they open
    // a new one, so they have actions of their own.
    ToolButtonTHV = makeAction(this);
    ToolButtonTHV->setIcon(ToolIcons::familyIcon(1));
    connect(ToolButtonTHV, &QAction::triggered, this, &TMainForm::ToolButtonTHVClick);
    ToolButtonSV = makeAction(this);
    ToolButtonSV->setIcon(ToolIcons::familyIcon(2));
    connect(ToolButtonSV, &QAction::triggered, this, &TMainForm::ToolButtonSVClick);
    ToolButtonVflS = makeAction(this);
    ToolButtonVflS->setIcon(ToolIcons::familyIcon(3));
    connect(ToolButtonVflS, &QAction::triggered, this, &TMainForm::ToolButtonVflSClick);
}

void TMainForm::createMenus() {
    QMenuBar* bar = menuBar();
    File1 = bar->addMenu(QString());
    Auslegenvon1 = File1->addMenu(QString());
    Auslegenvon1->addActions({Trennhaubenverdichter1, Schraubenverdichter1, Verfluessigungssatz1});
    File1->addActions({FileOpenItem, FileCloseItem, FileSaveItem, FileSaveAsItem});
    File1->addSeparator();
    File1->addAction(BatchSelection1);
    File1->addSeparator();
    File1->addActions({FileCompareItem, FilePrintItem, PrinterSetup1});
    File1->addSeparator();
    File1->addAction(FileExitItem);
    connect(File1, &QMenu::aboutToShow, this, &TMainForm::UpdateSaveItems);
    // the window's model changes without the main window hearing of it
    connect(File1, &QMenu::aboutToShow, this, &TMainForm::UpdateCompareItem);
    createRecentProjectItems();

    Edit1 = bar->addMenu(QString());
    Edit1->addActions({CutItem, CopyItem, PasteItem});

    Extras1 = bar->addMenu(QString());
    Extras1->addAction(Settings1);
    Sprache1 = Extras1->addMenu(QString());
    for (QAction* item : languageItems)
        Sprache1->addAction(item);
    Masseinheiten1 = Extras1->addMenu(QString());
    Masseinheiten1->addActions({umrechenen1, UnitsFestlegen1});

    Window1 = bar->addMenu(QString());
    connect(Window1, &QMenu::aboutToShow, this, &TMainForm::fillWindowMenu);
    fillWindowMenu();

    Help1 = bar->addMenu(QString());
    Help1->addActions({Help2, UseHelp1});
    Help1->addSeparator();
    Help1->addAction(HelpAboutItem);

    www1 = bar->addMenu(QString());
    www1->addActions({KRYONVELHomepage1, Spareparts1, Kontakt1});
    www1->addSeparator();
    www1->addAction(KRYONVELUpdate1);
}

void TMainForm::createToolBars() {
    FamilyToolBar = addToolBar(QStringLiteral("Families"));
    FamilyToolBar->setObjectName(QStringLiteral("FamilyToolBar"));
    FamilyToolBar->setIconSize(QSize(32, 32));
    FamilyToolBar->setMovable(false);
    FamilyToolBar->addActions({ToolButtonTHV, ToolButtonSV, ToolButtonVflS});

    CommandToolBar = addToolBar(QStringLiteral("Commands"));
    CommandToolBar->setObjectName(QStringLiteral("CommandToolBar"));
    CommandToolBar->setMovable(false);
    CommandToolBar->addActions({FileOpenItem, FileSaveItem, FilePrintItem});
    CommandToolBar->addSeparator();
    CommandToolBar->addActions({CutItem, CopyItem, PasteItem});
    CommandToolBar->addSeparator();
    CommandToolBar->addActions({WindowCascadeItem, WindowTileItem, WindowTileItem2});
    CommandToolBar->addSeparator();
    CommandToolBar->addAction(Help2);
}

void TMainForm::fillWindowMenu() {
    Window1->clear();
    Window1->addActions({WindowCascadeItem, WindowTileItem, WindowTileItem2, WindowMinimizeItem,
                         WindowArrangeItem});
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (!windows.isEmpty())
        Window1->addSeparator();
    int number = 0;
    for (QMdiSubWindow* sub : windows) {
        ++number;
        QString caption = sub->windowTitle();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = Window1->addAction(
            number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption);
        item->setCheckable(true);
        item->setChecked(sub == m_mdiArea->activeSubWindow());
        connect(item, &QAction::triggered, this,
                [this, sub] { m_mdiArea->setActiveSubWindow(sub); });
    }
}

void TMainForm::ApplyLanguageTexts() {
    if (m_help)
        m_help->SelectHelpFile(m_context.paths.programFolder, m_context.language);
    const int language = m_context.language.index();
    for (int i = 0; i < 3; ++i)
        languageItems[static_cast<size_t>(i)]->setChecked(language == i + 1);
    applyMenuTexts();
    BatchSelection1->setText(BatchTexts::menuItem(m_context.language));
    applyQuantityNames();
    applyToolHints();
    www1->setTitle(language == 2 ? QStringLiteral("We&b") : QStringLiteral("&www"));
    Kontakt1->setText(m_context.language.text(TextId::Contact));
    for (SelectionWindow* window : selectionWindows())
        window->ApplyTexts();
}

void TMainForm::applyMenuTexts() {
    using T = void (QAction::*)(const QString&);
    const T caption = &QAction::setText;
    const T hint = &QAction::setStatusTip;
    struct MenuText {
        int number;
        QAction* action;
        T apply;
    };
    // A menu's title is the text of its menu action.
    const MenuText texts[] = {
        {TextId::MenuFile, File1->menuAction(), caption},
        {TextId::MenuNew, Auslegenvon1->menuAction(), caption},
        {TextId::MenuOpen, FileOpenItem, caption},
        {TextId::MenuClose, FileCloseItem, caption},
        {TextId::MenuSave, FileSaveItem, caption},
        {TextId::MenuSaveAs, FileSaveAsItem, caption},
        {TextId::MenuCompare, FileCompareItem, caption},
        {TextId::MenuPrint, FilePrintItem, caption},
        {TextId::MenuPrinterSetup, PrinterSetup1, caption},
        {TextId::MenuExit, FileExitItem, caption},
        {TextId::MenuSeparatingHoodCompressor, Trennhaubenverdichter1, caption},
        {TextId::MenuScrewCompressor, Schraubenverdichter1, caption},
        {TextId::MenuCondensingUnit, Verfluessigungssatz1, caption},
        {TextId::HintFileCommands, File1->menuAction(), hint},
        {TextId::HintOpenFile, FileOpenItem, hint},
        {TextId::HintCloseFile, FileCloseItem, hint},
        {TextId::HintSaveFile, FileSaveItem, hint},
        {TextId::HintSaveFileWithNewName, FileSaveAsItem, hint},
        {TextId::HintExit, FileExitItem, hint},
        {TextId::MenuEdit, Edit1->menuAction(), caption},
        {TextId::MenuCut, CutItem, caption},
        {TextId::MenuCopy, CopyItem, caption},
        {TextId::MenuPaste, PasteItem, caption},
        {TextId::HintMoveToClipboard, CutItem, hint},
        {TextId::HintCopyToClipboard, CopyItem, hint},
        {TextId::HintPasteClipboard, PasteItem, hint},
        {TextId::MenuOptions, Extras1->menuAction(), caption},
        {TextId::MenuSettings, Settings1, caption},
        {TextId::MenuLanguage, Sprache1->menuAction(), caption},
        {TextId::MenuUnitsOfMeasure, Masseinheiten1->menuAction(), caption},
        {TextId::MenuConvert, umrechenen1, caption},
        {TextId::MenuFix, UnitsFestlegen1, caption},
        {TextId::HintSelectLanguage, Sprache1->menuAction(), hint},
        {TextId::MenuDeutsch, languageItems[0], caption},
        {TextId::MenuEnglish, languageItems[1], caption},
        {TextId::MenuFrancais, languageItems[2], caption},
        {TextId::MenuWindow, Window1->menuAction(), caption},
        {TextId::MenuCascade, WindowCascadeItem, caption},
        {TextId::MenuArrangeHorizontally, WindowTileItem, caption},
        {TextId::MenuArrangeVertically, WindowTileItem2, caption},
        {TextId::MenuMinimizeAll, WindowMinimizeItem, caption},
        {TextId::MenuArrangeIcons, WindowArrangeItem, caption},
        {TextId::MenuHelp, Help1->menuAction(), caption},
        {TextId::MenuHelpTopics, UseHelp1, caption},
        {TextId::MenuInfo, HelpAboutItem, caption},
        {TextId::MenuSparePartsList, Spareparts1, caption},
        {TextId::MenuUpdate, KRYONVELUpdate1, caption},
        {TextId::HintHelpTopics, UseHelp1, hint},
    };
    for (const auto& [number, action, apply] : texts)
        (action->*apply)(m_context.language.text(number));
}

void TMainForm::applyQuantityNames() {
    TUserParams* units = m_context.userUnits.get();
    if (!units)
        return;
    // The texts from QuantityPowerInput on name the parameters from PowerInputIndex on, in the
    // same order; the current has no text and keeps its name in every language.
    for (int param = TUserParams::PowerInputIndex; param < TUserParams::IndexCount; ++param) {
        if (param == TUserParams::CurrentIndex || !units->IsParamIndex(param))
            continue;
        const int number = TextId::QuantityPowerInput + param - TUserParams::PowerInputIndex;
        units->Param(param).name = m_context.language.text(number);
    }
}

void TMainForm::applyToolHints() {
    const std::pair<int, QAction*> hints[] = {{TextId::MenuSeparatingHoodCompressor, ToolButtonTHV},
                                              {TextId::MenuScrewCompressor, ToolButtonSV},
                                              {TextId::MenuCondensingUnit, ToolButtonVflS},
                                              {TextId::HintOpenFile, FileOpenItem},
                                              {TextId::HintSaveFile, FileSaveItem},
                                              {TextId::MenuCut, CutItem},
                                              {TextId::MenuCopy, CopyItem},
                                              {TextId::MenuPaste, PasteItem},
                                              {TextId::MenuCascade, WindowCascadeItem},
                                              {TextId::MenuArrangeHorizontally, WindowTileItem},
                                              {TextId::MenuArrangeVertically, WindowTileItem2},
                                              {TextId::MenuHelp, Help2}};
    for (const auto& [number, action] : hints)
        action->setToolTip(RemoveChars(m_context.language.text(number), QStringLiteral("&:")));
}
