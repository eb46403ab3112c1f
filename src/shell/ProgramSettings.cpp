#include "shell/ProgramSettings.h"

#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"

#include <QFileInfo>

namespace {
const QString Settings = QStringLiteral("Settings");
const QString Internet = QStringLiteral("Internet");
} // namespace

namespace ProgramSettings {

bool isWritable(const QString& settingsFile) {
    return FileSystem::exists(settingsFile) && !FileSystem::isReadOnly(settingsFile);
}

StartupSettings read(const IniFile& settings) {
    StartupSettings s;
    s.geometry.left = settings.readInteger(Settings, QStringLiteral("Left"), 0);
    s.geometry.top = settings.readInteger(Settings, QStringLiteral("Top"), 0);
    s.geometry.width = settings.readInteger(Settings, QStringLiteral("Width"), 800);
    s.geometry.height = settings.readInteger(Settings, QStringLiteral("Height"), 600);
    s.saveForm = settings.readBool(Settings, QStringLiteral("SaveForm"), false);
    const StoredGeometry shipped;
    const StoredGeometry& g = s.geometry;
    const bool shippedPlace = g.left == shipped.left && g.top == shipped.top &&
                              g.width == shipped.width && g.height == shipped.height;
    s.geometryStored = !settings.readString(Settings, QStringLiteral("Width")).isEmpty() &&
                       (s.saveForm || !shippedPlace);
    s.switches.autoCalc = settings.readBool(Settings, QStringLiteral("AutoCalc"), true);
    s.switches.autoInquiry = settings.readBool(Settings, QStringLiteral("AutoInquiry"), true);
    s.switches.compound = settings.readBool(Settings, QStringLiteral("Compound"), true);
    s.maker.name = settings.readString(Internet, QStringLiteral("Name"));
    s.maker.address1 = settings.readString(Internet, QStringLiteral("Ad1"));
    s.maker.address2 = settings.readString(Internet, QStringLiteral("Ad2"));
    s.maker.phone = settings.readString(Internet, QStringLiteral("Phone"));
    s.maker.fax = settings.readString(Internet, QStringLiteral("Fax"));
    s.maker.salesMail = settings.readString(Internet, QStringLiteral("EMailsales"));
    return s;
}

int startLanguage(const QStringList& arguments, const IniFile& settings) {
    if (arguments.isEmpty())
        return settings.readInteger(Settings, QStringLiteral("Language"), 1);
    int language = 1;
    if (!NumberFormat::parseInt(arguments.front(), language))
        language = 1;
    return language;
}

bool namesProjectFile(const QStringList& arguments) {
    return !arguments.isEmpty() && !arguments.front().isEmpty() &&
           QFileInfo(arguments.front()).isFile();
}

bool writeExitSettings(IniFile& settings, bool saveForm, const ProgramSwitches& switches,
                       const StoredGeometry& geometry) {
    IniFile::Changes changes;
    changes.writeBool(Settings, QStringLiteral("SaveForm"), saveForm)
        .writeBool(Settings, QStringLiteral("AutoInquiry"), switches.autoInquiry)
        .writeBool(Settings, QStringLiteral("Compound"), switches.compound);
    if (saveForm) {
        changes.writeInteger(Settings, QStringLiteral("Left"), geometry.left)
            .writeInteger(Settings, QStringLiteral("Top"), geometry.top)
            .writeInteger(Settings, QStringLiteral("Width"), geometry.width)
            .writeInteger(Settings, QStringLiteral("Height"), geometry.height);
    }
    return settings.apply(changes);
}

bool writeFinalSettings(IniFile& settings, bool autoCalc, int language) {
    return settings.apply(IniFile::Changes()
                              .writeBool(Settings, QStringLiteral("AutoCalc"), autoCalc)
                              .writeInteger(Settings, QStringLiteral("Language"), language));
}

} // namespace ProgramSettings
