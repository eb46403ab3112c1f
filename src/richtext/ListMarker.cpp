#include "richtext/ListMarker.h"

#include "richtext/RtfNames.h"

#include <QTextBlock>
#include <QTextList>

QString ListMarkerText(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list)
        return {};
    switch (list->format().style()) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListStyleUndefined: // written as a bullet list
        return QStringLiteral("\u2022");
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25E6");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25AA");
    default:
        break;
    }
    // Qt's item text is prefix, number and suffix ("." when none is set); the prefix and suffix
    // are given as RTF can hold them.
    const QTextListFormat format = list->format();
    const QString prefix = format.numberPrefix();
    const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix()
                                                                             : QStringLiteral(".");
    const QString item = list->itemText(block);
    const QString number = item.mid(prefix.size(), item.size() - prefix.size() - suffix.size());
    return RtfListLabel(prefix) + number + RtfListLabel(suffix);
}
