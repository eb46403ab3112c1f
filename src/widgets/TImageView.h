#pragma once

#include "pictures/ProductPicture.h"
#include "widgets/ImageViewSizing.h"

#include <QDialog>

class PictureCanvas;
class QPushButton;

// The picture viewer: one picture of the data sheet as large as the screen allows, with an OK
// button below. It sizes itself when it becomes active (ImageViewSizing) and closes with OK or
// a double click on the picture. The caller sets the caption and a copy of the picture.
class TImageView : public QDialog {
    Q_OBJECT

public:
    explicit TImageView(QWidget* parent = nullptr);

    // Opens the viewer modally over `owner` with a copy of `picture`, captioned `caption`, and
    // destroys it when it closes.
    static void Show(QWidget* owner, const QString& caption, const ProductPicture& picture);

    void setPicture(const ProductPicture& picture);
    const ProductPicture& picture() const;

    PictureCanvas* Image1;
    QWidget* Panel1;
    QPushButton* BitBtn1;

    // The sizing applied at the last activation.
    const ImageViewSizing::Layout& lastLayout() const { return m_layout; }

public slots:
    void FormActivate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();

    ImageViewSizing::Layout m_layout{};
};
