#include "platform/IniFile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using kvtest::TempDir;

namespace {
QString qs(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}
} // namespace

TEST(IniFile, ReadsLikeWindowsProfiles) {
    TempDir dir;
    dir.write("Kryonvel.ini", "; maker settings\r\n[Settings]\r\nLanguage = 2\r\nAutoCalc=0\r\n"
                              "Width=abc\r\n[PersData]\r\nName=\"Anna Berg\"\r\nPost3=Hafen 1\r\n"
                              "post1=Main St\r\nDELIVERY1=Dock\r\n[settings]\r\nLanguage=3\r\n");
    // The name differs in case from the real file.
    IniFile ini(qs(dir.file("KRYONVEL.INI")));
    ASSERT_TRUE(ini.exists());
    EXPECT_EQ(ini.readInteger(QStringLiteral("SETTINGS"), QStringLiteral("language"), 1), 2);
    EXPECT_FALSE(ini.readBool(QStringLiteral("Settings"), QStringLiteral("AutoCalc"), true));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Width"), 800), 800);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Height"), 600), 600);
    EXPECT_EQ(ini.readString(QStringLiteral("PersData"), QStringLiteral("Name")),
              QStringLiteral("Anna Berg"));
    EXPECT_EQ(ini.readSection(QStringLiteral("persdata")),
              (QStringList{"Name", "Post3", "post1", "DELIVERY1"}));
    EXPECT_TRUE(ini.readSection(QStringLiteral("Units")).isEmpty());
}

TEST(IniFile, WritesInPlaceAppendsAndKeepsEverythingElse) {
    TempDir dir;
    const auto path = dir.write("k.ini", "; keep me\n[Settings]\nLanguage=1\n\n[Units]\n1=1\n");
    IniFile ini(qs(path));
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("settings"), QStringLiteral("LANGUAGE"), 3));
    ASSERT_TRUE(ini.writeBool(QStringLiteral("Settings"), QStringLiteral("SaveForm"), true));
    ASSERT_TRUE(ini.writeString(QStringLiteral("PersData"), QStringLiteral("Name"),
                                QString::fromUtf8("Jürgen")));
    ASSERT_TRUE(ini.eraseSection(QStringLiteral("UNITS")));
    EXPECT_EQ(kvtest::readAll(path),
              "; keep me\n[Settings]\nLanguage=3\nSaveForm=1\n\n[PersData]\nName=J\xC3\xBCrgen\n");
    IniFile again(qs(path));
    EXPECT_EQ(again.readString(QStringLiteral("PersData"), QStringLiteral("name")),
              QString::fromUtf8("Jürgen"));
}

TEST(IniFile, ReadsWindows1252AndKeepsCrLf) {
    TempDir dir;
    const auto path = dir.write("k.ini", "[PersData]\r\nName=J\xFCrgen\r\n");
    IniFile ini(qs(path));
    EXPECT_EQ(ini.readString(QStringLiteral("PersData"), QStringLiteral("Name")),
              QString::fromUtf8("Jürgen"));
    ASSERT_TRUE(
        ini.writeString(QStringLiteral("PersData"), QStringLiteral("Fax"), QStringLiteral("1")));
    EXPECT_EQ(kvtest::readAll(path), "[PersData]\r\nName=J\xC3\xBCrgen\r\nFax=1\r\n");
}

TEST(IniFile, ReadOnlyFileIsNeverReplaced) {
    TempDir dir;
    const auto path = dir.write("k.ini", "[Settings]\nLanguage=1\n");
    ASSERT_TRUE(FileSystem::setReadOnly(qs(path), true));
    IniFile ini(qs(path));
    EXPECT_FALSE(ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 2));
    EXPECT_EQ(kvtest::readAll(path), "[Settings]\nLanguage=1\n");
}
