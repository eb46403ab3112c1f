#pragma once

#include "productdata/ProductFamily.h"
#include "shell/DialogRunner.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class MessageService;
class QDialog;
class SelectionWindow;
struct ProgramContext;

// What the main window is started with. Everything has a default for the real program; tests
// replace the outer edges (message boxes, modal dialogs, browser, program start, screen).
struct MainFormOptions {
    // Empty: the folder of the executable.
    QString programFolder;
    // The command-line arguments without the program name.
    QStringList arguments;
    // Null: the program's message boxes.
    MessageService* messages = nullptr;
    // Null: the available geometry of the primary screen.
    std::optional<QRect> screen;
    // The intro screen, shown at start unless a project file was named; returns its choice (1 to
    // 3 a product family, -1 exit, 0 nothing). Null: as if it had been closed with 0.
    std::function<int(ProgramContext&)> introScreen;
    // Without `introScreen`: true shows the program's start screen (through `runDialog`), false
    // starts as if it had been closed with 0.
    bool showIntroScreen = false;
    // Creates a selection window of product family 1, 2 or 3 (it counts itself in the context);
    // null or a null result: the family commands open nothing.
    std::function<SelectionWindow*(ProductFamily family, ProgramContext&)> createSelectionWindow;
    // Shows a modal dialog and returns its result. Null: QDialog::exec().
    DialogRunner runDialog;
    // Opens a web address in the browser. Null: QDesktopServices::openUrl.
    std::function<bool(const QUrl&)> openUrl;
    // Starts a program without waiting for it; false when it could not be started. Null:
    // QProcess::startDetached.
    std::function<bool(const QString& program, const QString& workingFolder)> startProgram;
};
