#pragma once

#include "units/UnitDefinitionRecord.h"

#include <QString>
#include <vector>

// Reads the text source of the units definition file (data/units). Every mistake in the source
// is an error with its line number, so a bad edit stops the build instead of shipping a file
// the program would misread.
class UnitsSource {
public:
    // Returns false and sets error() on the first mistake.
    bool parse(const QString& text);
    bool readFile(const QString& path);

    // The kinds in kind number order.
    const std::vector<UnitDefinitionRecord>& records() const { return m_records; }
    const QString& error() const { return m_error; }

private:
    bool fail(int line, const QString& message);
    bool parseKind(int line, const QString& text);
    bool parseUnit(int line, const QString& text);
    static bool fitsCp1252(const QString& text);
    static bool parseFactor(const QString& text, double& factor);

    std::vector<UnitDefinitionRecord> m_records;
    UnitDefinitionRecord* m_current = nullptr;
    QString m_error;
};
