#include "datasheet/EnvelopeDiagramView.h"

#include <QPainter>

EnvelopeDiagramView::EnvelopeDiagramView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 180);
    setVisible(false);
}

void EnvelopeDiagramView::setDiagram(std::optional<EnvelopeDiagram> diagram) {
    m_diagram = std::move(diagram);
    setVisible(m_diagram.has_value());
    update();
}

void EnvelopeDiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_diagram)
        return;
    // The drawing keeps its proportions, centred in the widget.
    QRectF area = rect();
    const double ratio = EnvelopeDiagram::AspectRatio;
    if (area.width() / area.height() > ratio)
        area.setWidth(area.height() * ratio);
    else
        area.setHeight(area.width() / ratio);
    area.moveCenter(QRectF(rect()).center());
    m_diagram->paint(painter, area);
}
