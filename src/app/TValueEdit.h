#pragma once

#include <QLineEdit>

class MessageService;

// A numeric field. Reading accepts the field's decimal separator and ".", and an empty field
// as 0; a text that is no number (or, when the checks are on, a number out of range) gives an
// error box, takes the focus back and reports failure. Writing formats printf-style with the
// field's format and decimal separator. Up and Down move to the previous and next
// control.
class TValueEdit : public QLineEdit {
    Q_OBJECT
public:
    TValueEdit(MessageService& messages, QChar separator, QWidget* parent = nullptr);

    bool value(double& result);
    void setValue(double value);

    const QString& format() const { return m_format; }
    void setFormat(const QString& format) { m_format = format; }
    // Range checks, off unless set.
    void setRange(double minimum, double maximum);
    void setRangeCheck(bool on) { m_checkRange = on; }

    // printf-style formatting of one double ("%g", "%.2f", "%.5g") with `separator`.
    static QString formatValue(const QString& format, double value, QChar separator);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MessageService* m_messages;
    QChar m_separator;
    QString m_format = QStringLiteral("%g");
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    bool m_checkRange = false;
};
