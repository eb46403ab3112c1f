#include "pictures/WmfPlayer.h"

#include "pictures/WmfRecords.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>

void WmfPlayer::play(const WmfDocument& document, QPainter& painter, const QRectF& target) {
    if (!document.isValid() || !painter.isActive() || !target.isValid() || target.isEmpty())
        return;
    WmfPlayer player(document, painter, target);
    player.run();
}

WmfPlayer::WmfPlayer(const WmfDocument& document, QPainter& painter, const QRectF& target)
    : m_doc(document), m_painter(painter), m_target(target) {
    m_caller = painter.worldTransform();
    bool invertible = false;
    const QTransform inverseWorld = m_caller.inverted(&invertible);
    const QTransform view = invertible ? inverseWorld * painter.combinedTransform() : QTransform();
    m_deviceToWorld = view.inverted();

    const QRectF frame(document.frame());
    const QTransform frameToTarget =
        QTransform::fromTranslate(-frame.x(), -frame.y()) *
        QTransform::fromScale(target.width() / frame.width(), target.height() / frame.height()) *
        QTransform::fromTranslate(target.x(), target.y());
    m_frameToWorld = frameToTarget * m_caller;
    m_frameToDevice = m_frameToWorld * view;

    if (const QPaintDevice* device = painter.device())
        m_devicePerInch = std::max(1, device->logicalDpiX());
    m_minLineWidth = std::max(1.0, m_devicePerInch * 0.1 / 25.4);

    m_dc.windowOrg = m_dc.viewportOrg = frame.topLeft();
    m_dc.windowExt = m_dc.viewportExt = QPointF(frame.width(), frame.height());
    mappingChanged();
}

void WmfPlayer::run() {
    m_painter.save();
    // Drawing stays inside the target, widened by the thinnest line: hairlines on the frame's
    // edge (a border around the drawing) would otherwise be cut in half or vanish on paper.
    const double w = m_minLineWidth;
    const QRectF onDevice = m_painter.combinedTransform().mapRect(m_target).adjusted(-w, -w, w, w);
    m_painter.setWorldTransform(m_deviceToWorld);
    m_painter.setClipRect(onDevice, Qt::IntersectClip);
    m_painter.setWorldTransform(m_caller);
    m_hasOuterClip = true;
    m_outerClip = m_painter.clipPath();
    for (const WmfRecordRef& record : m_doc.records())
        dispatch(record);
    m_painter.restore();
}

void WmfPlayer::dispatch(const WmfRecordRef& record) {
    const WmfParams p = m_doc.params(record);
    auto point = [&p](int yWord) { return QPointF(p.i16(yWord + 1), p.i16(yWord)); };
    switch (record.function) {
    // Device context state.
    case WmfRecord::SaveDC:
        saveDC();
        break;
    case WmfRecord::RestoreDC:
        restoreDC(p.i16(0));
        break;
    case WmfRecord::SetBkMode:
        m_dc.opaqueBackground = p.u16(0) == 2;
        break;
    case WmfRecord::SetBkColor:
        m_dc.backgroundColor = QColor(p.u16(0) & 0xFF, p.u16(0) >> 8, p.u16(1) & 0xFF);
        break;
    case WmfRecord::SetTextColor:
        m_dc.textColor = QColor(p.u16(0) & 0xFF, p.u16(0) >> 8, p.u16(1) & 0xFF);
        break;
    case WmfRecord::SetTextAlign:
        m_dc.textAlign = p.u16(0);
        break;
    case WmfRecord::SetTextCharExtra:
        m_dc.charExtra = p.i16(0);
        break;
    case WmfRecord::SetTextJustification:
        m_dc.breakCount = p.i16(0);
        m_dc.breakExtra = p.i16(1);
        break;
    case WmfRecord::SetRop2:
        m_dc.rop2 = p.u16(0);
        break;
    case WmfRecord::SetPolyFillMode:
        m_dc.polyFillMode = p.u16(0) == WmfDeviceContext::Winding ? WmfDeviceContext::Winding
                                                                  : WmfDeviceContext::Alternate;
        break;
    case WmfRecord::SetStretchBltMode:
        m_dc.stretchMode = p.u16(0);
        break;

    // Mapping.
    case WmfRecord::SetMapMode:
        setMapMode(p.i16(0));
        break;
    case WmfRecord::SetWindowOrg:
        m_dc.windowOrg = point(0);
        m_windowOrgSet = true;
        mappingChanged();
        break;
    case WmfRecord::SetWindowExt:
        if (p.i16(0) != 0 && p.i16(1) != 0) {
            m_dc.windowExt = point(0);
            mappingChanged();
        }
        break;
    case WmfRecord::SetViewportOrg:
        m_dc.viewportOrg = point(0);
        mappingChanged();
        break;
    case WmfRecord::SetViewportExt:
        if (p.i16(0) != 0 && p.i16(1) != 0) {
            m_dc.viewportExt = point(0);
            mappingChanged();
        }
        break;
    case WmfRecord::OffsetWindowOrg:
        m_dc.windowOrg += point(0);
        m_windowOrgSet = true;
        mappingChanged();
        break;
    case WmfRecord::OffsetViewportOrg:
        m_dc.viewportOrg += point(0);
        mappingChanged();
        break;
    case WmfRecord::ScaleWindowExt:
    case WmfRecord::ScaleViewportExt: {
        // yDenom, yNum, xDenom, xNum
        if (p.i16(0) == 0 || p.i16(2) == 0 || p.i16(1) == 0 || p.i16(3) == 0)
            break;
        QPointF& ext =
            record.function == WmfRecord::ScaleWindowExt ? m_dc.windowExt : m_dc.viewportExt;
        ext = QPointF(ext.x() * p.i16(3) / p.i16(2), ext.y() * p.i16(1) / p.i16(0));
        mappingChanged();
        break;
    }

    // Clipping.
    case WmfRecord::IntersectClipRect:
        intersectClip(QRectF(point(2), point(0)).normalized());
        break;
    case WmfRecord::ExcludeClipRect:
        excludeClip(QRectF(point(2), point(0)).normalized());
        break;
    case WmfRecord::SelectClipRegion:
        selectClipRegion(p.u16(0));
        break;
    case WmfRecord::OffsetClipRgn:
        offsetClip(p.i16(1), p.i16(0));
        break;

    // Objects.
    case WmfRecord::CreatePenIndirect:
        createPen(p);
        break;
    case WmfRecord::CreateBrushIndirect:
        createBrush(p);
        break;
    case WmfRecord::DibCreatePatternBrush:
        createPatternBrush(p, true);
        break;
    case WmfRecord::CreatePatternBrush:
        createPatternBrush(p, false);
        break;
    case WmfRecord::CreateFontIndirect:
        createFont(p);
        break;
    case WmfRecord::CreateRegion:
        createRegion(p);
        break;
    case WmfRecord::CreatePalette:
        m_objects.add(WmfOtherObject{});
        break;
    case WmfRecord::SelectObject:
        selectObject(p.u16(0));
        break;
    case WmfRecord::DeleteObject:
        m_objects.remove(p.u16(0));
        break;

    // Lines and shapes.
    case WmfRecord::MoveTo:
        m_dc.position = point(0);
        break;
    case WmfRecord::LineTo:
        lineTo(point(0));
        break;
    case WmfRecord::Polyline:
        polyline(p);
        break;
    case WmfRecord::Polygon:
        polygon(p);
        break;
    case WmfRecord::PolyPolygon:
        polyPolygon(p);
        break;
    case WmfRecord::Rectangle: {
        QPainterPath path;
        path.addRect(QRectF(point(2), point(0)).normalized());
        drawShape(path, true);
        break;
    }
    case WmfRecord::Ellipse: {
        QPainterPath path;
        path.addEllipse(QRectF(point(2), point(0)).normalized());
        drawShape(path, true);
        break;
    }
    case WmfRecord::RoundRect:
        roundRect(p);
        break;
    case WmfRecord::Arc:
    case WmfRecord::Pie:
    case WmfRecord::Chord:
        arc(p, record.function);
        break;
    case WmfRecord::SetPixel:
        setPixel(p);
        break;
    case WmfRecord::FillRegion:
        if (const auto* brush = std::get_if<WmfBrush>(m_objects.at(p.u16(1))))
            fillRegion(p.u16(0), *brush);
        break;
    case WmfRecord::PaintRegion:
        fillRegion(p.u16(0), m_dc.brush);
        break;
    case WmfRecord::FrameRegion:
        frameRegion(p);
        break;
    case WmfRecord::InvertRegion: {
        WmfBrush white;
        white.color = Qt::white;
        const int rop2 = m_dc.rop2;
        m_dc.rop2 = 6; // R2_NOT
        fillRegion(p.u16(0), white);
        m_dc.rop2 = rop2;
        break;
    }

    // Text.
    case WmfRecord::TextOut:
        textOut(p);
        break;
    case WmfRecord::ExtTextOut:
        extTextOut(p);
        break;

    // Bitmaps.
    case WmfRecord::StretchDib:
        stretchDib(p);
        break;
    case WmfRecord::DibStretchBlt:
        dibStretchBlt(p, true);
        break;
    case WmfRecord::DibBitBlt:
        dibStretchBlt(p, false);
        break;
    case WmfRecord::SetDibToDev:
        setDibToDev(p);
        break;
    case WmfRecord::StretchBlt:
        oldBlt(p, true);
        break;
    case WmfRecord::BitBlt:
        oldBlt(p, false);
        break;
    case WmfRecord::PatBlt:
        patBlt(p);
        break;

    // ESCAPE carries printer commands and comments (LibreOffice embeds a whole EMF copy of the
    // picture there); palettes, flood fills and the rest have no meaning for vector output.
    default:
        break;
    }
}

void WmfPlayer::useLogical() {
    m_painter.setWorldTransform(m_logical);
}

double WmfPlayer::xScale() const {
    return std::hypot(m_logicalToDevice.m11(), m_logicalToDevice.m12());
}

double WmfPlayer::yScale() const {
    return std::hypot(m_logicalToDevice.m21(), m_logicalToDevice.m22());
}

bool WmfPlayer::raster() const {
    const QPaintEngine* engine = m_painter.paintEngine();
    return engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}
