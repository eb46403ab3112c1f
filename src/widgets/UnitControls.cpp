#include "widgets/UnitControls.h"

#include "units/ControlValue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

bool readText(QWidget* control, QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        text = combo->currentText();
    else
        return false;
    return true;
}

void writeText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentText(text);
}

} // namespace

void ConvertControlValue(TUniMes4* converter, int targetParam, int sourceParam, QString& unitName,
                         double& value, int precision, QWidget* unitControl, QWidget* valueControl,
                         QChar separator) {
    QString text;
    const bool hasValue = readText(valueControl, text);
    const QString before = text;
    QString unitText;
    const bool showsUnit =
        qobject_cast<QLabel*>(unitControl) || qobject_cast<QLineEdit*>(unitControl);
    if (!ConvertControlValue(converter, targetParam, sourceParam, unitName, value, precision,
                             hasValue ? &text : nullptr, showsUnit ? &unitText : nullptr,
                             separator))
        return;
    // Only a number is rewritten; an unchanged text is not set again, so no change is signalled.
    if (text != before)
        writeText(valueControl, text);
    if (showsUnit)
        writeText(unitControl, unitText);
}
