#include "widgets/PictureScrollBox.h"

#include "pictures/PictureFiles.h"
#include "widgets/PictureCanvas.h"

#include <QEvent>

PictureScrollBox::PictureScrollBox(QWidget* parent)
    : QScrollArea(parent), m_area(new QWidget), m_canvas(new PictureCanvas(m_area)) {
    setBackgroundRole(QPalette::Base);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The area fills the box and grows with the picture; the picture sits centred in it with
    // whole-pixel offsets rounded down.
    setWidgetResizable(true);
    setWidget(m_area);
    m_area->installEventFilter(this);
    connect(m_canvas, &PictureCanvas::doubleClicked, this, &PictureScrollBox::doubleClicked);
}

const ProductPicture& PictureScrollBox::picture() const {
    return m_canvas->picture();
}

void PictureScrollBox::setPicture(const ProductPicture& picture) {
    m_canvas->setPicture(picture);
    m_zoom.setNaturalSize(picture.naturalSize());
    fitToBox();
}

void PictureScrollBox::loadPicture(const QString& imageFolder, const QString& name,
                                   QSize dialogSize) {
    const QSize room = (viewport()->size() - QSize(PictureZoom::FitMargin, PictureZoom::FitMargin))
                           .expandedTo(QSize(1, 1));
    setPicture(PictureFiles::loadOrPlaceholder(imageFolder, name, room, dialogSize));
}

void PictureScrollBox::fitToBox() {
    m_fitted = true;
    m_zoom.fit(viewport()->size());
    applyZoom();
}

void PictureScrollBox::zoomIn() {
    if (m_zoom.zoomIn()) {
        m_fitted = false;
        applyZoom();
    }
}

void PictureScrollBox::zoomOut() {
    if (m_zoom.zoomOut()) {
        m_fitted = false;
        applyZoom();
    }
}

void PictureScrollBox::applyZoom() {
    m_canvas->resize(m_zoom.size());
    m_area->setMinimumSize(m_zoom.size());
    placeCanvas();
    emit zoomChanged();
}

void PictureScrollBox::placeCanvas() {
    m_canvas->move(PictureZoom::centred(m_area->size(), m_canvas->size()));
}

bool PictureScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_area && event->type() == QEvent::Resize)
        placeCanvas();
    return QScrollArea::eventFilter(watched, event);
}

void PictureScrollBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (m_fitted) {
        m_zoom.fit(viewport()->size());
        applyZoom();
    }
}
