#pragma once

#include <QPixmap>
#include <QSize>

// Pictures drawn by the program itself: the maker's logo and a simple silhouette of each product
// family. They stand in wherever a product has no picture of its own.
namespace ProductPictures {

QPixmap logo(QSize size = QSize(360, 96));
// The snowflake mark of the logo on its own: the program's window icon.
QPixmap mark(int size = 64);
// Family 1 separating hood reciprocating compressor, 2 screw compressor, 3 condensing unit.
QPixmap family(int family, QSize size = QSize(320, 220));

} // namespace ProductPictures
