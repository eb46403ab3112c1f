#pragma once

#include "platform/NumberFormat.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramPaths.h"
#include "shell/ProgramSettings.h"
#include "texts/Language.h"
#include "texts/TextList.h"
#include "units/TUserParams.h"

#include <QChar>

#include <array>
#include <functional>
#include <memory>

class HelpSystem;
class MessageService;
class QPrinter;
class TFormDeclare;

namespace kv::refprops {
class PropertyLibrary;
}

// The program-wide objects: owned by the main window from start-up to exit and handed to every
// window that needs them.
struct ProgramContext {
    ProgramPaths paths;
    // The interface language; the frame changes it and then relabels every open window.
    Language language;
    // The decimal separator of shown and typed numbers (the system's).
    QChar decimalSeparator = NumberFormat::decimalSeparator();
    // The user's unit set; null only when the units definition file is missing (the program
    // then ends at once).
    std::unique_ptr<TUserParams> userUnits;
    TextList descriptionTexts;
    TextList commentTexts;
    MakerData maker;
    ProgramSwitches switches;
    // Open selection windows per product family (index 1 to 3).
    std::array<int, 4> openWindows{};

    MessageService* messages = nullptr;
    HelpSystem* help = nullptr;
    kv::refprops::PropertyLibrary* properties = nullptr;
    // The logo and the default product pictures.
    const TFormDeclare* pictures = nullptr;
    // The printer of File/Printer set-up and of every printout, created when first needed; it
    // keeps the user's choices (printer, paper, PDF file) for the run.
    std::shared_ptr<QPrinter> printer;
    // Shows a modal dialog the windows open (print selection, print, file) and returns its
    // result. Null: QDialog::exec(). Tests answer the dialogs through it (see RunDialog).
    DialogRunner runDialog;
    // Whether the system has a printer installed. Null: asks the print system. Tests decide
    // with it which dialog a printout opens.
    std::function<bool()> printersInstalled;
};
