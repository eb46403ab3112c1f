#pragma once

#include "texts/Language.h"

#include <QString>

#include <functional>

class PrintJob;
class QPrinter;
class QWidget;
struct ProgramContext;

// The name suggested for the PDF file of a printout: the document name with the characters a
// file system may refuse made blanks, "Kryonvel" when nothing is left, and ".pdf".
QString PdfFileSuggestion(const QString& documentName);

// Where a printout goes: the print dialog, or, with no printer installed, a file dialog for a
// PDF file. It opens in the folder of the PDF file chosen last in this run, at first in the
// projects folder. False when the user cancelled.
bool ChoosePrintTarget(QWidget* parent, ProgramContext& context, QPrinter& printer,
                       Language language, const QString& documentName);

// One printout as one job: chooses the target on the context's printer (created when first
// needed), opens the job with the document name, lets `print` draw into it and closes it. An
// output that fails shows its error through the context's message service. False when
// nothing was printed.
bool PrintToTarget(QWidget* parent, ProgramContext& context, Language language,
                   const QString& documentName, const std::function<void(PrintJob&)>& print);
