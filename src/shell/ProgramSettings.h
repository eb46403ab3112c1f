#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// The maker's contact data from [Internet]; the options dialog may change them for the run.
struct MakerData {
    QString name;
    QString address1;
    QString address2;
    QString phone;
    QString fax;
    QString salesMail;
};

// The program switches of [Settings].
struct ProgramSwitches {
    bool autoCalc = false;
    bool autoInquiry = true;
    bool compound = true;
};

// The main window's stored place and size.
struct StoredGeometry {
    int left = 0;
    int top = 0;
    int width = 800;
    int height = 600;
};

// Everything start-up reads from the settings file besides the language and the units.
struct StartupSettings {
    StoredGeometry geometry;
    // False when the settings hold no place of the user's: no stored size, or only the shipped
    // defaults with SaveForm off. The program then chooses the first place itself.
    bool geometryStored = false;
    bool saveForm = false;
    ProgramSwitches switches{true, true, true};
    MakerData maker;
};

namespace ProgramSettings {

// The settings file is written only when it exists and is not read-only; a missing file counts
// as read-only, so a program started without one never creates it.
bool isWritable(const QString& settingsFile);

StartupSettings read(const IniFile& settings);

// The language of the run: the first command-line argument read as a decimal integer (1 when it
// is none, so a file argument starts in German), or [Settings] Language without arguments.
int startLanguage(const QStringList& arguments, const IniFile& settings);

// True when the first argument names an existing file: a project to open at start.
bool namesProjectFile(const QStringList& arguments);

// Written by File/Exit: the switches the options dialog sets, and the window's place when
// SaveForm is on. Each of the two writes is one replacement of the file; false when it failed
// (the file is then unchanged).
bool writeExitSettings(IniFile& settings, bool saveForm, const ProgramSwitches& switches,
                       const StoredGeometry& geometry);
// Written when the main window is destroyed, however it was closed.
bool writeFinalSettings(IniFile& settings, bool autoCalc, int language);

} // namespace ProgramSettings
