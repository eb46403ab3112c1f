#pragma once

#include "pictures/PictureZoom.h"
#include "pictures/ProductPicture.h"

#include <QScrollArea>

class PictureCanvas;

// A white scroll box showing one product picture at a zoom factor: fitted into the box when the
// picture is set, then zoomed by steps of 1.1 and centred while smaller than the box (scroll
// bars when larger). Until the user zooms, the picture follows the box's size.
class PictureScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit PictureScrollBox(QWidget* parent = nullptr);

    void setPicture(const ProductPicture& picture);
    const ProductPicture& picture() const;
    // Loads a record's picture from the picture folder; a missing or unreadable file gives the
    // placeholder at the box's size, laid out for a dialog of `dialogSize`.
    void loadPicture(const QString& imageFolder, const QString& name, QSize dialogSize);

    const PictureZoom& zoom() const { return m_zoom; }
    PictureCanvas* canvas() const { return m_canvas; }

public slots:
    void zoomIn();
    void zoomOut();
    void fitToBox();

signals:
    void doubleClicked();
    void zoomChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom();
    void placeCanvas();

    QWidget* m_area; // as large as the box or the picture, whichever is larger
    PictureCanvas* m_canvas;
    PictureZoom m_zoom;
    bool m_fitted = true;
};
