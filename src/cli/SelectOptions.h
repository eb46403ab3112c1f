#pragma once

#include "selection/SelectionInputs.h"
#include "selection/SelectionTypes.h"

#include <QString>
#include <QStringList>

// The options of `kryonvel-cli select` that name a selection: folder, language, units, family,
// refrigerant, supply, design conditions, model or capacity, output format. The commands that
// work on a selected model (table, datasheet) read them alike.
struct SelectOptions {
    QString folder;
    int language = 1;
    bool imperial = false;
    ProductFamily family = ProductFamily::SeparatingHood;
    QString format = QStringLiteral("table");
    int medium = 0;
    bool economiser = false;
    QString model;
    SelectionInputs inputs;
    bool frequencyGiven = false;
    QString projectOut;
};

// Parses the select options; false with the reason in `error` (exit code 2).
bool ParseSelectOptions(const QStringList& args, SelectOptions& options, QString& error);
