// Start-up rules without windows: version, placement, settings, unit set choice, tiling, help.
#include "ProgramFolder.h"
#include "app/UnitSetChoice.h"
#include "app/WindowPlacement.h"
#include "app/WindowTiling.h"
#include "platform/IniFile.h"
#include "shell/HelpFiles.h"
#include "shell/PersonalData.h"
#include "shell/ProgramSettings.h"
#include "shell/ProgramVersion.h"
#include "support/QtPrinters.h"
#include "units/UnitSets.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ProgramFolder;

TEST(ProgramVersion, SplitsTheStoredNumberAndFallsBackTo110) {
    ProgramFolder folder;
    IniFile settings(folder.settingsFile());
    const std::pair<int, const char*> cases[] = {{101000, "1.1.0"},
                                                 {203004, "2.3.4"},
                                                 {1000, "0.1.0"},
                                                 {0, "0.0.0"},
                                                 {1234567, "12.34.567"}};
    for (const auto& [stored, expected] : cases) {
        settings.writeInteger(QStringLiteral("Settings"), QStringLiteral("Version"), stored);
        EXPECT_EQ(ProgramVersion(folder.settingsFile()), QString::fromLatin1(expected)) << stored;
    }
    EXPECT_EQ(ProgramVersion(folder.path("missing.ini")), QStringLiteral("1.1.0"));
}

TEST(PlaceMainWindow, FollowsTheScreenRules) {
    struct Case {
        QSize screen;
        StoredGeometry stored;
        bool maximised;
        QRect restored;
    };
    const Case cases[] = {
        // Small screens always maximise, restoring to the top left corner.
        {{800, 600}, {300, 200, 640, 480}, true, {0, 0, 640, 480}},
        // 1024 < 500 + 800: maximised, the stored place stays.
        {{1024, 768}, {500, 10, 800, 600}, true, {500, 10, 800, 600}},
        // Too small raised to 600 x 480, then pulled back onto the screen.
        {{1280, 1024}, {100, 900, 500, 300}, false, {100, 544, 600, 480}},
        // Too high: the screen's height at the top.
        {{1024, 768}, {0, 50, 800, 2000}, false, {0, 0, 800, 768}},
        // Negative places come back to the edge.
        {{1280, 1024}, {-40, -30, 800, 600}, false, {0, 0, 800, 600}},
        {{1920, 1080}, {200, 100, 1000, 700}, false, {200, 100, 1000, 700}},
        // Guards against a stored window wider than the screen: it is kept on it.
        {{1280, 1024}, {-300, 0, 1500, 700}, false, {0, 0, 1280, 700}},
    };
    for (const Case& c : cases) {
        const WindowPlacement p = PlaceMainWindow(c.screen, c.stored);
        EXPECT_EQ(p.maximised, c.maximised) << c.screen.width() << " " << c.stored.left;
        EXPECT_EQ(p.restored, c.restored) << c.screen.width() << " " << c.stored.left;
    }
}

// Guards against a place stored on a small screen cramping the first selection window on a
// larger one: much too small grows (at most to the screen), a little too small stays.
TEST(GrowStoredToFit, GrowsOnlyAWindowMuchTooSmallForItsChild) {
    struct Case {
        QSize window, area, child, screen, expected;
    };
    const Case cases[] = {
        // Stored at 800 x 600, the child needs 1150 x 760 on a 1920 x 1080 screen.
        {{800, 600}, {780, 500}, {1150, 760}, {1920, 1080}, {1170, 860}},
        // Only the height falls short by more than a quarter.
        {{1200, 500}, {1180, 400}, {1150, 760}, {1920, 1080}, {1200, 860}},
        // Never beyond the screen.
        {{800, 600}, {780, 500}, {1150, 760}, {1024, 768}, {1024, 768}},
        // A little too small is the user's choice.
        {{1100, 800}, {1080, 700}, {1150, 760}, {1920, 1080}, {1100, 800}},
        // Large enough already.
        {{1600, 1000}, {1580, 900}, {1150, 760}, {1920, 1080}, {1600, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrowStoredToFit(c.window, c.area, c.child, c.screen), c.expected)
            << c.window.width() << "x" << c.window.height() << " on " << c.screen.width();
}

TEST(ProgramSettings, LanguageComesFromTheArgumentOrTheSettings) {
    ProgramFolder folder;
    IniFile settings(folder.settingsFile());
    settings.writeInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 3);
    EXPECT_EQ(ProgramSettings::startLanguage({}, settings), 3);
    EXPECT_EQ(ProgramSettings::startLanguage({QStringLiteral("2")}, settings), 2);
    // A file name (or anything else that is no integer) starts in German.
    EXPECT_EQ(ProgramSettings::startLanguage({folder.settingsFile()}, settings), 1);
    EXPECT_EQ(ProgramSettings::startLanguage({QStringLiteral("x")}, settings), 1);
    EXPECT_TRUE(ProgramSettings::namesProjectFile({folder.settingsFile()}));
    EXPECT_FALSE(ProgramSettings::namesProjectFile({folder.folder()}));
    EXPECT_FALSE(ProgramSettings::namesProjectFile({QStringLiteral("2")}));
}

TEST(ProgramSettings, MissingOrReadOnlyFileIsNeverWritten) {
    ProgramFolder folder;
    EXPECT_TRUE(ProgramSettings::isWritable(folder.settingsFile()));
    EXPECT_FALSE(ProgramSettings::isWritable(folder.path("none.ini")));
    QFile::setPermissions(folder.settingsFile(), QFile::ReadOwner);
    EXPECT_FALSE(ProgramSettings::isWritable(folder.settingsFile()));
}

TEST(ProgramSettings, ShippedDefaultsMatchTheKeyTable) {
    ProgramFolder folder;
    const IniFile settings(folder.settingsFile());
    const StartupSettings s = ProgramSettings::read(settings);
    EXPECT_EQ(s.geometry.width, 800);
    EXPECT_EQ(s.geometry.height, 600);
    EXPECT_FALSE(s.saveForm);
    EXPECT_TRUE(s.switches.autoCalc && s.switches.autoInquiry && s.switches.compound);
    EXPECT_FALSE(s.maker.name.isEmpty());
    EXPECT_TRUE(s.maker.salesMail.contains(QLatin1Char('@')));
    // The home page keeps its scheme for the intro screen; the spare parts page has none.
    EXPECT_TRUE(settings.readString(QStringLiteral("Internet"), QStringLiteral("WWW"))
                    .startsWith(QLatin1String("http://")));
    EXPECT_TRUE(settings.readString(QStringLiteral("Internet"), QStringLiteral("Parts"))
                    .endsWith(QLatin1String("/parts/")));
}

TEST(PersonalData, AddressLinesAreKeysContainingPostOrDelivery) {
    ProgramFolder folder;
    IniFile settings(folder.settingsFile());
    const QString s = QStringLiteral("PersData");
    settings.writeString(s, QStringLiteral("PostCode"), QStringLiteral("79100"));
    settings.writeString(s, QStringLiteral("delivery_note"), QStringLiteral("Gate 3"));
    settings.writeString(s, QStringLiteral("Post1"), QStringLiteral("Street 1"));
    const PersonalData data = PersonalData::read(settings);
    EXPECT_EQ(data.postLines, (QStringList{QStringLiteral("79100"), QStringLiteral("Street 1")}));
    EXPECT_EQ(data.deliveryLines, QStringList{QStringLiteral("Gate 3")});
}

TEST(PersonalData, WriteReplacesTheSectionInItsOrder) {
    ProgramFolder folder;
    IniFile settings(folder.settingsFile());
    settings.writeString(QStringLiteral("PersData"), QStringLiteral("PostCode"),
                         QStringLiteral("x"));
    PersonalData data;
    data.name = QStringLiteral("Ann");
    data.postLines = {QStringLiteral("A 1"), QStringLiteral("B 2")};
    data.deliveryLines = {QStringLiteral("D")};
    data.email = QStringLiteral("ann@example.org");
    ASSERT_TRUE(data.write(settings));
    EXPECT_EQ(
        IniFile(folder.settingsFile()).readSection(QStringLiteral("PersData")),
        (QStringList{"Name", "Company", "Post1", "Post2", "Delivery1", "Phone", "Fax", "EMail"}));
    const PersonalData back = PersonalData::read(IniFile(folder.settingsFile()));
    EXPECT_EQ(back.postLines, data.postLines);
    EXPECT_EQ(back.email, data.email);
}

// The message window shows no delivery address: rewriting the section must leave it, and any
// key neither window knows, as they are.
TEST(PersonalData, RewriteKeepsEveryKeyTheWriterDoesNotShow) {
    ProgramFolder folder;
    IniFile settings(folder.settingsFile());
    settings.apply(
        IniFile::Changes().replaceSection(QStringLiteral("PersData"), {{"Name", "Old"},
                                                                       {"DELIVERY_note", "Gate 3"},
                                                                       {"PostCode", "79100"},
                                                                       {"Title", "Dr."},
                                                                       {"Delivery2", "Dock 4"}}));
    PersonalData data;
    data.name = QStringLiteral("Ann");
    data.postLines = {QStringLiteral("Street 1")};
    data.deliveryLines = {QStringLiteral("ignored here")};
    ASSERT_TRUE(data.write(settings, PersonalData::Scope::WithoutDelivery));
    IniFile after(folder.settingsFile());
    EXPECT_EQ(after.readSection(QStringLiteral("PersData")),
              (QStringList{"Name", "Company", "Post1", "DELIVERY_note", "Delivery2", "Phone", "Fax",
                           "EMail", "Title"}));
    EXPECT_EQ(PersonalData::read(after).deliveryLines,
              (QStringList{QStringLiteral("Gate 3"), QStringLiteral("Dock 4")}));

    // The options dialog shows the delivery address and numbers it anew.
    ASSERT_TRUE(data.write(after, PersonalData::Scope::WithDelivery));
    EXPECT_EQ(
        IniFile(folder.settingsFile()).readSection(QStringLiteral("PersData")),
        (QStringList{"Name", "Company", "Post1", "Delivery1", "Phone", "Fax", "EMail", "Title"}));
}

TEST(PersonalData, FailedWriteLeavesTheFileAsItWas) {
    ProgramFolder folder;
    QFile::setPermissions(folder.settingsFile(), QFile::ReadOwner);
    const std::string before = folder.readSettings();
    IniFile settings(folder.settingsFile());
    PersonalData data;
    data.name = QStringLiteral("Ann");
    EXPECT_FALSE(data.write(settings));
    EXPECT_FALSE(settings.errorString().isEmpty());
    EXPECT_EQ(folder.readSettings(), before);
    EXPECT_FALSE(ProgramSettings::writeExitSettings(settings, true, {}, {1, 2, 3, 4}));
    EXPECT_FALSE(ProgramSettings::writeFinalSettings(settings, false, 2));
    EXPECT_EQ(folder.readSettings(), before);
}

TEST(ProgramSettings, ExitSettingsAreWrittenInPlace) {
    ProgramFolder folder;
    IniFile settings(folder.settingsFile());
    ASSERT_TRUE(ProgramSettings::writeExitSettings(settings, true, {true, false, false},
                                                   {10, 20, 900, 700}));
    ASSERT_TRUE(ProgramSettings::writeFinalSettings(settings, false, 3));
    const IniFile after(folder.settingsFile());
    const StartupSettings s = ProgramSettings::read(after);
    EXPECT_TRUE(s.saveForm);
    EXPECT_EQ(s.geometry.left, 10);
    EXPECT_EQ(s.geometry.height, 700);
    EXPECT_FALSE(s.switches.autoInquiry || s.switches.compound || s.switches.autoCalc);
    EXPECT_EQ(ProgramSettings::startLanguage({}, after), 3);
    // Only [Settings] changed, in place.
    EXPECT_EQ(after.sections().front(), QStringLiteral("Settings"));
    EXPECT_EQ(after.readSection(QStringLiteral("Settings")).size(), 10);
}

class UnitSetChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSIUnits(si, file);
        SetImperialUnits(imperial, file);
    }
    std::vector<std::pair<int, int>> choiceOf(const TUserParams& set) const {
        std::vector<std::pair<int, int>> choice;
        for (int k : UnitSetChoice::ChoiceParams)
            choice.emplace_back(k, set.ParamUnit(k));
        return choice;
    }
    const QString file = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");
    std::unique_ptr<TUserParams> si;
    std::unique_ptr<TUserParams> imperial;
};

TEST_F(UnitSetChoiceTest, MatchingUnitSetNamesSiImperialOrOwn) {
    EXPECT_EQ(UnitSetChoice::MatchingUnitSet(choiceOf(*si), *si, *imperial), 0);
    EXPECT_EQ(UnitSetChoice::MatchingUnitSet(choiceOf(*imperial), *si, *imperial), 1);
    auto mixed = choiceOf(*si);
    mixed[5].second = imperial->ParamUnit(6); // temperature in degrees Fahrenheit
    EXPECT_EQ(UnitSetChoice::MatchingUnitSet(mixed, *si, *imperial), 2);
    // A hidden box counts as well: imperial everywhere but SI mass, volume and length.
    auto hidden = choiceOf(*imperial);
    for (auto& [k, unit] : hidden)
        if (k >= 12)
            unit = si->ParamUnit(k);
    EXPECT_EQ(UnitSetChoice::MatchingUnitSet(hidden, *si, *imperial), 2);
    auto unselected = choiceOf(*si);
    unselected[0].second = -1;
    EXPECT_EQ(UnitSetChoice::MatchingUnitSet(unselected, *si, *imperial), 2);
}

TEST_F(UnitSetChoiceTest, UnitNamesOfAKindInUnitOrder) {
    const QStringList temperatures = UnitSetChoice::unitNames(*si, si->ParamKind(6));
    ASSERT_GE(temperatures.size(), 3);
    EXPECT_TRUE(temperatures[1].contains(QStringLiteral("C")));
    EXPECT_TRUE(temperatures[2].contains(QStringLiteral("F")));
    EXPECT_TRUE(UnitSetChoice::unitNames(*si, 999).isEmpty());
    EXPECT_TRUE(UnitSetChoice::unitNames(*si, -1).isEmpty());
}

TEST(TileRects, FillTheAreaWithoutOverlap) {
    const QRect area(0, 0, 900, 600);
    for (bool horizontal : {true, false}) {
        for (int n = 1; n <= 7; ++n) {
            const QList<QRect> rects = TileRects(n, area, horizontal);
            ASSERT_EQ(rects.size(), n);
            long long covered = 0;
            for (int i = 0; i < n; ++i) {
                EXPECT_TRUE(area.contains(rects[i]));
                covered += static_cast<long long>(rects[i].width()) * rects[i].height();
                for (int j = i + 1; j < n; ++j)
                    EXPECT_FALSE(rects[i].intersects(rects[j]));
            }
            EXPECT_EQ(covered, 900LL * 600) << n;
        }
    }
    // Two windows: one above the other, or side by side.
    EXPECT_EQ(TileRects(2, area, true)[1], QRect(0, 300, 900, 300));
    EXPECT_EQ(TileRects(2, area, false)[1], QRect(450, 0, 450, 600));
}

TEST(HelpFiles, LanguageFileOrTheBareGermanName) {
    ProgramFolder folder;
    EXPECT_EQ(HelpFiles::SelectHelpFile(folder.folder(), 2), folder.path("KryonvelE.hlp"));
    EXPECT_EQ(HelpFiles::SelectHelpFile(folder.folder(), 4), QStringLiteral("KryonvelD.hlp"));
    folder.remove("KryonvelF.hlp");
    EXPECT_EQ(HelpFiles::SelectHelpFile(folder.folder(), 3), QStringLiteral("KryonvelD.hlp"));
}

TEST(HelpFiles, ShippedDocumentsHoldEveryTopic) {
    ProgramFolder folder;
    for (const char* name : {"KryonvelD.hlp", "KryonvelE.hlp", "KryonvelF.hlp"}) {
        QFile file(folder.path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (int topic :
             {HelpFiles::ContentsTopic, HelpFiles::SelectionWindowTopic, HelpFiles::OptionsTopic})
            EXPECT_TRUE(HelpFiles::containsTopic(html, topic)) << name << " " << topic;
        EXPECT_FALSE(HelpFiles::containsTopic(html, 99));
    }
}

} // namespace
