#pragma once

#include "pictures/WmfDeviceContext.h"
#include "pictures/WmfDocument.h"
#include "pictures/WmfObjectTable.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <vector>

// Plays a parsed metafile onto any QPainter: screen, image, printer or PDF. Shapes and text stay
// vectors (a printout is sharp at any scale); lines are never thinner than one device pixel or
// 0.1 mm, whichever is wider. Records this player does not know are skipped; so are records
// whose parameters make no sense.
class WmfPlayer {
public:
    // Draws the document so that its frame fills `target` (painter coordinates). The painter's
    // state is restored afterwards; drawing stays inside `target`.
    static void play(const WmfDocument& document, QPainter& painter, const QRectF& target);

    // Nesting limit of saved device contexts; deeper SAVEDC records are counted, not stored.
    static constexpr int MaxSavedStates = 1024;

private:
    WmfPlayer(const WmfDocument& document, QPainter& painter, const QRectF& target);
    void run();
    void dispatch(const WmfRecordRef& record);

    // State records (WmfPlayerState.cpp).
    void saveDC();
    void restoreDC(int which);
    void setMapMode(int mode);
    void mappingChanged();
    QTransform logicalToFrame() const;
    void clipChanged();
    void intersectClip(const QRectF& logical);
    void excludeClip(const QRectF& logical);
    void selectClipRegion(int index);
    void offsetClip(double dx, double dy);

    // Objects (WmfPlayerObjects.cpp).
    void createPen(const WmfParams& p);
    void createBrush(const WmfParams& p);
    void createPatternBrush(const WmfParams& p, bool dib);
    void createFont(const WmfParams& p);
    void createRegion(const WmfParams& p);
    void selectObject(int index);

    // Shapes (WmfPlayerShapes.cpp).
    QPen qtPen(const WmfPen& pen) const;
    QBrush qtBrush(const WmfBrush& brush) const;
    QColor ropColor(const QColor& color) const;
    QPainter::CompositionMode ropMode() const;
    // Fills (when `fill`) with the selected brush and outlines with the selected pen, both
    // through the binary raster operation.
    void drawShape(const QPainterPath& path, bool fill);
    void fillPath(const QPainterPath& path, const WmfBrush& brush);
    void polyline(const WmfParams& p);
    void polygon(const WmfParams& p);
    void polyPolygon(const WmfParams& p);
    void lineTo(const QPointF& to);
    void arc(const WmfParams& p, uint16_t function);
    void roundRect(const WmfParams& p);
    void fillRegion(int regionIndex, const WmfBrush& brush);
    void frameRegion(const WmfParams& p);
    void setPixel(const WmfParams& p);

    // Text (WmfPlayerText.cpp).
    void textOut(const WmfParams& p);
    void extTextOut(const WmfParams& p);
    void drawText(QPointF reference, const QByteArray& bytes, const QList<double>& dx,
                  uint16_t options, const QRectF& rect);

    // Bitmaps (WmfPlayerBitmaps.cpp).
    void stretchDib(const WmfParams& p);
    void dibStretchBlt(const WmfParams& p, bool stretch);
    void setDibToDev(const WmfParams& p);
    void oldBlt(const WmfParams& p, bool stretch);
    void patBlt(const WmfParams& p);
    void blit(const QImage& image, QRectF source, const QRectF& destination, uint32_t rop);
    void fillWithRop(const QRectF& logical, uint32_t rop);

    // Transform helpers.
    void useLogical();
    double xScale() const;
    double yScale() const;
    bool raster() const;

    const WmfDocument& m_doc;
    QPainter& m_painter;
    QRectF m_target;
    // "World" is the painter's coordinate system when play() was called, "device" the paint
    // device's pixels (world through the painter's window and viewport).
    QTransform m_caller;        // the painter's world transform when play() was called
    QTransform m_deviceToWorld; // undoes the painter's window and viewport
    QTransform m_frameToWorld;  // frame units to world
    QTransform m_logical;       // logical units to world
    QTransform m_logicalToDevice;
    QTransform m_frameToDevice;
    QPainterPath m_outerClip; // in world coordinates
    bool m_hasOuterClip = false;
    double m_minLineWidth = 1.0; // device pixels
    double m_devicePerInch = 96.0;

    WmfDeviceContext m_dc;
    std::vector<WmfDeviceContext> m_saved;
    int m_uncountedSaves = 0;
    bool m_windowOrgSet = false;
    WmfObjectTable m_objects;
};
