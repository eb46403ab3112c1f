#pragma once

#include <vector>

// Tab stops that keep the cells of a table apart.
//
// A printout states its tab stops in mm; texts in another language or another font can be wider
// than the room those stops give them. FitTabs moves stops to the right, never to the left and
// never closer together than stated, until no text reaches into the next one. Cell i starts at
// stop i (left-aligned) or ends at stop i + 1 (right-aligned); `widths` are the widest texts of
// each cell in mm.
struct TabFit {
    std::vector<double> tabs; // one more than cells: the stop after the last cell
    double end = 0;           // where the text of the last cell ends
    bool fits = false;        // end stays within the limit
};

// `minTabs` holds at least cells + 1 stops; `rightAligned[i]` tells cell i's alignment; `gap`
// is the least room between two texts (a right-aligned cell and a following left-aligned one
// may touch: a value and its unit); `limit` is the printable width.
TabFit FitTabs(const std::vector<double>& minTabs, const std::vector<bool>& rightAligned,
               const std::vector<double>& widths, double gap, double limit);
