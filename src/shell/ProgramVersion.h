#pragma once

#include <QString>

// The version number kept in the settings file as one integer: a * 100000 + b * 1000 + c.
void VersionParts(int version, int& major, int& minor, int& release);
QString VersionText(int major, int minor, int release);

// The version string shown by the about box, the intro screen and the printouts. There is no
// registry on this platform, so it always comes from [Settings] Version of the settings file
// (default 101000, "1.1.0").
QString ProgramVersion(const QString& settingsFile);
