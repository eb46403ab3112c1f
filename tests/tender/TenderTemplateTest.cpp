// The template file: its name comes from the settings file, which anyone may edit, so only a
// bare file name is looked for, and only in the program folder and its data folders.
#include "tender/TenderTemplate.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct TemplateFolder {
    kvtest::TempDir dir;
    QString program;
    TemplateFolder() {
        program = QString::fromStdString(dir.str()) + QLatin1Char('/');
        QDir(program).mkpath(QStringLiteral("kvn"));
        QDir(program).mkpath(QStringLiteral("Projects/sub"));
        dir.write("kvn/kvnten1.txt", "Zeile 1\r\nZeile 2\r\n");
        dir.write("Projects/sub/inner.txt", "inner");
        dir.write("Kryonvel.ini", "[Tender]\nTF2=english.txt\nTF3=\n");
        // Windows-1252, as an older template would be written.
        dir.write("english.txt", "caf\xe9\n\nend");
    }
    IniFile settings() const { return IniFile(program + QStringLiteral("Kryonvel.ini")); }
};

} // namespace

TEST(TenderTemplate, OnlyBareFileNamesAreLookedFor) {
    TemplateFolder f;
    struct Case {
        const char* name;
        bool found;
    };
    for (const Case c :
         {Case{"kvnten1.txt", true}, Case{"KVNTEN1.TXT", true}, Case{"english.txt", true},
          Case{"sub/inner.txt", false}, Case{"Projects/sub/inner.txt", false},
          Case{"../kvn/kvnten1.txt", false}, Case{"..", false}, Case{"kvn\\kvnten1.txt", false},
          Case{"missing.txt", false}, Case{"", false}}) {
        EXPECT_EQ(!TenderTemplate::find(f.program, QString::fromUtf8(c.name)).isEmpty(), c.found)
            << c.name;
    }
    const QString absolute = f.program + QStringLiteral("english.txt");
    EXPECT_FALSE(TenderTemplate::isBareFileName(absolute));
    EXPECT_TRUE(TenderTemplate::find(f.program, absolute).isEmpty());
}

TEST(TenderTemplate, NameFromTheSettingsOrTheLanguagesDefault) {
    TemplateFolder f;
    const IniFile settings = f.settings();
    // German: no setting, the default name, found in the data folder.
    TenderTemplate::Lines german = TenderTemplate::load(f.program, settings, Language::German());
    EXPECT_EQ(german.lines, (QStringList{"Zeile 1", "Zeile 2"}));
    EXPECT_TRUE(german.error.isEmpty());
    // English: the name of the setting; Windows-1252 text read as such.
    TenderTemplate::Lines english = TenderTemplate::load(f.program, settings, Language::English());
    EXPECT_EQ(english.lines, (QStringList{QStringLiteral("café"), QString(), "end"}));
    // French: an empty setting names no file.
    TenderTemplate::Lines french = TenderTemplate::load(f.program, settings, Language::French());
    EXPECT_TRUE(french.lines.isEmpty());
    EXPECT_TRUE(french.path.isEmpty());
}

TEST(TenderTemplate, UnreadableFileIsAnError) {
    TemplateFolder f;
    QDir(f.program).mkpath(QStringLiteral("kvnten3.txt"));
    // A folder of the template's name is no template.
    EXPECT_TRUE(TenderTemplate::find(f.program, QStringLiteral("kvnten3.txt")).isEmpty());
    const TenderTemplate::Lines big = TenderTemplate::read(QString::fromStdString(
        f.dir.write("big.txt", std::string(TenderTemplate::kMaxFileSize + 1, 'x')).string()));
    EXPECT_FALSE(big.error.isEmpty());
    EXPECT_TRUE(big.lines.isEmpty());
    // A FIFO would block the tender editor and /dev/zero never end.
    for (const auto& path : {f.dir.makeFifo("fifo.txt"), f.dir.endlessDevice("zero.txt")}) {
        const TenderTemplate::Lines refused = TenderTemplate::read(QString::fromStdString(path));
        EXPECT_TRUE(refused.error.contains(QLatin1String("not a regular file"))) << path;
        EXPECT_TRUE(refused.lines.isEmpty());
    }
}
