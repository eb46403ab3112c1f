#pragma once

#include "texts/Language.h"

#include <QChar>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

// The geometry and the rules of the start screen without any widget: its menu items, the
// window outline, the hot areas around the painted texts, the magnified copy under the mouse,
// the keyboard choice, and the size of the large about window. Text extents come in from the
// caller (measured with the font it paints with), so everything here is plain arithmetic.
namespace IntroLayout {

constexpr int Width = 600;
constexpr int Height = 416;
constexpr int ItemCount = 16;
constexpr int TypeCount = 11; // action types 1 to 11

// One painted menu item. The hotkey is the character after the first "&" of its text (blank
// when there is none); `text` is painted without the "&".
struct Item {
    QString text;
    QChar hotkey = QLatin1Char(' ');
    int hotkeyPosition = -1; // index into `text`, -1 without hotkey
    int fontSize = 13;       // points
    QPoint position;         // top left corner of the text on the screen
};
using Items = std::array<Item, ItemCount>;

// A hot area with both edges inside: x1 <= x <= x2, y1 <= y <= y2. Empty areas are never hit.
struct Area {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool empty = true;

    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
    bool contains(QPoint p) const {
        return !empty && p.x() >= x1 && p.x() <= x2 && p.y() >= y1 && p.y() <= y2;
    }
};
// Index 1 to 11 is the action type; index 0 is unused.
using Areas = std::array<Area, TypeCount + 1>;

// The panel of languages and contacts on the right of the start picture, and the room its
// texts keep from its border.
constexpr QRect Panel(427, 105, 170, 260);
constexpr int PanelPadding = 6;

// The items of the screen in `language`, texts from the text table.
Items LoadItems(Language language);
// Keeps the panel's heading inside the panel: a text too long for its place moves left and,
// if it is still too wide, is painted smaller. `width(i)` is item i's painted width at its
// current font size.
void FitPanelHeading(Items& items, const std::function<int(int item)>& width);
// Where the bullet of a language item is drawn (items 0 to 2); the chosen one is filled.
QRect LanguageBullet(int item);
// Splits a text at its first "&": the painted text, the hotkey and its position.
Item ParseItemText(const QString& text);

// The window outline: 24 points, four quarter circles of radius 26 around the corners,
// clockwise from the left edge of the top left corner.
QList<QPoint> WindowPolygon(int width = Width, int height = Height);

// The hot areas of the action types from the painted extents of the items (`extent(i)` is the
// size of item i's painted text at its font size; items without text are skipped).
Areas HotAreas(const Items& items, const std::function<QSize(int item)>& extent);

// The first action type (1 to 11) whose area contains `p`; 0 for none.
int HitType(const Areas& areas, QPoint p);

// Where the magnified copy of an area goes: twice its size, centred on it and kept inside the
// window on the side where the type's items sit.
struct Magnifier {
    QRect geometry;
    bool framed = false; // a frame with curved corners around the copy
};
Magnifier MagnifierFor(const Area& area, int type, int windowWidth = Width);

// The action type that Alt together with `key` chooses (compared without regard to case with
// the items' hotkeys, first item wins); 0 for none.
int KeyType(const Items& items, QChar key);

// The title label of the screen: "Auswahlprogramm V.1.1.0" and its font size.
QString ProductTitle(Language language, const QString& version);
int ProductTitleSize(Language language);

// The large about window on a screen `screenWidth` pixels wide: its client size and, when it
// is drawn smaller than designed, the scale of its contact panel.
struct AboutGeometry {
    QSize client;
    double scale = 1.0;
    bool scalePanel = false;
};
constexpr int AboutDesignWidth = 919;
constexpr int AboutDesignHeight = 444;
AboutGeometry AboutWindowGeometry(int screenWidth);

} // namespace IntroLayout
