// Device context state of the metafile player: saved states, mapping modes and clipping.
#include "pictures/WmfPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// A region made of more rectangles than this is not cut further: only hostile files get there.
constexpr int MaxClipRects = 20000;

bool yAxisUp(int mode) {
    return mode >= WmfDeviceContext::LoMetric && mode <= WmfDeviceContext::Twips;
}

QRegion regionInFrame(const QTransform& toFrame, const QRectF& logical) {
    return QRegion(toFrame.mapRect(logical).toAlignedRect());
}

} // namespace

void WmfPlayer::saveDC() {
    if (static_cast<int>(m_saved.size()) >= MaxSavedStates) {
        ++m_uncountedSaves;
        return;
    }
    m_saved.push_back(m_dc);
}

void WmfPlayer::restoreDC(int which) {
    // Negative: that many states back; positive: the state saved as that instance (1 = first).
    size_t keep = 0;
    if (which < 0) {
        int back = -which;
        const int uncounted = std::min(back, m_uncountedSaves);
        m_uncountedSaves -= uncounted;
        back -= uncounted;
        if (back == 0)
            return;
        if (static_cast<size_t>(back) > m_saved.size())
            return;
        keep = m_saved.size() - static_cast<size_t>(back);
    } else if (which > 0) {
        if (static_cast<size_t>(which) > m_saved.size())
            return;
        keep = static_cast<size_t>(which) - 1;
        m_uncountedSaves = 0;
    } else {
        return;
    }
    m_dc = m_saved[keep];
    m_saved.resize(keep);
    mappingChanged();
    clipChanged();
}

void WmfPlayer::setMapMode(int mode) {
    if (mode < WmfDeviceContext::Text || mode > WmfDeviceContext::Anisotropic)
        return;
    m_dc.mapMode = mode;
    // Drawings with the y axis up put their top at the largest y: until the file places its
    // window, the frame's bottom edge is the window origin.
    if (yAxisUp(mode) && !m_windowOrgSet) {
        const QRectF frame(m_doc.frame());
        m_dc.windowOrg = QPointF(frame.left(), frame.bottom());
    }
    mappingChanged();
}

QTransform WmfPlayer::logicalToFrame() const {
    double sx = 1.0, sy = 1.0;
    if (m_dc.mapMode == WmfDeviceContext::Isotropic ||
        m_dc.mapMode == WmfDeviceContext::Anisotropic) {
        sx = m_dc.viewportExt.x() / m_dc.windowExt.x();
        sy = m_dc.viewportExt.y() / m_dc.windowExt.y();
        if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0.0 || sy == 0.0)
            sx = sy = 1.0;
        if (m_dc.mapMode == WmfDeviceContext::Isotropic) {
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
    } else if (yAxisUp(m_dc.mapMode)) {
        // Fixed modes: the frame is given in the file's logical units already.
        sy = -1.0;
    }
    return QTransform::fromTranslate(-m_dc.windowOrg.x(), -m_dc.windowOrg.y()) *
           QTransform::fromScale(sx, sy) *
           QTransform::fromTranslate(m_dc.viewportOrg.x(), m_dc.viewportOrg.y());
}

void WmfPlayer::mappingChanged() {
    const QTransform toFrame = logicalToFrame();
    m_logical = toFrame * m_frameToWorld;
    m_logicalToDevice = toFrame * m_frameToDevice;
}

void WmfPlayer::clipChanged() {
    m_painter.setWorldTransform(m_caller);
    if (m_hasOuterClip)
        m_painter.setClipPath(m_outerClip, Qt::ReplaceClip);
    else
        m_painter.setClipping(false);
    if (m_dc.clip) {
        m_painter.setWorldTransform(m_frameToWorld);
        m_painter.setClipRegion(*m_dc.clip, m_hasOuterClip ? Qt::IntersectClip : Qt::ReplaceClip);
    }
}

void WmfPlayer::intersectClip(const QRectF& logical) {
    const QRegion r = regionInFrame(logicalToFrame(), logical);
    m_dc.clip = m_dc.clip ? m_dc.clip->intersected(r) : r;
    clipChanged();
}

void WmfPlayer::excludeClip(const QRectF& logical) {
    QRegion base;
    if (m_dc.clip) {
        if (m_dc.clip->rectCount() > MaxClipRects)
            return;
        base = *m_dc.clip;
    } else {
        // Unclipped: everything, which for this picture is well beyond its frame.
        const QRect frame = m_doc.frame();
        base = QRegion(frame.adjusted(-4 * frame.width(), -4 * frame.height(), 4 * frame.width(),
                                      4 * frame.height()));
    }
    m_dc.clip = base.subtracted(regionInFrame(logicalToFrame(), logical));
    clipChanged();
}

void WmfPlayer::selectClipRegion(int index) {
    const auto* region = std::get_if<WmfRegion>(m_objects.at(index));
    if (!region) {
        m_dc.clip.reset();
    } else {
        const QTransform toFrame = logicalToFrame();
        QRegion clip;
        for (const QRect& r : region->region)
            clip += regionInFrame(toFrame, QRectF(r));
        m_dc.clip = clip;
    }
    clipChanged();
}

void WmfPlayer::offsetClip(double dx, double dy) {
    if (!m_dc.clip)
        return;
    const QTransform toFrame = logicalToFrame();
    const QPointF d = toFrame.map(QPointF(dx, dy)) - toFrame.map(QPointF(0, 0));
    m_dc.clip->translate(qRound(d.x()), qRound(d.y()));
    clipChanged();
}
