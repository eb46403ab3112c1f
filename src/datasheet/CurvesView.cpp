/*
 * Shows the performance curves in a widget and puts them on the clipboard as a picture. Both ways
 * draw through CurvePainter: painting lays the diagrams out for the widget's present width, while
 * copying renders at twice the print width, whatever the widget's size.
 */
#include "datasheet/CurvesView.h"

#include "datasheet/CurvePainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

CurvesView::CurvesView(QWidget* parent) : QWidget(parent) {
    // Key events, and with them the copy shortcut, arrive only while the widget has the focus.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setMinimumSize(320, 240);
}

void CurvesView::setCurves(PerformanceCurves curves) {
    m_curves = std::move(curves);
    update();
}

void CurvesView::copy() const {
    if (!m_curves.hasData())
        return;
    // Twice the print layout's pixels: sharp enough to paste into a report.
    const QImage image =
        CurvePainter::render(m_curves, static_cast<int>(2 * CurvePainter::kNaturalSize.width()));
    if (image.isNull())
        return;
    // The clipboard takes ownership of the data object.
    auto* data = new QMimeData;
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CurvesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    CurvePainter::paint(painter, QRectF(rect()), m_curves, width());
}

void CurvesView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
