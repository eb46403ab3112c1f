// The start screen's geometry and rules as numbers: outline, items, hot areas, magnifier,
// keyboard choice, title, and the size of the large about window.
#include "app/IntroLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace IntroLayout;

// Extents independent of any font: ten pixels per character, twenty high.
QSize fakeExtent(const Items& items, int i) {
    return QSize(10 * int(items[i].text.size()), 20);
}

Areas fakeAreas(const Items& items) {
    return HotAreas(items, [&](int i) { return fakeExtent(items, i); });
}

void expectArea(const Area& a, int x1, int y1, int x2, int y2, const char* what) {
    EXPECT_FALSE(a.empty) << what;
    EXPECT_EQ(QRect(QPoint(a.x1, a.y1), QPoint(a.x2, a.y2)), QRect(QPoint(x1, y1), QPoint(x2, y2)))
        << what;
}

TEST(IntroLayout, WindowOutlineIsFourQuarterCirclesClockwise) {
    const QList<QPoint> p = WindowPolygon(600, 416);
    ASSERT_EQ(p.size(), 24);
    // Each corner from edge to edge, rounded to whole pixels; the bottom left centre is (27, H-26).
    const std::pair<int, QPoint> expected[] = {
        {0, {0, 26}},    {1, {1, 18}},     {2, {5, 11}},     {5, {26, 0}},    {6, {574, 0}},
        {11, {600, 26}}, {12, {600, 390}}, {17, {574, 416}}, {18, {27, 416}}, {23, {1, 390}},
    };
    for (const auto& [index, point] : expected)
        EXPECT_EQ(p[index], point) << index;
    // Clockwise on the screen (y down): the shoelace sum is positive.
    long long twiceArea = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPoint a = p[i];
        const QPoint b = p[(i + 1) % p.size()];
        twiceArea += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
    }
    EXPECT_GT(twiceArea, 0);
    // Nearly the whole window: only the four corners are cut off.
    EXPECT_GT(twiceArea / 2, 600 * 416 - 4 * 26 * 26);
}

TEST(IntroLayout, ItemTextsKeepTheirHotkeys) {
    struct Case {
        const char* text;
        const char* painted;
        char16_t hotkey;
        int position;
    };
    const Case cases[] = {
        {"&Deutsch", "Deutsch", u'D', 0},
        {"E-&Mail: office@kryonvel.example", "E-Mail: office@kryonvel.example", u'M', 2},
        {"http://&www.kryonvel.example", "http://www.kryonvel.example", u'w', 7},
        {"kompressor", "kompressor", u' ', -1},
        {"trailing&", "trailing", u' ', -1},
        {"", "", u' ', -1},
    };
    for (const Case& c : cases) {
        const Item item = ParseItemText(QString::fromUtf8(c.text));
        EXPECT_EQ(item.text, QString::fromUtf8(c.painted)) << c.text;
        EXPECT_EQ(item.hotkey, QChar(c.hotkey)) << c.text;
        EXPECT_EQ(item.hotkeyPosition, c.position) << c.text;
    }
}

TEST(IntroLayout, ItemsOfTheLanguages) {
    const Items german = LoadItems(Language::German());
    EXPECT_EQ(german[10].text, QStringLiteral("Schraubenkompressor"));
    EXPECT_EQ(german[5].text, QStringLiteral("ÜBER KRYONVEL"));
    EXPECT_EQ(german[5].fontSize, 9);
    EXPECT_EQ(german[6].fontSize, 7);
    EXPECT_EQ(german[0].fontSize, 11);
    EXPECT_EQ(german[15].fontSize, 13);
    EXPECT_EQ(german[4].position, QPoint(468, 316));
    EXPECT_TRUE(german[11].text.isEmpty()); // text 906 exists in no language
    EXPECT_TRUE(german[14].text.isEmpty());
    EXPECT_EQ(german[14].hotkey, QLatin1Char('?'));
    EXPECT_EQ(german[14].position, QPoint(555, 371));
    EXPECT_EQ(german[3].hotkey, QLatin1Char(' ')); // headings have no hotkey
    const Items english = LoadItems(Language::English());
    EXPECT_EQ(english[12].text, QStringLiteral("Condensing units"));
    EXPECT_TRUE(english[13].text.isEmpty());
}

TEST(IntroLayout, HotAreasFollowTheTextExtentsAndMargins) {
    const Items german = LoadItems(Language::German());
    const Areas a = fakeAreas(german);
    // Family areas: both lines, 5/3 margins. "Trennhauben-" 12 and "kompressor" 10 characters.
    expectArea(a[1], 204 - 5, 120 - 3, 204 + 120 + 5, 140 + 20 + 3, "separating hood");
    // The screw compressor's second line has no text: only the first counts.
    expectArea(a[2], 160 - 5, 356 - 3, 160 + 190 + 5, 356 + 20 + 3, "screw");
    expectArea(a[3], 274 - 5, 220 - 3, 274 + 150 + 5, 240 + 20 + 3, "condensing units");
    expectArea(a[4], 446 - 25, 119 - 5, 446 + 130 + 25, 119 + 20 + 5, "about");
    expectArea(a[5], 448 - 16, 296 - 5, 448 + 270 + 10, 296 + 20 + 5, "home page");
    expectArea(a[7], 555, 371, 582, 403, "help");
    expectArea(a[8], 460 - 2, 165 - 1, 460 + 70 + 2, 165 + 20 + 1, "German");
    expectArea(a[11], 410 - 2, 380 - 1, 410 + 70 + 2, 380 + 20 + 1, "exit");

    // English: item 13 is missing, so area 3 is item 12's text alone.
    const Items english = LoadItems(Language::English());
    const Areas e = fakeAreas(english);
    expectArea(e[3], 274 - 5, 220 - 3, 274 + 160 + 5, 220 + 20 + 3, "English condensing units");
}

TEST(IntroLayout, HitTestIncludesEdgesAndTakesTheFirstArea) {
    Areas areas;
    areas[2] = Area{10, 10, 50, 30, false};
    areas[5] = Area{40, 20, 90, 60, false};
    areas[9] = Area{}; // empty: never hit, even at (0, 0)
    EXPECT_EQ(HitType(areas, {10, 10}), 2);
    EXPECT_EQ(HitType(areas, {50, 30}), 2); // overlap: the lower type wins
    EXPECT_EQ(HitType(areas, {51, 30}), 5);
    EXPECT_EQ(HitType(areas, {90, 60}), 5);
    EXPECT_EQ(HitType(areas, {91, 60}), 0);
    EXPECT_EQ(HitType(areas, {0, 0}), 0);
}

TEST(IntroLayout, MagnifierDoublesTheAreaAndStaysInsideTheWindow) {
    struct Case {
        Area area;
        int type;
        QRect expected;
        bool framed;
    };
    const Case cases[] = {
        // Centred on the area.
        {{100, 100, 140, 120, false}, 1, {80, 90, 80, 40}, true},
        // Near the right edge: moved left to end 10 pixels inside.
        {{500, 110, 590, 130, false}, 4, {410, 100, 180, 40}, false},
        // Far from the right edge: no shift for the web items either.
        {{100, 110, 150, 130, false}, 5, {75, 100, 100, 40}, false},
        // The "?" area: shifted left to fit and 16 pixels up.
        {{555, 371, 582, 403, false}, 7, {536, 339, 54, 64}, true},
        // Exit: 6 pixels up; near the left edge it starts 2 pixels in.
        {{408, 379, 480, 400, false}, 11, {372, 362, 144, 42}, true},
        {{10, 379, 82, 400, false}, 11, {2, 362, 144, 42}, true},
        {{458, 164, 532, 186, false}, 9, {421, 153, 148, 44}, true},
    };
    for (const Case& c : cases) {
        const Magnifier m = MagnifierFor(c.area, c.type, 600);
        EXPECT_EQ(m.geometry, c.expected) << c.type << " at " << c.area.x1;
        EXPECT_EQ(m.framed, c.framed) << c.type;
    }
}

TEST(IntroLayout, AltKeysChooseTheFirstMatchingItem) {
    struct Case {
        Language language;
        char16_t key;
        int type;
    };
    const Case cases[] = {
        {Language::German(), u'S', 2},
        {Language::German(), u's', 2},
        {Language::German(), u'B', 11},
        {Language::German(), u'E', 9},
        {Language::German(), u'T', 1},
        {Language::German(), u'V', 3},
        {Language::German(), u'F', 10},
        {Language::German(), u'Ü', 4},
        {Language::German(), u'ü', 4},
        {Language::German(), u'W', 5},
        {Language::German(), u'M', 6},
        {Language::German(), u'?', 7},
        {Language::German(), u'D', 8},
        {Language::German(), u'Q', 0},
        {Language::German(), u' ', 0},
        {Language::English(), u'S', 2},
        {Language::English(), u'X', 11},
        {Language::English(), u'H', 1},
        {Language::English(), u'C', 3},
        {Language::English(), u'A', 4},
        // French: "&Français" comes before "&fin", so Alt+F switches the language.
        {Language::French(), u'F', 10},
        {Language::French(), u'V', 2},
        {Language::French(), u'P', 4},
    };
    for (const Case& c : cases) {
        const Items items = LoadItems(c.language);
        EXPECT_EQ(KeyType(items, QChar(c.key)), c.type)
            << c.language.index() << " " << QString(QChar(c.key)).toStdString();
    }
}

TEST(IntroLayout, ProductTitleOfTheLanguage) {
    EXPECT_EQ(ProductTitle(Language::German(), QStringLiteral("1.1.0")),
              QStringLiteral("Auswahlprogramm V.1.1.0"));
    EXPECT_EQ(ProductTitle(Language::English(), QStringLiteral("2.3.4")),
              QStringLiteral("Selection Programme V.2.3.4"));
    EXPECT_EQ(ProductTitle(Language::French(), QStringLiteral("1.1.0")),
              QStringLiteral("Programme de choix V.1.1.0"));
    EXPECT_EQ(ProductTitle(Language(7), QStringLiteral("1.1.0")),
              QStringLiteral("Auswahlprogramm V.1.1.0"));
    EXPECT_EQ(ProductTitleSize(Language::German()), 21);
    EXPECT_EQ(ProductTitleSize(Language::French()), 20);
}

TEST(IntroLayout, AboutWindowFitsTheScreen) {
    const AboutGeometry narrow = AboutWindowGeometry(800);
    EXPECT_EQ(narrow.client, QSize(800, 387));
    EXPECT_TRUE(narrow.scalePanel);
    EXPECT_EQ(qRound(narrow.scale * 100), 87);
    const AboutGeometry wide = AboutWindowGeometry(1920);
    EXPECT_EQ(wide.client, QSize(919, 444));
    EXPECT_FALSE(wide.scalePanel);
    // 900 / 919 is above 0.97: the window shrinks, the panel keeps its size.
    const AboutGeometry almost = AboutWindowGeometry(900);
    EXPECT_EQ(almost.client, QSize(900, 435));
    EXPECT_FALSE(almost.scalePanel);
}

} // namespace
