#pragma once

// Measures shared by the RTF reader and writer. Qt lays text out in pixels of a 96 dpi
// device: 15 twips (1/1440 inch) are one pixel, 20 twips one point.
namespace RtfUnits {

constexpr double kTwipsPerPixel = 15.0;
// Word's largest indent, spacing or tab position (22 inches); larger values are clamped.
constexpr int kMaxTwips = 31680;
// The hanging indent of list items: the marker stands this far left of the text.
constexpr int kListHangTwips = 360;
// Word keeps at most 64 tab stops per paragraph.
constexpr int kMaxTabStops = 64;

} // namespace RtfUnits
