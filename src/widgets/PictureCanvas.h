#pragma once

#include "pictures/ProductPicture.h"

#include <QWidget>

// Shows a product picture stretched to the widget, on white. Metafiles are played at the
// widget's size, so they stay sharp at every zoom.
class PictureCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    void setPicture(const ProductPicture& picture);
    const ProductPicture& picture() const { return m_picture; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ProductPicture m_picture;
};
