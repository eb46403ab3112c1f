#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the start screen and of the large about window, drawn by the program like
// the family pictures: nothing is loaded from files.
namespace IntroPictures {

// The background texture the start picture lies on: a light, slightly tinted surface.
QPixmap texture(QSize size);
// The start picture drawn on a transparent ground for a screen of `size` (designed at
// 600 x 416): the families beside their menu items, the contact panel, the help mark.
QPixmap startPicture(QSize size);
// The picture of the large about window (designed at 919 x 444).
QPixmap aboutPicture(QSize size);

} // namespace IntroPictures
