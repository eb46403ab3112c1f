#pragma once

#include "productdata/ProductFamily.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QWidget;
class TCustomerSettings;
class TUserParams;

// What a selection window (one per product family) offers the main window. The window class derives
// from a QWidget and from this interface; the main window puts widget() into its MDI area and finds
// the interface again with dynamic_cast.
//
// A window raises its family's open-window counter (ProgramContext::openWindows) when it is
// created and lowers it when it is destroyed, and deletes itself when closed.
class SelectionWindow {
public:
    virtual ~SelectionWindow() = default;

    virtual QWidget* widget() = 0;
    virtual ProductFamily family() const = 0;

    // Title and number given by the main window after creation; RefreshTitle then shows them.
    virtual void SetTitle(const QString& title, int windowNumber) = 0;
    virtual void RefreshTitle() = 0;

    // Relabel in the current language.
    virtual void ApplyTexts() = 0;
    // Convert every shown value from the old to the new unit set.
    virtual void ApplyUnits(TUserParams& newUnits, TUserParams& oldUnits) = 0;
    // The Compound switch may have changed (separating hood windows only).
    virtual void RefreshCompoundPanel() {}

    // The whole result table as rows of texts, for the clipboard: the model names, then every
    // result row with its caption and unit first.
    virtual QList<QStringList> ResultRows() const = 0;

    virtual void sbPrintClick() = 0;
    virtual void sbHelpClick() = 0;
    // The chosen model at the window's conditions for every refrigerant that has it: whether the
    // window's Compare command can run now, and the command. Families without it answer false.
    virtual bool CanCompare() const { return false; }
    virtual void sbCompareClick() {}

    // Project files. The window owns its project settings object, created when first needed;
    // StoreProject fills it from the inputs and results, RestoreProject fills the inputs from it.
    virtual TCustomerSettings& Project() = 0;
    // Replaces the project settings object (opening a project file into a new window).
    virtual void SetProject(std::unique_ptr<TCustomerSettings> project) = 0;
    virtual void StoreProject() = 0;
    virtual void RestoreProject() = 0;
    // Recalculates with the current inputs (the calculate command).
    virtual void Calculate() = 0;
    // Locks or unlocks the inputs; the unlock button shows while they are locked.
    virtual void ToggleInputLock() = 0;
    virtual QString ProjectFileName() const = 0;
    virtual void SetProjectFileName(const QString& fileName) = 0;
    virtual QString BaseTitle() const = 0;
    // The project file (name without folder) the title shows after the base title; empty for
    // none. RefreshTitle shows it.
    virtual void SetTitleProject(const QString& fileName) = 0;
    // The caption above the inputs, which shows the project file's name after opening.
    virtual QLabel* InputCaptionLabel() = 0;
};
