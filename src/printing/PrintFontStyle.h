#pragma once

// Font styles of the print engine as a set of bits.
namespace PrintFontStyle {
inline constexpr int Normal = 0;
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underline = 4;
inline constexpr int StrikeOut = 8;

// The style codes of header and footer cells: 0 normal, 1 bold, 2 italic, 3 underline,
// 4 strike-out, 5 bold and italic; any other code is normal.
constexpr int fromCode(int code) {
    switch (code) {
    case 1:
        return Bold;
    case 2:
        return Italic;
    case 3:
        return Underline;
    case 4:
        return StrikeOut;
    case 5:
        return Bold | Italic;
    default:
        return Normal;
    }
}
} // namespace PrintFontStyle
