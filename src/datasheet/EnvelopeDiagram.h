#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

class PerformancePage;
class QPainter;
class QRectF;

// The operating envelope drawn by the program: the polygon of the envelope file in the user's
// temperature unit, axes with ticks and units, and the design point of the selection marked
// inside or outside. One drawing serves the data dialog and the printout (vectors in a PDF).
class EnvelopeDiagram {
public:
    QList<QPointF> Corners; // (t0, tc) in the user's temperature unit
    QString T0Axis;         // "Verdampfungstemperatur [°C]"
    QString TcAxis;
    QChar Separator = QLatin1Char('.');
    std::optional<QPointF> DesignPoint; // (t0, tc) of the selection, when it has one
    bool DesignInside = true;
    QString DesignCaption; // "Arbeitspunkt", with the outside note when it lies outside

    // Paints the whole diagram into `area` (white background included).
    void paint(QPainter& painter, const QRectF& area) const;
    // Width to height of the drawing.
    static constexpr double AspectRatio = 4.0 / 3.0;
};

// The diagram of a page's product, or nothing when it has no envelope file. Condensing units
// mark the design point at the condensing temperature of their balance.
std::optional<EnvelopeDiagram> MakeEnvelopeDiagram(const PerformancePage& page);
