#include "widgets/TImageView.h"

#include "widgets/PictureCanvas.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>

TImageView::TImageView(QWidget* parent)
    : QDialog(parent), Image1(new PictureCanvas(this)), Panel1(new QWidget(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), Panel1)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(ImageViewSizing::DesignedButton);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Image1, &PictureCanvas::doubleClicked, this, &QDialog::accept);
}

void TImageView::Show(QWidget* owner, const QString& caption, const ProductPicture& picture) {
    TImageView view(owner);
    view.setWindowTitle(caption);
    view.setPicture(picture);
    view.exec();
}

void TImageView::setPicture(const ProductPicture& picture) {
    Image1->setPicture(picture);
}

const ProductPicture& TImageView::picture() const {
    return Image1->picture();
}

void TImageView::FormActivate() {
    const QScreen* s = screen();
    const QSize room = s ? s->availableGeometry().size() : QSize(1024, 768);
    // What the window manager's frame adds; before the window is mapped this is nothing.
    const QSize frame = frameGeometry().size() - size();
    m_layout =
        ImageViewSizing::layout(room, frame.expandedTo(QSize(0, 0)), picture().naturalSize());
    setFixedSize(m_layout.client.expandedTo(QSize(1, 1)));
    placeControls();
    if (s) {
        const QRect area = s->availableGeometry();
        const QSize outer = size() + frame;
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
}

void TImageView::placeControls() {
    const int panel = ImageViewSizing::PanelHeight;
    // A picture without size is shown at its own (empty) size, not stretched.
    const QSize pictureArea =
        m_layout.stretched ? QSize(width(), height() - panel) : m_layout.client - QSize(0, panel);
    Image1->setGeometry(QRect(QPoint(0, 0), pictureArea.expandedTo(QSize(0, 0))));
    Panel1->setGeometry(0, height() - panel, width(), panel);
    BitBtn1->setGeometry(m_layout.button);
}

void TImageView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TImageView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TImageView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeControls();
}
