#include "datasheet/CurvePainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kTickFont = 12;
constexpr double kTitleFont = 14;
constexpr double kMarker = 4.5; // half the size of a point's dot

// Colours far enough apart on screen and in print; a ninth line takes the first again.
const QColor kColours[] = {QColor(0x1f, 0x4e, 0x9c), QColor(0xc8, 0x3c, 0x1e),
                           QColor(0x2e, 0x8b, 0x3a), QColor(0x8e, 0x3c, 0xa8),
                           QColor(0xd6, 0x8a, 0x00), QColor(0x00, 0x8b, 0x8b),
                           QColor(0x80, 0x50, 0x30), QColor(0x50, 0x50, 0x50)};

QColor colourOf(qsizetype series) {
    return kColours[series % static_cast<qsizetype>(std::size(kColours))];
}

// A point's dot: round for the first eight lines, square for the next eight, where the
// colours repeat.
void drawDot(QPainter& painter, qsizetype series, QPointF at) {
    const double r = kMarker - 1;
    if ((series / static_cast<qsizetype>(std::size(kColours))) % 2 == 0)
        painter.drawEllipse(at, r, r);
    else
        painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
}

QFont fontOf(double pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

void drawDesign(QPainter& painter, QPointF at) {
    const double r = 6;
    QPainterPath diamond;
    diamond.moveTo(at.x(), at.y() - r);
    diamond.lineTo(at.x() + r, at.y());
    diamond.lineTo(at.x(), at.y() + r);
    diamond.lineTo(at.x() - r, at.y());
    diamond.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::yellow);
    painter.drawPath(diamond);
}

// One entry of the legend: a sample of the line or mark and its text.
struct CurveLegendEntry {
    QString text;
    QColor colour;
    enum Kind { Line, Dashed, Design } kind = Line;
    qsizetype series = 0;
};

void drawSample(QPainter& painter, const CurveLegendEntry& e, QPointF left, double width) {
    const QPointF right(left.x() + width, left.y());
    if (e.kind == CurveLegendEntry::Design) {
        drawDesign(painter, QPointF(left.x() + width / 2, left.y()));
        return;
    }
    QPen pen(e.colour, 2);
    if (e.kind == CurveLegendEntry::Dashed)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(left, right);
    if (e.kind == CurveLegendEntry::Line) {
        painter.setBrush(e.colour);
        painter.setPen(Qt::NoPen);
        drawDot(painter, e.series, QPointF(left.x() + width / 2, left.y()));
    }
}

} // namespace

void CurvePainter::paintChart(QPainter& painter, const QRectF& box, const CurveChart& chart,
                              const PerformanceCurves& curves) {
    painter.save();
    const QFont tickFont = fontOf(kTickFont, false);
    const QFont titleFont = fontOf(kTitleFont, true);
    // Measured on the device drawn on: screen, image, PDF and SVG each lay out alike.
    const QFontMetricsF tick(tickFont, painter.device());
    const QFontMetricsF title(titleFont, painter.device());

    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QRectF titleRect(box.left(), box.top(), box.width(), title.height() + 6);
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignTop, chart.Title);
    if (!chart.hasData()) {
        painter.restore();
        return;
    }

    // The legend stands beside the plot where it leaves the plot most of the width, else
    // below it, so that it never covers a line.
    QList<CurveLegendEntry> entries;
    for (qsizetype i = 0; i < chart.Series.size(); ++i)
        entries << CurveLegendEntry{chart.Series[i].Label, colourOf(i), CurveLegendEntry::Line, i};
    if (chart.Design)
        entries << CurveLegendEntry{curves.DesignLabel, Qt::black, CurveLegendEntry::Design, 0};
    const bool anyDashed =
        std::any_of(chart.Series.begin(), chart.Series.end(), [](const CurveSeries& s) {
            return std::any_of(s.Segments.begin(), s.Segments.end(),
                               [](const CurveSegment& g) { return g.Dashed; });
        });
    if (anyDashed)
        entries << CurveLegendEntry{curves.OutsideLabel, Qt::black, CurveLegendEntry::Dashed, 0};
    const double sample = 26;
    const double gap = 6;
    const double lineHeight = tick.height() + 4;
    double widest = 0;
    for (const CurveLegendEntry& e : entries)
        widest = std::max(widest, tick.horizontalAdvance(e.text));
    const double entryWidth = sample + gap + widest + 16;

    const double yLabels = std::accumulate(
        chart.Y.TickLabels.begin(), chart.Y.TickLabels.end(), 0.0,
        [&](double w, const QString& s) { return std::max(w, tick.horizontalAdvance(s)); });
    const double left = box.left() + tick.height() + 8 + yLabels + 6;
    const double top = titleRect.bottom() + 4;
    double right = box.right() - 10;
    double bottom = box.bottom() - (tick.height() * 2 + 14);
    const bool beside = entryWidth <= 0.3 * box.width();
    int perRow = 1;
    if (beside) {
        right -= entryWidth + 14;
    } else {
        perRow = std::max(1, static_cast<int>((box.width() - 20) / entryWidth));
        const auto rows = (entries.size() + perRow - 1) / perRow;
        bottom -= static_cast<double>(rows) * lineHeight + 6;
    }
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    if (plot.width() < 20 || plot.height() < 20) {
        painter.restore();
        return;
    }
    const auto map = [&](QPointF p) {
        const double x =
            plot.left() + (p.x() - chart.X.Min) / (chart.X.Max - chart.X.Min) * plot.width();
        const double y =
            plot.bottom() - (p.y() - chart.Y.Min) / (chart.Y.Max - chart.Y.Min) * plot.height();
        return QPointF(x, y);
    };

    // Grid, frame and ticks.
    painter.setFont(tickFont);
    painter.setPen(QPen(QColor(0xd8, 0xd8, 0xd8), 1));
    for (const double t : chart.X.Ticks)
        painter.drawLine(map({t, chart.Y.Min}), map({t, chart.Y.Max}));
    for (const double t : chart.Y.Ticks)
        painter.drawLine(map({chart.X.Min, t}), map({chart.X.Max, t}));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    for (qsizetype i = 0; i < chart.X.Ticks.size(); ++i) {
        const QPointF at = map({chart.X.Ticks[i], chart.Y.Min});
        painter.drawLine(at, at + QPointF(0, 4));
        const QString label = chart.X.TickLabels.value(i);
        const double w = tick.horizontalAdvance(label);
        painter.drawText(QRectF(at.x() - w / 2 - 2, at.y() + 5, w + 4, tick.height()),
                         Qt::AlignCenter, label);
    }
    for (qsizetype i = 0; i < chart.Y.Ticks.size(); ++i) {
        const QPointF at = map({chart.X.Min, chart.Y.Ticks[i]});
        painter.drawLine(at, at - QPointF(4, 0));
        painter.drawText(
            QRectF(at.x() - 6 - yLabels, at.y() - tick.height() / 2, yLabels, tick.height()),
            Qt::AlignRight | Qt::AlignVCenter, chart.Y.TickLabels.value(i));
    }
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + tick.height() + 8, plot.width(), tick.height() + 2),
        Qt::AlignHCenter | Qt::AlignTop, chart.X.Title);
    painter.save();
    painter.translate(box.left() + 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), tick.height() + 2),
                     Qt::AlignHCenter | Qt::AlignTop, chart.Y.Title);
    painter.restore();

    // The lines, clipped to the plot, with a dot on every calculated point.
    painter.save();
    painter.setClipRect(plot.adjusted(-kMarker, -kMarker, kMarker, kMarker));
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < chart.Series.size(); ++i) {
        const CurveSeries& s = chart.Series[i];
        const QColor colour = colourOf(i);
        for (const CurveSegment& g : s.Segments) {
            QPen pen(colour, 2);
            pen.setStyle(g.Dashed ? Qt::DashLine : Qt::SolidLine);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(map(g.From), map(g.To));
        }
        painter.setPen(Qt::NoPen);
        for (qsizetype k = 0; k < s.Points.size(); ++k) {
            if (!std::isfinite(s.Points[k].y()))
                continue;
            // Points outside the limits are hollow.
            if (s.Within.value(k, true)) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
            } else {
                painter.setPen(QPen(colour, 1.5));
                painter.setBrush(Qt::white);
            }
            drawDot(painter, i, map(s.Points[k]));
        }
    }
    if (chart.Design)
        drawDesign(painter, map(*chart.Design));
    painter.restore();

    // The legend.
    painter.setFont(tickFont);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QPointF at;
        if (beside) {
            at = QPointF(plot.right() + 14, plot.top() + 8 + static_cast<double>(i) * lineHeight);
        } else {
            const auto row = i / perRow;
            const auto column = i % perRow;
            at = QPointF(plot.left() + static_cast<double>(column) * entryWidth,
                         plot.bottom() + tick.height() * 2 + 20 +
                             static_cast<double>(row) * lineHeight);
        }
        drawSample(painter, entries[i], QPointF(at.x(), at.y() + lineHeight / 2), sample);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at.x() + sample + gap, at.y(), widest + 8, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, entries[i].text);
    }
    painter.restore();
}

void CurvePainter::paint(QPainter& painter, const QRectF& rect, const PerformanceCurves& curves,
                         double logicalWidth) {
    if (!(rect.width() > 0) || !(rect.height() > 0) || !(logicalWidth > 0))
        return;
    painter.save();
    const double scale = rect.width() / logicalWidth;
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    const QRectF box(0, 0, logicalWidth, rect.height() / scale);
    painter.fillRect(box, Qt::white);
    const bool sideBySide = box.width() >= 1.6 * box.height();
    const double gap = 16;
    QRectF first = box;
    QRectF second = box;
    if (sideBySide) {
        first.setRight(box.center().x() - gap / 2);
        second.setLeft(box.center().x() + gap / 2);
    } else {
        first.setBottom(box.center().y() - gap / 2);
        second.setTop(box.center().y() + gap / 2);
    }
    paintChart(painter, first, curves.Capacity, curves);
    paintChart(painter, second, curves.Cop, curves);
    painter.restore();
}

QImage CurvePainter::render(const PerformanceCurves& curves, int width) {
    const int height =
        static_cast<int>(std::lround(width * kNaturalSize.height() / kNaturalSize.width()));
    if (width < 1 || height < 1)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, QRectF(0, 0, width, height), curves, kNaturalSize.width());
    return image;
}
