#pragma once

#include "SelectionFixture.h"
#include "selection/CompoundSetPanel.h"
#include "selection/RadioGroup.h"
#include "selection/TFormSV.h"
#include "selection/TFormTHV.h"
#include "selection/TFormVflS.h"
#include "shell/ProgramContext.h"
#include "support/DemoCatalogue.h"
#include "support/MessageRecorder.h"
#include "support/ShownNumber.h"
#include "texts/Language.h"
#include "widgets/TImageGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>

#include <fstream>
#include <memory>

namespace kvtest {

// A selection window on a data folder of test models, German, SI units, automatic calculation
// on.
template <class Window> class SelectionWindowFixture : public SelectionFixture {
protected:
    void SetUp() override {
        SelectionFixture::SetUp();
        context.paths.programFolder = QString::fromStdString(dir.str()) + "/";
        context.paths.settingsFile = context.paths.programFolder + "Kryonvel.ini";
        context.paths.unitsFile = demoUnitsFile();
        context.paths.dataFolder = kvn();
        SetSIUnits(context.userUnits, context.paths.unitsFile);
        context.properties = const_cast<kv::refprops::FluidLibrary*>(&fluids());
        context.messages = &messages;
        context.switches = {true, false, true};
        context.decimalSeparator = comma;
    }
    void TearDown() override {
        window.reset();
        SelectionFixture::TearDown();
    }
    void writeSettings(const std::string& text) { std::ofstream(dir.file("Kryonvel.ini")) << text; }
    Window& open() {
        window = std::make_unique<Window>(context);
        return *window;
    }
    // What the user's typing does to an edit.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        emit edit->textEdited(text);
    }
    static void choose(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void chooseRefrigerant(const QString& name) {
        choose(window->cbRefrigerant, window->cbRefrigerant->findText(name));
    }
    QString cell(int column, int row) const { return window->grid->GetCell(column, row); }
    // The number a result cell shows, NaN when it shows none.
    double number(int column, int row) const {
        return shownNumber(cell(column, row), context.decimalSeparator);
    }
    QStringList messageLines() const { return window->MessageLines(); }

    ProgramContext context;
    MessageRecorder messages;
    std::unique_ptr<Window> window;
};

// A selection window on the demonstration catalogue of the build's program folder.
template <class Window> class DemoWindowFixture : public SelectionWindowFixture<Window> {
protected:
    void SetUp() override {
        SelectionWindowFixture<Window>::SetUp();
        this->context.paths.dataFolder = demoCatalogue();
    }
    using SelectionWindowFixture<Window>::open;
    // Opens the window and chooses `refrigerant` as the user does.
    Window& open(const QString& refrigerant) {
        Window& w = open();
        this->chooseRefrigerant(refrigerant);
        return w;
    }
};

// The separating hood window.
class WindowFixture : public SelectionWindowFixture<TFormTHV> {};

} // namespace kvtest
