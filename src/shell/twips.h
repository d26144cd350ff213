// Twips and 0xBBGGRR colours, the units the windows' layout is written in.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>
#include <cstdint>

namespace zembrak {

// Layout values are kept in twips; 15 twips make one logical pixel at 96 dpi
// and Qt's device-pixel ratio scales logical pixels on HiDPI screens.
inline constexpr double twipsPerPixel = 15.0;

inline int px(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }
inline double twipsFromPx(double pixels) { return pixels * twipsPerPixel; }
inline QRect twipRect(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

// Colours are written 0xBBGGRR.
inline QColor bgr(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}
inline std::uint32_t toBgr(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8)
        | (static_cast<std::uint32_t>(c.blue()) << 16);
}

} // namespace zembrak
