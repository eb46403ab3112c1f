#include "app/TValueEdit.h"

#include "platform/MessageService.h"
#include "platform/NumberFormat.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include <cmath>

TValueEdit::TValueEdit(MessageService& messages, QChar separator, QWidget* parent)
    : QLineEdit(parent), m_messages(&messages), m_separator(separator) {}

void TValueEdit::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

bool TValueEdit::value(double& result) {
    if (text().trimmed().isEmpty())
        setText(QStringLiteral("0"));
    double parsed = 0.0;
    QString problem;
    if (!NumberFormat::parse(text(), parsed, true, m_separator) || !std::isfinite(parsed))
        problem = QStringLiteral("Nicht als Zahl interpretierbar.");
    else if (m_checkRange && parsed < m_minimum)
        problem = QStringLiteral("Zahl ist zu klein.");
    else if (m_checkRange && parsed > m_maximum)
        problem = QStringLiteral("Zahl ist zu groß.");
    if (!problem.isEmpty()) {
        m_messages->error(problem);
        setFocus();
        return false;
    }
    result = parsed;
    return true;
}

QString TValueEdit::formatValue(const QString& format, double value, QChar separator) {
    // Only one conversion of a double is allowed: the format comes from our own code, but a
    // stray "%s" must never reach printf.
    static const QRegularExpression valid(
        QStringLiteral("^[^%]*%[-+ #0]*\\d*(\\.\\d+)?[eEfgG][^%]*$"));
    const QString safe = valid.match(format).hasMatch() ? format : QStringLiteral("%g");
    QString text = QString::asprintf(safe.toLatin1().constData(), value);
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

void TValueEdit::setValue(double value) {
    setText(formatValue(m_format, value, m_separator));
}

void TValueEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Up && event->modifiers() == Qt::NoModifier) {
        focusPreviousChild();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
