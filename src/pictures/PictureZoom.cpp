#include "pictures/PictureZoom.h"

#include <algorithm>
#include <cmath>

namespace {

int longerSide(QSize s) {
    return std::max(1, std::max(s.width(), s.height()));
}

} // namespace

void PictureZoom::setNaturalSize(QSize naturalSize) {
    m_natural = naturalSize.expandedTo(QSize(1, 1));
    m_steps = 0;
    m_base = std::clamp(1.0, minFactor(), maxFactor());
}

double PictureZoom::minFactor() const {
    return static_cast<double>(MinSide) / longerSide(m_natural);
}

double PictureZoom::maxFactor() const {
    return std::max(minFactor(), static_cast<double>(MaxSide) / longerSide(m_natural));
}

void PictureZoom::fit(QSize clientArea) {
    const double w = clientArea.width() - FitMargin;
    const double h = clientArea.height() - FitMargin;
    double f = minFactor();
    if (w > 0 && h > 0) {
        const double byWidth = w / m_natural.width();
        const double byHeight = h / m_natural.height();
        f = byHeight >= byWidth ? byWidth : byHeight;
    }
    setFactor(f);
}

void PictureZoom::setFactor(double factor) {
    if (!std::isfinite(factor))
        factor = 1.0;
    m_base = std::clamp(factor, minFactor(), maxFactor());
    m_steps = 0;
}

double PictureZoom::factor() const {
    return std::clamp(m_base * std::pow(Step, m_steps), minFactor(), maxFactor());
}

bool PictureZoom::canZoomIn() const {
    return m_base * std::pow(Step, m_steps + 1) <= maxFactor() * (1 + 1e-12);
}

bool PictureZoom::canZoomOut() const {
    return m_base * std::pow(Step, m_steps - 1) >= minFactor() * (1 - 1e-12);
}

bool PictureZoom::zoomIn() {
    if (!canZoomIn())
        return false;
    ++m_steps;
    return true;
}

bool PictureZoom::zoomOut() {
    if (!canZoomOut())
        return false;
    --m_steps;
    return true;
}

QSize PictureZoom::size() const {
    const double f = factor();
    return QSize(std::max(1, static_cast<int>(std::lround(m_natural.width() * f))),
                 std::max(1, static_cast<int>(std::lround(m_natural.height() * f))));
}

QPoint PictureZoom::centred(QSize box, QSize picture) {
    return QPoint(std::max(0, (box.width() - picture.width()) / 2),
                  std::max(0, (box.height() - picture.height()) / 2));
}
