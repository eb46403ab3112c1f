#pragma once

#include <QString>

// Where the program finds its files. The data it reads lie in the program folder (the folder
// of the executable), whatever the current folder is; names are looked up without regard to
// case.
//
// A portable program folder (as the build makes it) also holds the files the program writes:
// settings, customer register, projects. An installed one (the install step leaves a marker
// file in it, or the user cannot write to it) is only read; the files a user writes then lie
// in the user's folders: the settings file in $XDG_CONFIG_HOME/kryonvel, the customer register
// and the projects in $XDG_DATA_HOME/kryonvel.
struct ProgramPaths {
    QString programFolder;    // with a trailing "/"
    QString settingsFile;     // Kryonvel.ini
    QString unitsFile;        // UNITS31.xxx
    QString reflibsFolder;    // Reflibs/ (refrigerant property data)
    QString dataFolder;       // kvn/ (product data, description and comment texts)
    QString imageFolder;      // Image/
    QString projectsFolder;   // Projects/
    QString customerRegister; // Resc.cfr
    bool installed = false;

    // The marker the install step writes into the program folder.
    static QString installedMarker() { return QStringLiteral("kryonvel.installed"); }

    // The paths of the program in `programFolder`. Installed, the user's files are used where
    // they exist; before the user's first start the shipped settings file and register stand
    // in (read-only for the user).
    static ProgramPaths inFolder(const QString& programFolder);

    // The refrigerant property folder of `programFolder`, without a trailing "/" (as the
    // property library names it in what it reports); reflibsFolder is this with the "/".
    static QString reflibsIn(const QString& programFolder);

    // The product data folder (kvn) of `programFolder`, without a trailing "/"; dataFolder is
    // this with the "/".
    static QString dataIn(const QString& programFolder);

    // True when the program folder is an installed one (see above).
    static bool isInstalled(const QString& programFolder);

    // The user's folders of an installed program, with a trailing "/".
    static QString userConfigFolder();
    static QString userDataFolder();

    // For an installed program folder: creates the user's folders and, at the first start,
    // copies the shipped settings file (and customer register, when one is shipped) into them,
    // writable for the user. Nothing to do for a portable folder. False with `error` set when
    // a folder or a file could not be made; the program then goes on with the shipped files.
    static bool prepareUserFiles(const QString& programFolder, QString* error = nullptr);
};
