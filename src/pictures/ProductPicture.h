#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <memory>

class QPainter;
class WmfDocument;

// A product picture as the data sheet shows and prints it: a bitmap (JPEG), a metafile played
// as vectors at whatever size it is drawn, or the "no picture" placeholder. A cheap value:
// copies share the decoded data.
class ProductPicture {
public:
    enum class Kind { None, Raster, Vector, Placeholder };

    // Pictures are measured in pixels of a 96 dpi screen, as the data sheet lays them out.
    static constexpr double ScreenDpi = 96.0;

    ProductPicture() = default;
    // `dpi` from the file, 0 when it states none (then the screen resolution applies).
    static ProductPicture fromImage(const QImage& image, double dpi = 0.0);
    static ProductPicture fromMetafile(std::shared_ptr<const WmfDocument> metafile);
    // The placeholder as a bitmap-sized area of `size` with texts laid out for `dialogSize`.
    static ProductPicture placeholder(QSize size, QSize dialogSize);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::None; }
    bool isPlaceholder() const { return m_kind == Kind::Placeholder; }

    // Natural size in screen pixels and in millimetres.
    QSize naturalSize() const { return m_size; }
    QSizeF sizeMm() const;

    // Draws the picture stretched into `target` (painter coordinates).
    void draw(QPainter& painter, const QRectF& target) const;
    // The largest surface render() allocates (64 MB): a metafile may claim a frame of any
    // size, and the pixels it is drawn on must not follow that claim.
    static constexpr qint64 MaxRenderPixels = 4096LL * 4096;
    // The picture drawn at `size` pixels on `background`; a null image when `size` holds more
    // than MaxRenderPixels or the memory for it is not there.
    QImage render(QSize size, const QColor& background = Qt::white) const;

    const QImage& image() const { return m_image; }
    const WmfDocument* metafile() const { return m_metafile.get(); }

private:
    Kind m_kind = Kind::None;
    QSize m_size;
    QSizeF m_sizeMm;
    QImage m_image;
    std::shared_ptr<const WmfDocument> m_metafile;
    QSize m_dialogSize; // placeholder layout
};
