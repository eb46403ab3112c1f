#pragma once

#include "printing/LetterheadData.h"

class QWidget;
class SelectionWindow;
struct ProgramContext;
struct SelectionSnapshot;

// The inquiry of a selection window (its inquiry button, and by itself when a refrigerant
// loaded no model while AutoInquiry is on): the window stores its inputs into its project
// first, then the inquiry window shows the snapshot's selection and the project modally over
// `parent`. `noModels`: the window has no model at all. The dialog runs through
// context.runDialog when that is set.
void OpenInquiry(QWidget* parent, ProgramContext& context, SelectionWindow& window,
                 const SelectionSnapshot& snapshot, bool noModels,
                 const LetterheadData& letterhead);
