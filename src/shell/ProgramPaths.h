#pragma once

#include <QString>

// Where the program finds its files: everything lies in the program folder (the folder of the
// executable), whatever the current folder is. Names are looked up without regard to case.
struct ProgramPaths {
    QString programFolder;  // with a trailing "/"
    QString settingsFile;   // Kryonvel.ini
    QString unitsFile;      // UNITS31.xxx
    QString reflibsFolder;  // Reflibs/ (refrigerant property data)
    QString dataFolder;     // kvn/ (product data, description and comment texts)
    QString imageFolder;    // Image/
    QString projectsFolder; // Projects/

    static ProgramPaths inFolder(const QString& programFolder);
};
