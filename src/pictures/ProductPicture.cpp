#include "pictures/ProductPicture.h"

#include "pictures/PicturePlaceholder.h"
#include "pictures/WmfDocument.h"
#include "pictures/WmfPlayer.h"

#include <QPainter>

ProductPicture ProductPicture::fromImage(const QImage& image, double dpi) {
    ProductPicture p;
    if (image.isNull())
        return p;
    p.m_kind = Kind::Raster;
    p.m_image = image;
    p.m_size = image.size();
    const double d = dpi > 0 ? dpi : ScreenDpi;
    p.m_sizeMm = QSizeF(image.width() * 25.4 / d, image.height() * 25.4 / d);
    return p;
}

ProductPicture ProductPicture::fromMetafile(std::shared_ptr<const WmfDocument> metafile) {
    ProductPicture p;
    if (!metafile || !metafile->isValid())
        return p;
    p.m_kind = Kind::Vector;
    p.m_size = metafile->sizePixels(ScreenDpi);
    p.m_sizeMm = metafile->sizeMm();
    p.m_metafile = std::move(metafile);
    return p;
}

ProductPicture ProductPicture::placeholder(QSize size, QSize dialogSize) {
    ProductPicture p;
    p.m_kind = Kind::Placeholder;
    p.m_size = size.expandedTo(QSize(1, 1));
    p.m_sizeMm = QSizeF(p.m_size.width() * 25.4 / ScreenDpi, p.m_size.height() * 25.4 / ScreenDpi);
    p.m_dialogSize = dialogSize;
    return p;
}

QSizeF ProductPicture::sizeMm() const {
    return m_sizeMm;
}

void ProductPicture::draw(QPainter& painter, const QRectF& target) const {
    if (target.isEmpty())
        return;
    switch (m_kind) {
    case Kind::None:
        break;
    case Kind::Raster:
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
        painter.restore();
        break;
    case Kind::Vector:
        WmfPlayer::play(*m_metafile, painter, target);
        break;
    case Kind::Placeholder:
        // Laid out at its own size and scaled as a whole, so it stays text on paper.
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / m_size.width(), target.height() / m_size.height());
        PicturePlaceholder::paint(painter, m_size, m_dialogSize);
        painter.restore();
        break;
    }
}

QImage ProductPicture::render(QSize size, const QColor& background) const {
    if (size.isEmpty() || qint64(size.width()) * size.height() > MaxRenderPixels)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}
