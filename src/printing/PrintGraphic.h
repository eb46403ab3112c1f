#pragma once

#include <QImage>
#include <QSizeF>

#include <functional>

class ProductPicture;
class QPainter;
class QRectF;

// A picture the print engine can stretch into a rectangle: a bitmap, or anything that draws
// itself onto a painter (a metafile player draws its records as vectors, so that they stay
// sharp on paper).
class PrintGraphic {
public:
    using Drawer = std::function<void(QPainter&, const QRectF&)>;

    PrintGraphic() = default;
    // `size` is the picture's own size (any unit; callers use it for the aspect ratio and for
    // scaling), `draw` paints the whole picture into the given device rectangle.
    PrintGraphic(QSizeF size, Drawer draw);
    static PrintGraphic fromImage(const QImage& image);
    // A product picture: a metafile is played as vectors, a bitmap drawn stretched. Its size is
    // the picture's natural size in screen pixels.
    static PrintGraphic fromPicture(const ProductPicture& picture);

    // Nothing to draw: no drawer, or a picture of zero width or height.
    bool isNull() const;
    QSizeF size() const { return m_size; }
    void draw(QPainter& painter, const QRectF& deviceRect) const;

private:
    QSizeF m_size;
    Drawer m_draw;
};
