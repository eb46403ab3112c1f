// Where the program's files lie: portable program folders keep everything beside the program;
// installed ones keep the user's files in the user's XDG folders, seeded at the first start.
#include "shell/ProgramPaths.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <optional>

namespace {

using kvtest::TempDir;

// Points XDG_CONFIG_HOME and XDG_DATA_HOME into a temporary home for one test.
class UserFolders {
public:
    UserFolders() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            if (qEnvironmentVariableIsSet(name))
                m_saved.emplace_back(name, qgetenv(name));
            else
                m_saved.emplace_back(name, std::nullopt);
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
    }
    ~UserFolders() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    QString config() const { return QString::fromStdString(m_home.str()) + "/config"; }
    QString data() const { return QString::fromStdString(m_home.str()) + "/data"; }

private:
    TempDir m_home;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

// A shipped program folder: settings file, units file, a customer register.
class ShippedFolder {
public:
    ShippedFolder() {
        m_dir.write("Kryonvel.ini", "[Settings]\nLanguage=2\n\n[PersData]\nName=\n");
        m_dir.write("UNITS31.xxx", "units");
        m_dir.write("Resc.cfr", "register");
        QDir(folder()).mkdir(QStringLiteral("kvn"));
    }
    ~ShippedFolder() {
        // Writable again so the folder can be removed.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString folder() const { return QString::fromStdString(m_dir.str()) + QLatin1Char('/'); }
    void markInstalled() const { m_dir.write("kryonvel.installed", "installed\n"); }
    void makeReadOnly() const {
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }

private:
    TempDir m_dir;
};

TEST(ProgramPaths, PortableFolderKeepsEverythingBesideTheProgram) {
    UserFolders user;
    ShippedFolder shipped;
    const QString f = shipped.folder();
    EXPECT_FALSE(ProgramPaths::isInstalled(f));
    EXPECT_TRUE(ProgramPaths::prepareUserFiles(f));
    const ProgramPaths p = ProgramPaths::inFolder(f);
    EXPECT_FALSE(p.installed);
    EXPECT_EQ(p.settingsFile, f + "Kryonvel.ini");
    EXPECT_EQ(p.customerRegister, f + "Resc.cfr");
    EXPECT_EQ(p.projectsFolder, f + "Projects/");
    EXPECT_EQ(p.dataFolder, f + "kvn/");
    // Nothing was made in the user's folders.
    EXPECT_FALSE(QFileInfo::exists(user.config()));
    EXPECT_FALSE(QFileInfo::exists(user.data()));
}

TEST(ProgramPaths, InstalledFolderSeedsTheUsersFilesOnce) {
    for (const bool byMarker : {true, false}) {
        SCOPED_TRACE(byMarker ? "marker file" : "read-only folder");
        UserFolders user;
        ShippedFolder shipped;
        const QString f = shipped.folder();
        if (byMarker)
            shipped.markInstalled();
        else
            shipped.makeReadOnly();
        ASSERT_TRUE(ProgramPaths::isInstalled(f));

        // Before the first start the shipped files stand in; data are always the shipped ones.
        ProgramPaths p = ProgramPaths::inFolder(f);
        EXPECT_TRUE(p.installed);
        EXPECT_EQ(p.settingsFile, f + "Kryonvel.ini");
        EXPECT_EQ(p.unitsFile, f + "UNITS31.xxx");
        EXPECT_EQ(p.projectsFolder, user.data() + "/kryonvel/Projects/");

        QString error;
        ASSERT_TRUE(ProgramPaths::prepareUserFiles(f, &error)) << error.toStdString();
        p = ProgramPaths::inFolder(f);
        const QString settings = user.config() + "/kryonvel/Kryonvel.ini";
        EXPECT_EQ(p.settingsFile, settings);
        EXPECT_EQ(p.customerRegister, user.data() + "/kryonvel/Resc.cfr");
        EXPECT_TRUE(QFileInfo(p.projectsFolder).isDir());
        EXPECT_EQ(p.unitsFile, f + "UNITS31.xxx");
        EXPECT_FALSE(FileSystem::isReadOnly(settings));
        EXPECT_EQ(IniFile(settings).readInteger(QStringLiteral("Settings"),
                                                QStringLiteral("Language"), 0),
                  2);

        // What the user changed survives the next start; the shipped file stays as it was.
        IniFile(settings).writeString(QStringLiteral("PersData"), QStringLiteral("Name"),
                                      QStringLiteral("Ann"));
        ASSERT_TRUE(ProgramPaths::prepareUserFiles(f));
        EXPECT_EQ(IniFile(settings).readString(QStringLiteral("PersData"), QStringLiteral("Name")),
                  QStringLiteral("Ann"));
        EXPECT_TRUE(IniFile(f + "Kryonvel.ini")
                        .readString(QStringLiteral("PersData"), QStringLiteral("Name"))
                        .isEmpty());
        EXPECT_FALSE(QFileInfo::exists(settings + ".part"));
    }
}

TEST(ProgramPaths, UnusableUserFolderLeavesTheShippedFiles) {
    UserFolders user;
    ShippedFolder shipped;
    shipped.markInstalled();
    // A file where the configuration folder should be.
    QFile blocker(user.config());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(user.config()).path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(ProgramPaths::prepareUserFiles(shipped.folder(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ProgramPaths::inFolder(shipped.folder()).settingsFile,
              shipped.folder() + "Kryonvel.ini");
}

} // namespace
