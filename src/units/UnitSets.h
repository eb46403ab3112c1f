#pragma once

#include "units/TUserParams.h"

#include <QString>
#include <functional>
#include <memory>

class MessageService;

// The SI and imperial unit sets and the user's own set from the settings file. Each function
// creates the unit set from the units definition file when `units` is empty.
void SetSIUnits(std::unique_ptr<TUserParams>& units, const QString& unitsFile,
                MessageService* messages = nullptr);
void SetImperialUnits(std::unique_ptr<TUserParams>& units, const QString& unitsFile,
                      MessageService* messages = nullptr);

// True when the units file defines every quantity the program shows with every unit of the SI
// and the imperial set. A file cut to its first records would otherwise show values in no
// unit and take them unconverted.
bool HasEveryUnit(const TUniMes4& units);
// The same for a units file: false when it is missing, cannot be read or lacks a quantity.
bool UnitsFileIsComplete(const QString& unitsFile);

// The SI set, then the units the user chose for parameters 1 to 10 ([Units] keys "1" to "10" of
// the settings file). A key that is missing, negative or names no unit of its quantity leaves
// the SI unit.
void LoadUserUnits(std::unique_ptr<TUserParams>& units, const QString& unitsFile,
                   const QString& settingsFile, MessageService* messages = nullptr);

// Copies parameters 1 to 10 from `source` to `destination`: what = 1 the names, 2 the unit
// indexes, 3 the kinds, anything else the whole parameter. Nothing happens when either is null.
void CopyUserParams(TUserParams* destination, const TUserParams* source, int what);

// The name of the unit the parameter is shown in; empty without a converter. Leaves the
// parameter's kind and unit selected.
QString ParamUnitName(TUniMes4* converter, int parameter);

// Names parameters 1 to 10 and 12 to 14 with the texts 200 to 209 and 211 to 213 of the current
// language (`text` loads a text by number); the current keeps its name "Stromaufnahme".
void SetParamTexts(TUserParams& units, const std::function<QString(int)>& text);
