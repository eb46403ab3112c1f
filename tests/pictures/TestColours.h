#pragma once
// The colours the picture tests draw with and probe for.
#include <QRgb>

inline constexpr QRgb red = qRgb(255, 0, 0);
inline constexpr QRgb green = qRgb(0, 160, 0);
inline constexpr QRgb blue = qRgb(0, 0, 255);
inline constexpr QRgb yellow = qRgb(255, 208, 0);
inline constexpr QRgb white = qRgb(255, 255, 255);
inline constexpr QRgb black = qRgb(0, 0, 0);
