#include "datasheet/EnvelopeDiagram.h"

#include "datasheet/PerformancePage.h"
#include "datasheet/PerformanceUnits.h"
#include "platform/NumberFormat.h"
#include "texts/Texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// A tick step of 1, 2 or 5 times a power of ten that gives about six intervals. Unlike the
// curves' NiceAxis, the axes reach one step past a limit that lies on a tick (the region never
// touches the frame) and their tick count has no cap.
double tickStep(double span) {
    const double raw = std::max(span, 1e-6) / 6;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double f : {1.0, 2.0, 5.0})
        if (raw <= f * power)
            return f * power;
    return 10 * power;
}

struct Axis {
    double from = 0, to = 1, step = 1;
};

Axis axisOver(double lo, double hi) {
    const double step = tickStep(hi - lo);
    Axis a;
    a.step = step;
    a.from = std::floor(lo / step - 1e-9) * step;
    a.to = std::ceil(hi / step + 1e-9) * step;
    if (a.to - a.from < step)
        a.to = a.from + step;
    return a;
}

} // namespace

void EnvelopeDiagram::paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, Qt::white);
    if (Corners.size() < 3) {
        painter.restore();
        return;
    }
    double x0 = Corners.front().x(), x1 = x0, y0 = Corners.front().y(), y1 = y0;
    QList<QPointF> shown = Corners;
    if (DesignPoint)
        shown << *DesignPoint;
    for (const QPointF& p : shown) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    const Axis ax = axisOver(x0, x1);
    const Axis ay = axisOver(y0, y1);

    const double unit = area.height() / 100; // sizes in hundredths of the height
    QFont font = painter.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(3.6 * unit))));
    font.setBold(false);
    font.setItalic(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const auto tickText = [this](double v) {
        return NumberFormat::formatGeneral(std::abs(v) < 1e-9 ? 0.0 : v, 6, Separator);
    };
    double labelWidth = 0;
    for (double y = ay.from; y <= ay.to + ay.step / 2; y += ay.step)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickText(y)));
    const double line = metrics.height();
    const QRectF plot(area.left() + line * 1.6 + labelWidth + unit,
                      area.top() + line * (DesignPoint ? 2.0 : 1.0),
                      area.width() - (line * 1.6 + labelWidth + unit) - 3 * unit,
                      area.height() - line * (DesignPoint ? 2.0 : 1.0) - line * 2.8);
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    const auto map = [&](double t0, double tc) {
        return QPointF(plot.left() + (t0 - ax.from) / (ax.to - ax.from) * plot.width(),
                       plot.bottom() - (tc - ay.from) / (ay.to - ay.from) * plot.height());
    };

    // Grid and ticks.
    const double thin = std::max(0.5, 0.15 * unit);
    painter.setPen(QPen(QColor(210, 210, 210), thin));
    for (double x = ax.from; x <= ax.to + ax.step / 2; x += ax.step)
        painter.drawLine(map(x, ay.from), map(x, ay.to));
    for (double y = ay.from; y <= ay.to + ay.step / 2; y += ay.step)
        painter.drawLine(map(ax.from, y), map(ax.to, y));

    QPolygonF region;
    for (const QPointF& c : Corners)
        region << map(c.x(), c.y());
    painter.setBrush(QColor(177, 186, 222));
    painter.setPen(QPen(QColor(20, 40, 120), std::max(1.0, 0.5 * unit)));
    painter.drawPolygon(region);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, thin * 1.5));
    painter.drawRect(plot);
    for (double x = ax.from; x <= ax.to + ax.step / 2; x += ax.step) {
        const QPointF at = map(x, ay.from);
        painter.drawLine(at, at + QPointF(0, unit));
        painter.drawText(QRectF(at.x() - 20 * unit, at.y() + unit, 40 * unit, line),
                         Qt::AlignHCenter | Qt::AlignTop, tickText(x));
    }
    for (double y = ay.from; y <= ay.to + ay.step / 2; y += ay.step) {
        const QPointF at = map(ax.from, y);
        painter.drawLine(at, at - QPointF(unit, 0));
        painter.drawText(
            QRectF(at.x() - unit * 1.5 - labelWidth, at.y() - line / 2, labelWidth, line),
            Qt::AlignRight | Qt::AlignVCenter, tickText(y));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + unit + line * 1.1, plot.width(), line),
                     Qt::AlignCenter, T0Axis);
    painter.save();
    painter.translate(area.left() + line * 0.6, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter,
                     TcAxis);
    painter.restore();

    if (DesignPoint) {
        // Green dot inside, red cross in a ring outside: told apart without colour too.
        const QPointF at = map(DesignPoint->x(), DesignPoint->y());
        const double r = 1.6 * unit;
        const QColor colour = DesignInside ? QColor(0, 140, 60) : QColor(200, 0, 0);
        painter.setPen(QPen(colour, std::max(1.0, 0.5 * unit)));
        if (DesignInside) {
            painter.setBrush(colour);
            painter.drawEllipse(at, r, r);
        } else {
            painter.setBrush(Qt::white);
            painter.drawEllipse(at, r * 1.3, r * 1.3);
            painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
            painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        }
        painter.setPen(colour);
        painter.drawText(QRectF(plot.left(), area.top(), plot.width(), line * 1.6),
                         Qt::AlignLeft | Qt::AlignVCenter, DesignCaption);
    }
    painter.restore();
}

std::optional<EnvelopeDiagram> MakeEnvelopeDiagram(const PerformancePage& page) {
    const DataSheetRequest& r = page.request();
    if (!r.Envelope)
        return std::nullopt;
    const PerformanceUnits units(page.userUnits());
    const Language l = page.language();
    const auto plain = [l](int text) { return RemoveChars(l.text(text), QStringLiteral("&:")); };
    EnvelopeDiagram d;
    d.Separator = page.separator();
    for (const EnvelopePoint& c : r.Envelope->corners())
        d.Corners << QPointF(units.fromCelsius(c.t0), units.fromCelsius(c.tc));
    d.T0Axis = WithUnit(plain(TextId::EvaporatingTemperature), page.temperatureUnit());
    d.TcAxis = WithUnit(plain(TextId::CondensingTemperature), page.temperatureUnit());

    // The design point as the selection shows it; a unit's at the condensing temperature its
    // balance settles at.
    const SelectionSnapshot& s = r.Selection;
    double t0 = NAN, tc = NAN;
    if (!NumberFormat::parse(s.Inputs.EvaporatingTemperature, t0, false, s.Separator))
        t0 = NAN;
    if (r.traits().IsUnit) {
        tc = s.Selected.value(s.row(ResultRow::CondensingTemperature));
    } else if (!NumberFormat::parse(s.Inputs.CondensingTemperature, tc, false, s.Separator)) {
        tc = NAN;
    }
    if (s.hasSelection() && std::isfinite(t0) && std::isfinite(tc)) {
        d.DesignPoint = QPointF(t0, tc);
        d.DesignInside = page.withinLimits(t0, tc);
        d.DesignCaption = plain(TextId::OperatingPoint);
        if (!d.DesignInside)
            d.DesignCaption += QStringLiteral(": ") + l.text(TextId::OutsideOperatingLimits);
    }
    return d;
}
