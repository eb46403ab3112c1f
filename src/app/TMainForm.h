#pragma once

#include "app/MainFormOptions.h"
#include "app/RecentProjects.h"
#include "shell/ProgramContext.h"
#include "shell/ProgramSettings.h"

#include <QList>
#include <QMainWindow>
#include <QTranslator>
#include <array>
#include <memory>

class HelpSystem;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class SelectionWindow;
class TFormDeclare;

namespace kv::refprops {
class FluidLibrary;
}

// The frame window: menus, tool bars and the MDI area that holds the selection windows. Its
// creation runs the start-up (settings, language, units, property library, texts, placement);
// its first activation acts on what start-up decided; File/Exit and its destruction write the
// settings back.
// The results file of a batch selection of `pointsFile`: "<name>-results.csv" beside it.
QString BatchResultsFileName(const QString& pointsFile);

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(MainFormOptions options = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    ProgramContext& context() { return m_context; }
    int StartAction() const { return m_startAction; }
    bool SaveForm() const { return m_saveForm; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The open selection windows in the order they were opened.
    QList<SelectionWindow*> selectionWindows() const;
    SelectionWindow* activeSelectionWindow() const;
    const TFormDeclare& pictures() const { return *m_pictures; }
    // The files the File menu offers again, newest first.
    const QStringList& recentProjects() const { return m_recentProjects; }

    // Menus and actions, named as the commands they carry.
    QMenu* File1 = nullptr;
    QMenu* Auslegenvon1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Extras1 = nullptr;
    QMenu* Sprache1 = nullptr;
    QMenu* Masseinheiten1 = nullptr;
    QMenu* Window1 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* www1 = nullptr;
    QAction* Trennhaubenverdichter1 = nullptr;
    QAction* Schraubenverdichter1 = nullptr;
    QAction* Verfluessigungssatz1 = nullptr;
    QAction* FileNewItem = nullptr;
    QAction* FileOpenItem = nullptr;
    QAction* FileCloseItem = nullptr;
    QAction* FileSaveItem = nullptr;
    QAction* FileSaveAsItem = nullptr;
    QAction* FilePrintItem = nullptr;
    // The Compare command of the active selection window, enabled when the window can run it.
    QAction* FileCompareItem = nullptr;
    // A selection for every design point of a CSV file (TMainFormBatch.cpp).
    QAction* BatchSelection1 = nullptr;
    QAction* PrinterSetup1 = nullptr;
    QAction* FileExitItem = nullptr;
    // The projects last opened or saved, newest first; hidden when the list is shorter.
    std::array<QAction*, RecentProjects::Capacity> recentProjectItems{};
    QAction* CutItem = nullptr;
    QAction* CopyItem = nullptr;
    QAction* PasteItem = nullptr;
    QAction* Settings1 = nullptr;
    std::array<QAction*, 3> languageItems{};
    QAction* umrechenen1 = nullptr;
    QAction* UnitsFestlegen1 = nullptr;
    QAction* WindowCascadeItem = nullptr;
    QAction* WindowTileItem = nullptr;
    QAction* WindowTileItem2 = nullptr;
    QAction* WindowMinimizeItem = nullptr;
    QAction* WindowArrangeItem = nullptr;
    QAction* Help2 = nullptr;
    QAction* UseHelp1 = nullptr;
    QAction* HelpAboutItem = nullptr;
    QAction* KRYONVELHomepage1 = nullptr;
    QAction* Spareparts1 = nullptr;
    QAction* KRYONVELUpdate1 = nullptr;
    // The message window: a free message to the maker and the user's sender data.
    QAction* Kontakt1 = nullptr;
    QAction* ToolButtonTHV = nullptr;
    QAction* ToolButtonSV = nullptr;
    QAction* ToolButtonVflS = nullptr;
    QToolBar* FamilyToolBar = nullptr;
    QToolBar* CommandToolBar = nullptr;

signals:
    // The first activation asks for the project file named on the command line.
    void openProjectRequested(const QString& fileName);

public slots:
    void FormActivate();
    void FileExit1Execute();
    void UpdateSaveItems();
    void ApplyLanguageTexts();
    void LoadDescriptionTexts();
    // Settles the program's language: texts, message boxes, Qt's own dialogs.
    void setProgramLanguage(Language language);
    void mnLanguage1Click(int position);

    void Trennhaubenverdichter1Click() { openFamily(ProductFamily::SeparatingHood); }
    void Schraubenverdichter1Click() { openFamily(ProductFamily::Screw); }
    void Verfluessigungssatz1Click() { openFamily(ProductFamily::CondensingUnit); }
    void ToolButtonTHVClick() { frontOrOpenFamily(ProductFamily::SeparatingHood); }
    void ToolButtonSVClick() { frontOrOpenFamily(ProductFamily::Screw); }
    void ToolButtonVflSClick() { frontOrOpenFamily(ProductFamily::CondensingUnit); }

    void FilePrintItemClick();
    void FileCompareItemClick();
    // Enables the Compare item when the active selection window can compare.
    void UpdateCompareItem();
    void BatchSelection1Click();
    void PrinterSetup1Click();
    void Help2Click();
    void UseHelp1Click();
    void HelpAbout1Execute();
    void Settings1Click() { runOptions(false); }
    void UnitsFestlegen1Click() { runOptions(true); }
    void umrechenen1Click();
    void KRYONVELHomepage1Click();
    void Spareparts1Click();
    void KRYONVELUpdate1Click();
    // Shows the message window modally (the web menu's contact item; the intro screen's e-mail
    // item runs the same).
    void ShowMessageWindow();

    // Project files (TMainFormProject.cpp).
    void FileOpen1Execute();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void SaveProject(const QString& fileName);
    void OpenProject(const QString& fileName);
    // Opens entry `index` of the recent projects; a file that is gone is dropped with a message.
    void OpenRecentProject(int index);

    void tileHorizontally();
    void tileVertically();
    void minimizeAll();
    void arrangeIcons();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void applyMenuTexts();
    void applyQuantityNames();
    void applyToolHints();
    void fillWindowMenu();
    void placeWindow();
    // Grows the frame (within the screen) so that the first child window fits whole.
    void growForChild(const QWidget* child);
    QRect screenGeometry() const;
    StoredGeometry currentGeometry() const;

    SelectionWindow* openFamily(ProductFamily family);
    void frontOrOpenFamily(ProductFamily family);
    SelectionWindow* OpenChildWindow(ProductFamily family, const QString& title);
    void runOptions(bool unitsPage);
    void runPersonalDataPrompt();
    // Shows the start screen; its choice (1 to 3, -1 or 0).
    int runIntroScreen();
    void openWebSetting(const QString& key, const QString& defaultValue);
    void clipboardCommand(int command);
    void tile(bool horizontal);
    void FormDestroy();
    void connectProjectCommands();
    // Runs a project file dialog starting in `folder`; the chosen name, or empty on Cancel.
    QString runProjectFileDialog(bool save, const QString& folder);
    // Projects/ of the program folder, or the program folder when it has none.
    QString defaultProjectFolder() const;
    // The recent projects (TMainFormRecent.cpp).
    void createRecentProjectItems();
    void readRecentProjects();
    void rememberProject(const QString& fileName);
    void forgetProject(const QString& fileName);
    void storeRecentProjects(const QStringList& list);
    void showRecentProjects();

    MainFormOptions m_options;
    ProgramContext m_context;
    std::unique_ptr<MessageService> m_ownMessages;
    QTranslator m_qtTranslator;
    std::unique_ptr<HelpSystem> m_help;
    std::unique_ptr<TFormDeclare> m_pictures;
    std::unique_ptr<kv::refprops::FluidLibrary> m_fluids;

    QMdiArea* m_mdiArea = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QList<QAction*> m_windowListActions;
    QAction* m_recentSeparator = nullptr;
    QStringList m_recentProjects;

    StoredGeometry m_storedGeometry;
    QString m_projectArgument;
    // The name last chosen in the open dialog; the next one starts in its folder.
    QString m_openDialogFileName;
    // The points file last run; the next batch dialog starts in its folder.
    QString m_batchFileName;
    int m_startAction = 0;
    bool m_saveForm = false;
    bool m_activated = false;
    bool m_geometryStored = false;
    bool m_grownForChild = false;
};
