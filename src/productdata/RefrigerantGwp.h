#pragma once
// The global warming potentials of the refrigerants (file GWP.txt of the program folder): a
// value for every pure substance, a composition by mass fractions for the pseudo-pure blends.
// The GWP of a blend is always the mass-fraction sum of its components' values, the blends of
// the mixture model by the composition of their own files, so that composition and GWP cannot
// disagree. What the file lacks or gets wrong is "not known" with a message, never a number.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kv::refprops {
class FluidLibrary;
}

inline constexpr auto kGwpFileName = "GWP.txt";

struct GwpTable {
    QHash<QString, double> Values;                              // upper-case name -> GWP
    QHash<QString, QList<QPair<QString, double>>> Compositions; // upper-case name -> blend
    QStringList Problems; // lines that were not taken ("GWP.txt line 3: ...")
};

struct GwpResult {
    double Value = 0; // NaN when not known
    QString Problem;  // why not, when not known
    bool known() const { return Problem.isEmpty(); }
};

// Reads the table from the file's text; wrong lines are left out with a problem each.
GwpTable ParseGwpTable(const QByteArray& text);
// Reads the program folder's file (bounded in size); a missing or unreadable file gives an empty
// table with the reason as its problem.
GwpTable ReadGwpTable(const QString& programFolder);

// The GWP of `refrigerant` (a name or alias of the library).
GwpResult RefrigerantGwp(const GwpTable& table, const kv::refprops::FluidLibrary& fluids,
                         const QString& refrigerant);
