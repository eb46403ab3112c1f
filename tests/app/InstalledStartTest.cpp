// The main window started from an installed program folder: the user's own settings file is
// made from the shipped one and receives every write; the program folder stays untouched.
#include "ProgramFolder.h"
#include "app/TMainForm.h"
#include "platform/IniFile.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(InstalledStart, SettingsLandInTheUsersFolder) {
    kvtest::ProgramFolder folder;
    kvtest::TempDir home;
    const QString config = QString::fromStdString(home.str()) + "/config";
    const QString data = QString::fromStdString(home.str()) + "/data";
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    {
        QFile marker(folder.path("kryonvel.installed"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }
    const std::string shipped = folder.readSettings();

    kvtest::MessageRecorder messages;
    MainFormOptions o;
    o.programFolder = folder.folder();
    o.arguments = {QStringLiteral("3")};
    o.messages = &messages;
    o.screen = QRect(0, 0, 1600, 1000);
    auto frame = std::make_unique<TMainForm>(std::move(o));
    const QString settings = config + "/kryonvel/Kryonvel.ini";
    EXPECT_EQ(frame->context().paths.settingsFile, settings);
    EXPECT_EQ(frame->context().paths.projectsFolder, data + "/kryonvel/Projects/");
    EXPECT_TRUE(QDir(data + "/kryonvel/Projects").exists());
    EXPECT_EQ(frame->context().maker.name, QStringLiteral("Kryonvel Kältetechnik GmbH"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    frame->FileExit1Execute();
    frame.reset();

    EXPECT_EQ(
        IniFile(settings).readInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 0),
        3);
    EXPECT_EQ(folder.readSettings(), shipped);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("XDG_DATA_HOME", oldData);
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    if (oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
}

} // namespace
