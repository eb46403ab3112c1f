#include "pictures/PicturePlaceholder.h"

#include "texts/Texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int NoPictureText = 812;

} // namespace

namespace PicturePlaceholder {

QString text(Language language) {
    return RemoveChars(language.text(NoPictureText), QStringLiteral("&:"));
}

QStringList lines() {
    QStringList result;
    for (int round = 0; round < 3; ++round)
        for (Language language : {Language::German(), Language::English(), Language::French()})
            result << text(language);
    return result;
}

int fontHeight(QSize dialogSize) {
    return dialogSize.height() / 15;
}

int lineX(int line, QSize dialogSize) {
    // The lines step right for the first five and back for the last four.
    const int tenth = dialogSize.width() / 10;
    const int step = 2 * tenth / 3;
    const int right = std::min(line, 5);
    const int back = std::max(0, line - 5);
    return -tenth / 2 + (right - back) * step;
}

int lineY(int line, QSize dialogSize) {
    return (line - 1) * fontHeight(dialogSize);
}

void paint(QPainter& painter, QSize size, QSize dialogSize) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const int height = fontHeight(dialogSize);
    if (height > 0) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setBold(true);
        font.setPixelSize(height);
        painter.setFont(font);
        painter.setPen(QColor(177, 186, 222));
        painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
        const QFontMetrics fm(font, painter.device());
        const QStringList texts = lines();
        for (int n = 1; n <= texts.size(); ++n)
            painter.drawText(QPoint(lineX(n, dialogSize), lineY(n, dialogSize) + fm.ascent()),
                             texts[n - 1]);
    }
    painter.restore();
}

} // namespace PicturePlaceholder
