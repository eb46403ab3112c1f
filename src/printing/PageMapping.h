#pragma once

#include <QPageLayout>
#include <QPointF>
#include <QTransform>

// The one place where printout coordinates meet the device.
//
// Printouts are laid out in logical units of 0.1 mm with y running upward: x = 0 is the left
// edge of the printable area, y = pageHeightUnits() its top edge and y = 0 its bottom edge. The
// unprintable border (the page layout's margins) is kept in whole millimetres, as margins are
// stated in whole millimetres from the paper edge; the fraction is absorbed here so that a
// position of n mm from the paper edge lands exactly there.
class PageMapping {
public:
    static constexpr int UnitsPerMm = 10;

    PageMapping() = default;
    // `layout` is the device's page layout; the painter origin sits at its paint rectangle (at
    // the paper corner when `fullPage` is set). `dpiX`/`dpiY` are the device resolution.
    PageMapping(const QPageLayout& layout, double dpiX, double dpiY, bool fullPage = false);

    int physOffsetX() const { return m_physOffsetX; }
    int physOffsetY() const { return m_physOffsetY; }
    int pageWidthUnits() const { return m_pageWidthUnits; }
    int pageHeightUnits() const { return m_pageHeightUnits; }
    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }

    // A logical point (0.1 mm, y up) as a device point (pixels, y down).
    QPointF toDevice(double x, double y) const { return m_toDevice.map(QPointF(x, y)); }
    // Lengths between the two systems.
    double unitsToDeviceX(double units) const { return units * m_dpiX / 254.0; }
    double unitsToDeviceY(double units) const { return units * m_dpiY / 254.0; }
    double deviceToUnitsX(double pixels) const { return pixels * 254.0 / m_dpiX; }
    double deviceToUnitsY(double pixels) const { return pixels * 254.0 / m_dpiY; }

private:
    int m_physOffsetX = 0;
    int m_physOffsetY = 0;
    int m_pageWidthUnits = 2100;
    int m_pageHeightUnits = 2970;
    double m_dpiX = 254.0;
    double m_dpiY = 254.0;
    QTransform m_toDevice;
};
