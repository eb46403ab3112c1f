#pragma once

#include "shell/ProgramSettings.h"

#include <QRect>
#include <QSize>

// Where the main window starts on a screen of the given size, from its stored place and size.
struct WindowPlacement {
    bool maximised = false;
    // The place and size the window takes (when maximised: the place it restores to).
    QRect restored;
};

// A screen 800 pixels wide or less: maximised, restoring to the top left corner. A stored window
// that would reach past the right edge: maximised. Otherwise the stored place, kept on the
// screen, at least 600 x 480 and at most as wide and as high as the screen.
WindowPlacement PlaceMainWindow(QSize screen, const StoredGeometry& stored);

// The first place of the main window when the settings hold none: `wanted` (at most the
// screen) in the middle of the screen; maximised when it takes the whole screen.
WindowPlacement PlaceFirstWindow(QSize screen, QSize wanted);

// The size the main window grows to so that a child window of `childHint` fits its MDI area,
// which now has `area` inside a window of `window`; at most `screen`, never smaller.
QSize GrowToFit(QSize window, QSize area, QSize childHint, QSize screen);

// The same for a window placed from the user's stored place (perhaps stored on a smaller
// screen): it grows only when its MDI area is much smaller than the child window needs, by
// more than a quarter of the child's width or height; a small shortfall is the user's choice.
QSize GrowStoredToFit(QSize window, QSize area, QSize childHint, QSize screen);
