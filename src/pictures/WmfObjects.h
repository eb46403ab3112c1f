#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <variant>

// The graphics objects a metafile creates. The device context keeps copies of the selected
// ones, so deleting a table entry never changes what is drawn with.

struct WmfPen {
    enum : uint16_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };
    uint16_t style = Solid; // line style in the low 4 bits, end cap and join in the higher bits
    int width = 0;          // logical units; 0 is one device pixel
    QColor color = Qt::black;
};

struct WmfBrush {
    enum : uint16_t { Solid = 0, Null = 1, Hatched = 2, Pattern = 3, DibPattern = 5 };
    uint16_t style = Solid;
    QColor color = Qt::white;
    uint16_t hatch = 0;
    QImage pattern; // for the pattern styles
};

struct WmfFont {
    int height = 0; // < 0 character height, > 0 cell height, 0 default; logical units
    int width = 0;
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t charset = 0;
    uint8_t pitchAndFamily = 0;
    QByteArray face; // CP1252, without the terminating zero
};

// A region in logical units.
struct WmfRegion {
    QRegion region;
};

// Palettes and objects this player does not use still occupy their slot of the table.
struct WmfOtherObject {};

using WmfObject = std::variant<WmfOtherObject, WmfPen, WmfBrush, WmfFont, WmfRegion>;
