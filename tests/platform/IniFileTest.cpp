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
    // The line the program did not change keeps its bytes.
    EXPECT_EQ(kvtest::readAll(path), "[PersData]\r\nName=J\xFCrgen\r\nFax=1\r\n");
}

TEST(IniFile, ReadOnlyFileIsNeverReplaced) {
    TempDir dir;
    const auto path = dir.write("k.ini", "[Settings]\nLanguage=1\n");
    ASSERT_TRUE(FileSystem::setReadOnly(qs(path), true));
    IniFile ini(qs(path));
    EXPECT_FALSE(ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 2));
    EXPECT_EQ(kvtest::readAll(path), "[Settings]\nLanguage=1\n");
}

TEST(IniFile, GroupedChangesReachTheFileTogetherAndKeepEverythingElse) {
    TempDir dir;
    const auto path = dir.write("k.ini", "; maker settings\n[Settings]\nLanguage=1\nWidth=800\n\n"
                                         "[PersData]\n; who we are\nName=Old\nDelivery1=Dock\n"
                                         "Post1=Gone\n\n[Units]\n1=1\n2=2\n\n[Tender]\nTF1=a\n");
    IniFile ini(qs(path));
    IniFile::Changes changes;
    changes.writeInteger("settings", "LANGUAGE", 3)
        .writeBool("Settings", "SaveForm", true)
        .replaceSection("persdata", {{"Name", "Ann"}, {"Delivery1", "Dock"}, {"Phone", "1"}})
        .deleteKey("Units", "2")
        .eraseSection("Tender")
        .writeString("New", "Key", "v");
    ASSERT_TRUE(ini.apply(changes));
    EXPECT_TRUE(ini.errorString().isEmpty());
    // The replaced section stays where it was, with its comment; the others keep their order.
    EXPECT_EQ(kvtest::readAll(path),
              "; maker settings\n[Settings]\nLanguage=3\nWidth=800\nSaveForm=1\n\n"
              "[PersData]\n; who we are\nName=Ann\nDelivery1=Dock\nPhone=1\n\n"
              "[Units]\n1=1\n\n[New]\nKey=v\n");
    EXPECT_EQ(ini.readString("PersData", "Phone"), QStringLiteral("1"));
    // A replaced section that did not exist is appended; an empty one that did not is not.
    ASSERT_TRUE(ini.apply(IniFile::Changes()
                              .replaceSection("Refrigerants", {{"1", "R134a"}})
                              .replaceSection("Empty", {})));
    EXPECT_EQ(IniFile(qs(path)).sections(),
              (QStringList{"Settings", "PersData", "Units", "New", "Refrigerants"}));
}

// Regression: a value with a line break wrote the rest of it as keys and sections of their
// own ("Ann\r\n[Units]\r\n1=5" changed the user's units).
TEST(IniFile, LineBreaksInNamesAndValuesNeverStartNewLines) {
    TempDir dir;
    const auto path = dir.write("k.ini", "[PersData]\r\nName=x\r\n[Units]\r\n1=1\r\n");
    IniFile ini(qs(path));
    const QString hostile = QStringLiteral("Ann\r\n[Units]\n1=5\r");
    ASSERT_TRUE(ini.writeString("PersData", "Name", hostile));
    ASSERT_TRUE(ini.apply(IniFile::Changes()
                              .writeString("Pers\nData", "Com\r\npany", hostile)
                              .replaceSection("Settings", {{"Lang\nuage", "1\r\nAutoCalc=0"}})));
    EXPECT_EQ(kvtest::readAll(path),
              "[PersData]\r\nName=Ann[Units]1=5\r\nCompany=Ann[Units]1=5\r\n"
              "[Units]\r\n1=1\r\n\r\n[Settings]\r\nLanguage=1AutoCalc=0\r\n");
    const IniFile back(qs(path));
    EXPECT_EQ(back.readSection("Units"), QStringList{"1"});
    EXPECT_EQ(back.readString("PersData", "Name"), QStringLiteral("Ann[Units]1=5"));
}

TEST(IniFile, FailedGroupChangesNothingAndSaysWhy) {
    TempDir dir;
    const std::string before = "[Settings]\nLanguage=1\n[PersData]\nName=Ann\nDelivery1=Dock\n";
    const auto path = dir.write("k.ini", before);
    ASSERT_TRUE(FileSystem::setReadOnly(qs(path), true));
    IniFile ini(qs(path));
    IniFile::Changes changes;
    changes.writeInteger("Settings", "Language", 2).replaceSection("PersData", {{"Name", "Bo"}});
    EXPECT_FALSE(ini.apply(changes));
    EXPECT_FALSE(ini.errorString().isEmpty());
    EXPECT_EQ(kvtest::readAll(path), before);
    // The object still shows what the file holds, not the changes that failed.
    EXPECT_EQ(ini.readString("PersData", "Name"), QStringLiteral("Ann"));
    EXPECT_EQ(ini.readString("PersData", "Delivery1"), QStringLiteral("Dock"));

    // A folder that does not exist cannot take the file either.
    IniFile nowhere(qs(dir.file("missing/k.ini")));
    EXPECT_FALSE(nowhere.apply(changes));
    EXPECT_FALSE(nowhere.errorString().isEmpty());
    EXPECT_FALSE(nowhere.exists());
}

// Guards against a settings file with one Windows-1252 byte being read whole as Windows-1252,
// so that every UTF-8 value beside it came back as mojibake ("KÃ¤ltetechnik") at the next write.
TEST(IniFile, DecidesTheEncodingPerLineAndKeepsTheBytesOfUnchangedLines) {
    TempDir dir;
    const std::string original = "[MakerData]\nName=K\xC3\xA4ltetechnik GmbH\nStreet=Stra\xDF"
                                 "e 1\n[Settings]\nLanguage=1\n";
    const auto path = dir.write("Kryonvel.ini", original);
    IniFile ini(qs(path));
    EXPECT_EQ(ini.readString(QStringLiteral("MakerData"), QStringLiteral("Name")),
              QString::fromUtf8("K\xC3\xA4ltetechnik GmbH"));
    EXPECT_EQ(ini.readString(QStringLiteral("MakerData"), QStringLiteral("Street")),
              QString::fromUtf8("Stra\xC3\x9F"
                                "e 1"));
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 2));
    EXPECT_EQ(kvtest::readAll(path), "[MakerData]\nName=K\xC3\xA4ltetechnik GmbH\nStreet=Stra\xDF"
                                     "e 1\n[Settings]\nLanguage=2\n");
    // A value the program writes is written in UTF-8.
    ASSERT_TRUE(ini.writeString(QStringLiteral("MakerData"), QStringLiteral("Street"),
                                QString::fromUtf8("Stra\xC3\x9F"
                                                  "e 2")));
    EXPECT_NE(kvtest::readAll(path).find("Street=Stra\xC3\x9F"
                                         "e 2\n"),
              std::string::npos);
    EXPECT_NE(kvtest::readAll(path).find("Name=K\xC3\xA4ltetechnik GmbH\n"), std::string::npos);
}

// Guards against a settings file linked to /dev/zero being read until memory ran out, a FIFO
// blocking the start, and a huge file being read whole.
TEST(IniFile, ReadsOnlyRegularFilesOfAtMostTheCapAndNeverReplacesARefusedOne) {
    TempDir dir;
    const auto huge = dir.write(
        "huge.ini", "[S]\nK=" + std::string(static_cast<std::size_t>(IniFile::MaxFileSize), 'x'));
    const auto cases = {dir.makeFifo("fifo.ini"), dir.endlessDevice("zero.ini"), huge};
    for (const auto& path : cases) {
        IniFile ini(qs(path));
        EXPECT_TRUE(ini.readString(QStringLiteral("S"), QStringLiteral("K")).isEmpty());
        EXPECT_FALSE(ini.readError().isEmpty()) << path;
        EXPECT_TRUE(ini.readError().contains(qs(path.filename()))) << ini.readError().toStdString();
        EXPECT_FALSE(
            ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
    }
    EXPECT_EQ(std::filesystem::file_size(huge),
              static_cast<std::uintmax_t>(IniFile::MaxFileSize) + 6);
    IniFile missing(qs(dir.file("missing.ini")));
    EXPECT_TRUE(missing.readError().isEmpty());
}
