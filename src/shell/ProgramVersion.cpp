#include "shell/ProgramVersion.h"

#include "platform/IniFile.h"

namespace {
constexpr int DefaultVersion = 101000;
const QString DefaultVersionText = QStringLiteral("1.1.0");
} // namespace

void VersionParts(int version, int& major, int& minor, int& release) {
    major = version / 100000;
    minor = (version - major * 100000) / 1000;
    release = version - major * 100000 - minor * 1000;
}

QString VersionText(int major, int minor, int release) {
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(release);
}

QString ProgramVersion(const QString& settingsFile) {
    const IniFile settings(settingsFile);
    int major = 0;
    int minor = 0;
    int release = 0;
    VersionParts(
        settings.readInteger(QStringLiteral("Settings"), QStringLiteral("Version"), DefaultVersion),
        major, minor, release);
    const QString text = VersionText(major, minor, release);
    return text.isEmpty() ? DefaultVersionText : text;
}
