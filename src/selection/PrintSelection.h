#pragma once

#include "printing/LetterheadData.h"

class QWidget;
struct ProgramContext;
struct SelectionSnapshot;

// The program's letterhead (shell/ProgramLetterhead.h) of the maker's data and settings file of
// the program context, dated today.
LetterheadData ProgramLetterhead(const ProgramContext& context, Language language);

// The print command of a selection window (its print button and the main window's File/Print):
// the print selection dialog, then the print dialog (without any installed printer a file
// dialog for a PDF file), then the printout of the snapshot as one print job. A printout that
// could not be produced is reported in an error box. False when nothing was printed (a dialog
// cancelled, or the failure).
//
// Every dialog runs through context.runDialog when it is set.
bool PrintSelection(QWidget* parent, ProgramContext& context, const SelectionSnapshot& snapshot);
