#pragma once

class QWidget;
class SelectionEngine;
struct ProgramContext;
struct SelectionSnapshot;
struct TenderModel;

// The tender editor for the chosen model of a selection window, shown modally over `parent`
// and filled with the model's tender text. Nothing is shown without a chosen model (or, for a
// condensing unit, without its unit). Returns whether the editor was shown.
bool OpenTender(const SelectionSnapshot& snapshot, const TenderModel& model,
                ProgramContext& context, QWidget* parent);
// The same with the records from the engine that calculated the snapshot.
bool OpenTender(const SelectionSnapshot& snapshot, const SelectionEngine& engine,
                ProgramContext& context, QWidget* parent);
