#include "app/IntroLayout.h"

#include <QtMath>

#include <algorithm>

#include <cmath>

namespace IntroLayout {

namespace {

struct ItemDefinition {
    int text; // 0: no text
    int x;
    int y;
    int size;
};

// Position and size of items 0 to 15; item 14 (the "?" of the start picture) is placed from the
// bottom right corner.
constexpr ItemDefinition Definitions[ItemCount] = {
    {TextId::MenuDeutsch, 460, 165, 11},
    {TextId::MenuEnglish, 460, 195, 11},
    {TextId::MenuFrancais, 460, 225, 11},
    {TextId::IntroHomepage, 460, 272, 13},
    {TextId::Contact, 468, 316, 13},
    {TextId::IntroAbout, 446, 119, 9},
    {TextId::IntroHomepageAddress, 448, 296, 7},
    {TextId::IntroMailAddress, 437, 337, 7},
    {TextId::IntroSeparatingHood, 204, 120, 13},
    {TextId::IntroSeparatingHoodSecondLine, 204, 140, 13},
    {TextId::IntroScrewCompressors, 160, 356, 13},
    {906, 160, 376, 13},
    {TextId::IntroCondensingUnits, 274, 220, 13},
    {TextId::IntroCondensingUnitsSecondLine, 274, 240, 13},
    {0, Width - 45, Height - 45, 13},
    {TextId::MenuExit, 410, 380, 13},
};

// The action type each item's hotkey chooses (items 3 and 4 are headings).
constexpr int KeyTypes[ItemCount] = {8, 9, 10, 0, 0, 4, 5, 6, 1, 1, 2, 2, 3, 3, 7, 11};

struct Margins {
    int left;
    int top;
    int right;
    int bottom;
};

Area textArea(const Item& item, QSize extent) {
    Area a;
    a.x1 = item.position.x();
    a.y1 = item.position.y();
    a.x2 = a.x1 + extent.width();
    a.y2 = a.y1 + extent.height();
    a.empty = false;
    return a;
}

Area unite(const Area& a, const Area& b) {
    if (a.empty)
        return b;
    if (b.empty)
        return a;
    Area u;
    u.x1 = std::min(a.x1, b.x1);
    u.y1 = std::min(a.y1, b.y1);
    u.x2 = std::max(a.x2, b.x2);
    u.y2 = std::max(a.y2, b.y2);
    u.empty = false;
    return u;
}

Area widen(Area a, Margins m) {
    if (a.empty)
        return a;
    a.x1 -= m.left;
    a.y1 -= m.top;
    a.x2 += m.right;
    a.y2 += m.bottom;
    return a;
}

} // namespace

Item ParseItemText(const QString& text) {
    Item item;
    const int amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= text.size()) {
        item.text = amp < 0 ? text : text.left(amp);
        return item;
    }
    item.text = text;
    item.text.remove(amp, 1);
    item.hotkey = item.text.at(amp);
    item.hotkeyPosition = amp;
    return item;
}

Items LoadItems(Language language) {
    Items items;
    for (int i = 0; i < ItemCount; ++i) {
        const ItemDefinition& d = Definitions[i];
        Item item = d.text > 0 ? ParseItemText(language.text(d.text)) : Item{};
        item.fontSize = d.size;
        item.position = QPoint(d.x, d.y);
        items[i] = item;
    }
    items[14].hotkey = QLatin1Char('?');
    return items;
}

void FitPanelHeading(Items& items, const std::function<int(int item)>& width) {
    Item& heading = items[5];
    if (heading.text.isEmpty())
        return;
    const int left = Panel.left() + PanelPadding;
    const int right = Panel.left() + Panel.width() - PanelPadding;
    while (heading.fontSize > 6 && width(5) > right - left)
        --heading.fontSize;
    const int x = std::min(heading.position.x(), right - width(5));
    heading.position.setX(std::max(x, left));
}

QRect LanguageBullet(int item) {
    return QRect(442, 171 + item * 30, 8, 8);
}

QList<QPoint> WindowPolygon(int width, int height) {
    constexpr double r = 26.0;
    struct Corner {
        double cx;
        double cy;
        int dxCos, dxSin, dyCos, dySin; // point = centre + r·(dxCos·cos + dxSin·sin, ...)
    };
    const Corner corners[4] = {
        {26.0, 26.0, -1, 0, 0, -1},                // left edge up to the top edge
        {width - 26.0, 26.0, 0, 1, -1, 0},         // top edge down to the right edge
        {width - 26.0, height - 26.0, 1, 0, 0, 1}, // right edge down to the bottom edge
        {27.0, height - 26.0, 0, -1, 1, 0},        // bottom edge up to the left edge
    };
    QList<QPoint> points;
    points.reserve(24);
    for (const Corner& c : corners) {
        for (int step = 0; step <= 5; ++step) {
            const double a = qDegreesToRadians(18.0 * step);
            const double x = c.cx + r * (c.dxCos * std::cos(a) + c.dxSin * std::sin(a));
            const double y = c.cy + r * (c.dyCos * std::cos(a) + c.dySin * std::sin(a));
            points.append(QPoint(int(std::lround(x)), int(std::lround(y))));
        }
    }
    return points;
}

Areas HotAreas(const Items& items, const std::function<QSize(int item)>& extent) {
    const auto text = [&](int i) {
        return items[i].text.isEmpty() ? Area{} : textArea(items[i], extent(i));
    };
    constexpr Margins family{5, 3, 5, 3};
    constexpr Margins language{2, 1, 2, 1};
    Areas areas;
    areas[1] = widen(unite(text(8), text(9)), family);
    areas[2] = widen(unite(text(10), text(11)), family);
    areas[3] = widen(unite(text(12), text(13)), family);
    areas[4] = widen(text(5), {25, 5, 25, 5});
    areas[5] = widen(text(6), {16, 5, 10, 5});
    areas[6] = widen(text(7), {16, 5, 10, 5});
    const QPoint help = items[14].position;
    areas[7] = Area{help.x(), help.y(), help.x() + 27, help.y() + 32, false};
    areas[8] = widen(text(0), language);
    areas[9] = widen(text(1), language);
    areas[10] = widen(text(2), language);
    areas[11] = widen(text(15), language);
    return areas;
}

int HitType(const Areas& areas, QPoint p) {
    for (int type = 1; type <= TypeCount; ++type) {
        if (areas[type].contains(p))
            return type;
    }
    return 0;
}

Magnifier MagnifierFor(const Area& area, int type, int windowWidth) {
    const int w = area.width();
    const int h = area.height();
    const int bx = area.x1 + w / 2;
    const int by = area.y1 + h / 2;
    int shift = 0;
    if (type >= 4 && type <= 7) {
        shift = std::max(bx + w - windowWidth + 10, 0);
    } else if (type == 11) {
        shift = std::min(bx - w - 2, 0);
    }
    int centre = by;
    if (type == 7)
        centre -= 16;
    else if (type == 11)
        centre -= 6;
    Magnifier m;
    m.geometry = QRect(bx - shift - w, centre - h, 2 * w, 2 * h);
    m.framed = (type >= 1 && type <= 3) || (type >= 7 && type <= 11);
    return m;
}

int KeyType(const Items& items, QChar key) {
    if (key.isSpace() || key.isNull())
        return 0;
    const QChar wanted = key.toUpper();
    for (int i = 0; i < ItemCount; ++i) {
        const QChar hotkey = items[i].hotkey;
        if (!hotkey.isSpace() && hotkey.toUpper() == wanted)
            return KeyTypes[i];
    }
    return 0;
}

QString ProductTitle(Language language, const QString& version) {
    QString title;
    switch (language.index()) {
    case 2:
        title = QStringLiteral("Selection Programme");
        break;
    case 3:
        title = QStringLiteral("Programme de choix");
        break;
    default:
        title = QStringLiteral("Auswahlprogramm");
        break;
    }
    return title + QStringLiteral(" V.") + version;
}

int ProductTitleSize(Language language) {
    return language.index() == 1 ? 21 : 20;
}

AboutGeometry AboutWindowGeometry(int screenWidth) {
    AboutGeometry g;
    const int width = std::clamp(screenWidth, 1, AboutDesignWidth);
    g.scale = double(width) / AboutDesignWidth;
    g.client = QSize(width, int(std::lround(g.scale * AboutDesignHeight)));
    g.scalePanel = g.scale < 0.97;
    return g;
}

} // namespace IntroLayout
