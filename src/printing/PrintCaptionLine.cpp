#include "printing/PrintCaptionLine.h"

#include "printing/TSimpleTabPrint.h"
#include "texts/Texts.h"

int PrintCaptionLine(TSimpleTabPrint& print, const QString& caption, const QString& value,
                     const QString& unit) {
    return print.PrintLine(
        {RemoveChars(caption, QStringLiteral("&:")), QStringLiteral(":"), value + unit});
}
