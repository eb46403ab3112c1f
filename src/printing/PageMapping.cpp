#include "printing/PageMapping.h"

#include <cmath>

PageMapping::PageMapping(const QPageLayout& layout, double dpiX, double dpiY, bool fullPage)
    : m_dpiX(dpiX > 0 ? dpiX : 254.0), m_dpiY(dpiY > 0 ? dpiY : 254.0) {
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = fullPage ? paper : layout.paintRect(QPageLayout::Millimeter);
    const double left = paint.left() - paper.left();
    const double top = paint.top() - paper.top();
    m_physOffsetX = static_cast<int>(std::lround(left));
    m_physOffsetY = static_cast<int>(std::lround(top));
    m_pageWidthUnits = static_cast<int>(std::lround(paint.width() * UnitsPerMm));
    m_pageHeightUnits = static_cast<int>(std::lround(paint.height() * UnitsPerMm));

    // device = ((logical x) / 10 + offset correction) mm, ((page height - y) / 10 + ...) mm
    const double sx = m_dpiX / 254.0;
    const double sy = m_dpiY / 254.0;
    const double dx = (m_physOffsetX - left) * UnitsPerMm * sx;
    const double dy = ((m_physOffsetY - top) * UnitsPerMm + m_pageHeightUnits) * sy;
    m_toDevice = QTransform(sx, 0, 0, -sy, dx, dy);
}
