#include "richtext/PlainText.h"

#include "richtext/ListMarker.h"

#include <QTextBlock>
#include <QTextDocument>

QString DocumentPlainText(const QTextDocument& document) {
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            out.append(u'\n');
        const QString marker = ListMarkerText(block);
        if (!marker.isEmpty()) {
            out.append(marker);
            out.append(u'\t');
        }
        const QString text = block.text();
        for (const QChar c : text) {
            switch (c.unicode()) {
            case 0x2028:
                out.append(u'\n');
                break;
            case 0x00A0:
                out.append(u' ');
                break;
            case 0x00AD:
            case 0xFFFC:
                break;
            case 0x2011:
                out.append(u'-');
                break;
            default:
                out.append(c);
                break;
            }
        }
    }
    return out;
}
