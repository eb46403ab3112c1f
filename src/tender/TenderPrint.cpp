#include "tender/TenderPrint.h"

#include "printing/PrintJob.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

constexpr double kLayoutDpi = 96.0;
constexpr double kLeftMm = 25.0;
constexpr double kTopMm = 25.0;
constexpr double kRightMm = 15.0;
constexpr double kBottomMm = 15.0;

} // namespace

bool PrintTender(const QTextDocument& document, PrintJob& job) {
    if (!job.isActive())
        return false;
    job.beginSection();
    const PageMapping& m = job.mapping();
    constexpr double units = PageMapping::UnitsPerMm;
    // The text area in the printout's coordinates (0.1 mm from the printable area's lower left
    // corner, y up), the margins measured from the paper's edge.
    const double left = (kLeftMm - m.physOffsetX()) * units;
    const double right = m.pageWidthUnits() - (kRightMm - m.physOffsetX()) * units;
    const double top = m.pageHeightUnits() - (kTopMm - m.physOffsetY()) * units;
    const double bottom = (kBottomMm - m.physOffsetY()) * units;
    const QPointF topLeft = m.toDevice(left, top);
    const QPointF bottomRight = m.toDevice(right, bottom);
    const double scaleX = m.dpiX() / kLayoutDpi;
    const double scaleY = m.dpiY() / kLayoutDpi;
    const QSizeF page(std::max(1.0, (bottomRight.x() - topLeft.x()) / scaleX),
                      std::max(1.0, (bottomRight.y() - topLeft.y()) / scaleY));

    // A copy laid out on a 96 dpi device whatever the screen is, paginated to the text area.
    std::unique_ptr<QTextDocument> copy(document.clone());
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    screen.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    copy->documentLayout()->setPaintDevice(&screen);
    copy->setDocumentMargin(0);
    copy->setPageSize(page);

    QPainter& painter = job.painter();
    const int pages = std::max(1, copy->pageCount());
    for (int p = 0; p < pages && job.isActive(); ++p) {
        if (p > 0 && !job.newPage())
            break;
        painter.save();
        painter.translate(topLeft);
        painter.scale(scaleX, scaleY);
        painter.translate(0, -p * page.height());
        const QRectF area(0, p * page.height(), page.width(), page.height());
        painter.setClipRect(area);
        // Lines that end where the page starts, or start where it ends, belong to the pages
        // beside it: drawn here, clipped away, they would still be found in the file's text.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area.adjusted(0, 0.5, 0, -0.5);
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return !job.hasFailed();
}
