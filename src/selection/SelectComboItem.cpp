#include "selection/SelectComboItem.h"

#include <QComboBox>

bool SelectComboItem(QComboBox* combo, const QString& text, bool ignoreCase) {
    if (!combo)
        return false;
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).compare(text, cs) == 0) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}
