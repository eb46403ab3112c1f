#pragma once

#include <QStringList>

class IniFile;

// The refrigerants a selection window offers: the values of the settings file's [Refrigerants]
// section in file order when it has more than two keys, otherwise the built-in list. The
// built-in list names every refrigerant as its data file is named (R407C, never 407C).
QStringList BuiltInRefrigerants();
QStringList RefrigerantList(const IniFile& settings);

// The entry a new selection window starts with: the third of the list (the last of a shorter
// one; none of an empty one).
int DefaultRefrigerantIndex(const QStringList& refrigerants);
