#pragma once

#include "app/ProgramContext.h"
#include "app/SelectionWindow.h"

#include <QWidget>

namespace kvtest {

// Stands in for the selection windows: counts itself in and out like they do and records what
// the main window asks of it.
class FakeSelectionWindow : public QWidget, public SelectionWindow {
public:
    FakeSelectionWindow(int family, ProgramContext& context)
        : m_family(family), m_context(context) {
        ++m_context.openWindows[static_cast<size_t>(family)];
    }
    ~FakeSelectionWindow() override { --m_context.openWindows[static_cast<size_t>(m_family)]; }

    QWidget* widget() override { return this; }
    int family() const override { return m_family; }
    void SetTitle(const QString& t, int number) override {
        title = t;
        windowNumber = number;
    }
    void RefreshTitle() override { setWindowTitle(title); }
    void ApplyTexts() override { ++textsApplied; }
    void ApplyUnits(TUserParams& newUnits, TUserParams& oldUnits) override {
        ++unitsApplied;
        newTemperatureUnit = newUnits.ParamUnit(TUserParams::TemperatureIndex);
        oldTemperatureUnit = oldUnits.ParamUnit(TUserParams::TemperatureIndex);
    }
    void RefreshCompoundPanel() override { ++compoundRefreshed; }
    void sbPrintClick() override { ++printed; }
    void sbHelpClick() override { ++helpShown; }

    QString title;
    int windowNumber = 0;
    int textsApplied = 0;
    int unitsApplied = 0;
    int newTemperatureUnit = -1;
    int oldTemperatureUnit = -1;
    int compoundRefreshed = 0;
    int printed = 0;
    int helpShown = 0;

private:
    int m_family;
    ProgramContext& m_context;
};

} // namespace kvtest
