#include "printing/PrintGraphic.h"

#include "pictures/ProductPicture.h"

#include <QPainter>
#include <QRectF>

PrintGraphic::PrintGraphic(QSizeF size, Drawer draw) : m_size(size), m_draw(std::move(draw)) {}

PrintGraphic PrintGraphic::fromImage(const QImage& image) {
    if (image.isNull())
        return {};
    return PrintGraphic(QSizeF(image.size()), [image](QPainter& painter, const QRectF& rect) {
        painter.drawImage(rect, image);
    });
}

PrintGraphic PrintGraphic::fromPicture(const ProductPicture& picture) {
    if (picture.isNull())
        return {};
    return PrintGraphic(
        QSizeF(picture.naturalSize()),
        [picture](QPainter& painter, const QRectF& rect) { picture.draw(painter, rect); });
}

bool PrintGraphic::isNull() const {
    return !m_draw || !(m_size.width() > 0) || !(m_size.height() > 0);
}

void PrintGraphic::draw(QPainter& painter, const QRectF& deviceRect) const {
    if (isNull() || !(deviceRect.width() > 0) || !(deviceRect.height() > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_draw(painter, deviceRect);
    painter.restore();
}
