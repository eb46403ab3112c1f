#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TSimplePrint;

// Small pieces the data sheet's sections share on top of the print engine.
namespace PrintTools {

inline const QString kArial = QStringLiteral("Arial");
inline const QString kFixedPitch = QStringLiteral("Courier New");

// Changes the line height without printing over the lines above: the next line starts below
// the last one printed, whatever height that had.
void setLineHeight(TSimplePrint& print, double mm);

// Prints a line of cells. Where the line would not fit on the page any more, a new page is
// begun with an empty line first, so that the text keeps the same distance from the letterhead
// as on the first page; returns the line printed.
int printLine(TSimplePrint& print, const QStringList& cells);

// Advances so that the next line printed is `line` (nothing happens for a line already
// passed).
void skipTo(TSimplePrint& print, int line);

// Tab stops for cells of the given widths (mm): the stated stops, moved right where a text
// would reach into the next cell; when even that does not fit the printable width, the stated
// stops.
std::vector<double> fitTabs(const TSimplePrint& print, const std::vector<double>& stops,
                            const std::vector<bool>& rightAligned,
                            const std::vector<double>& widths);

// Sets the tab stops and the alignment of their cells (left unless right-aligned).
void setTabs(TSimplePrint& print, const std::vector<double>& stops,
             const std::vector<bool>& rightAligned = {});

} // namespace PrintTools
