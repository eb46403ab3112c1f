#pragma once

#include "pictures/WmfObjects.h"

#include <QColor>
#include <QPointF>
#include <QRegion>
#include <optional>

// The drawing state of a playing metafile. SAVEDC copies all of it, selected objects included
// as values: a file may delete an object a saved state still has selected and draw with that
// state after RESTOREDC.
struct WmfDeviceContext {
    enum MapMode {
        Text = 1,
        LoMetric = 2,
        HiMetric = 3,
        LoEnglish = 4,
        HiEnglish = 5,
        Twips = 6,
        Isotropic = 7,
        Anisotropic = 8
    };
    enum PolyFill { Alternate = 1, Winding = 2 };

    WmfPen pen;
    WmfBrush brush;
    WmfFont font;
    QColor textColor = Qt::black;
    QColor backgroundColor = Qt::white;
    bool opaqueBackground = true;
    int rop2 = 13; // R2_COPYPEN
    int polyFillMode = Alternate;
    int stretchMode = 1;
    uint16_t textAlign = 0;
    int charExtra = 0;
    int breakExtra = 0;
    int breakCount = 0;

    // Mapping from logical units to frame units (the picture's frame fills the target).
    int mapMode = Anisotropic;
    QPointF windowOrg, windowExt, viewportOrg, viewportExt;

    QPointF position; // current position for MOVETO/LINETO, logical units
    // Clip in frame units (rounded to whole units); none means unclipped.
    std::optional<QRegion> clip;
};
