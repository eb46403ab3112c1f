#pragma once

#include "platform/DelphiDateTime.h"
#include "project/TCustomerSettings.h"
#include "shell/ProgramContext.h"
#include "shell/SelectionWindow.h"
#include "texts/Language.h"

#include <QLabel>
#include <QWidget>

namespace kvtest {

// Stands in for the selection windows: counts itself in and out like they do and records what
// the main window asks of it. Its "inputs" are a model, an evaporating temperature and a
// capacity in the user's units; its "result" is computed from them by Calculate.
class FakeSelectionWindow : public QWidget, public SelectionWindow {
public:
    FakeSelectionWindow(ProductFamily family, ProgramContext& context)
        : m_family(family), m_context(context) {
        ++m_context.openWindows[ProductFamilyNumber(family)];
    }
    ~FakeSelectionWindow() override { --m_context.openWindows[ProductFamilyNumber(m_family)]; }

    QWidget* widget() override { return this; }
    ProductFamily family() const override { return m_family; }
    void SetTitle(const QString& t, int number) override {
        title = t;
        windowNumber = number;
    }
    void RefreshTitle() override {
        setWindowTitle(titleProject.isEmpty() ? title
                                              : title + QStringLiteral(" / ") + titleProject);
    }
    void ApplyTexts() override { ++textsApplied; }
    void ApplyUnits(TUserParams& newUnits, TUserParams& oldUnits) override {
        ++unitsApplied;
        newTemperatureUnit = newUnits.ParamUnit(TUserParams::TemperatureIndex);
        oldTemperatureUnit = oldUnits.ParamUnit(TUserParams::TemperatureIndex);
    }
    void RefreshCompoundPanel() override { ++compoundRefreshed; }
    QList<QStringList> ResultRows() const override {
        return {{QString(), model}, {QStringLiteral("Result"), QString::number(result)}};
    }
    void sbPrintClick() override { ++printed; }
    void sbHelpClick() override { ++helpShown; }

    TCustomerSettings& Project() override {
        if (!m_project)
            m_project =
                std::make_unique<TCustomerSettings>(m_context.userUnits.get(), Language::German());
        return *m_project;
    }
    void SetProject(std::unique_ptr<TCustomerSettings> project) override {
        m_project = std::move(project);
    }
    void StoreProject() override {
        TCustomerSettings& p = Project();
        p.SetUnits(m_context.userUnits.get());
        p.Record().Created = DelphiDateTime::now();
        p.Record().ProductFamily = ProductFamilyNumber(m_family);
        p.Record().Model = model;
        p.SetEvapTemp(evapTemp);
        p.SetDesignCapacity(capacity);
    }
    void RestoreProject() override {
        TCustomerSettings& p = Project();
        model = p.Record().Model;
        evapTemp = p.EvapTemp();
        capacity = p.DesignCapacity();
    }
    void Calculate() override {
        ++calculated;
        result = capacity * 1.5 - evapTemp;
    }
    void ToggleInputLock() override { inputsLocked = !inputsLocked; }
    QString ProjectFileName() const override { return projectFileName; }
    void SetProjectFileName(const QString& fileName) override { projectFileName = fileName; }
    QString BaseTitle() const override { return title; }
    void SetTitleProject(const QString& fileName) override { titleProject = fileName; }
    QLabel* InputCaptionLabel() override { return &inputCaption; }

    QString title;
    int windowNumber = 0;
    int textsApplied = 0;
    int unitsApplied = 0;
    int newTemperatureUnit = -1;
    int oldTemperatureUnit = -1;
    int compoundRefreshed = 0;
    int printed = 0;
    int helpShown = 0;

    QString model;
    double evapTemp = -10.0;
    double capacity = 10.0;
    double result = -1.0;
    int calculated = 0;
    bool inputsLocked = false;
    QString projectFileName;
    QString titleProject;
    QLabel inputCaption{this};

private:
    ProductFamily m_family;
    ProgramContext& m_context;
    std::unique_ptr<TCustomerSettings> m_project;
};

} // namespace kvtest
