#pragma once

#include "texts/Language.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// What the data sheet shows instead of a missing or unreadable picture: "no picture available"
// in German, English and French, three times over, in pale blue on white, the nine lines set
// out like an arrow. Its layout follows the size of the dialog that shows it.
namespace PicturePlaceholder {

// The nine lines, top to bottom.
QStringList lines();
// The single line of one language, for tool tips and messages.
QString text(Language language);

// Draws the placeholder into a bitmap-sized area of `size` pixels (white background) whose
// texts are laid out for a dialog of `dialogSize`.
void paint(QPainter& painter, QSize size, QSize dialogSize);

// Where line n (1..9) starts and how high the font is, for a dialog of `dialogSize`.
int fontHeight(QSize dialogSize);
int lineX(int line, QSize dialogSize);
int lineY(int line, QSize dialogSize);

} // namespace PicturePlaceholder
