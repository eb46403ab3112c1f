#include "platform/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QChar g_separatorOverride;

QString stripTrailingZeros(QString digits) {
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return digits;
}

} // namespace

namespace NumberFormat {

QChar decimalSeparator() {
    if (!g_separatorOverride.isNull())
        return g_separatorOverride;
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

void setDecimalSeparator(QChar separator) {
    g_separatorOverride = separator;
}

QString FormatGeneral(double value, int precision, int digits) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    precision = std::clamp(precision, 1, 15);
    digits = std::clamp(digits, 0, 4);
    if (value == 0.0)
        return QStringLiteral("0");

    // Round to `precision` significant digits, half away from zero on the 17 significant digits
    // that identify the double (a C library's round-half-even would turn 12345 into 1234).
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.16e", std::fabs(value));
    const QString text = QString::fromLatin1(buffer);
    const qsizetype ePos = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(ePos);
    mantissa.remove(QLatin1Char('.'));
    int exponent = text.mid(ePos + 1).toInt(); // value = d.ddd * 10^exponent
    QString kept = mantissa.left(precision);
    if (mantissa.size() > precision && mantissa[precision] >= QLatin1Char('5')) {
        int i = precision - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            kept.chop(1);
            ++exponent;
        }
    }
    const QString significant = stripTrailingZeros(kept);
    const double rounded = (QStringLiteral("0.") + kept).toDouble() * std::pow(10.0, exponent + 1);
    const QChar sep = decimalSeparator();
    QString out = value < 0 ? QStringLiteral("-") : QString();

    const int integerDigits = exponent + 1;
    if (integerDigits <= precision && rounded >= 0.00001) {
        if (exponent >= 0) {
            QString intPart = significant.left(integerDigits);
            intPart = intPart.leftJustified(integerDigits, QLatin1Char('0'));
            out += intPart;
            const QString frac = significant.mid(integerDigits);
            if (!frac.isEmpty())
                out += sep + frac;
        } else {
            out += QLatin1Char('0') + QString(sep) + QString(-exponent - 1, QLatin1Char('0')) +
                   significant;
        }
        return out;
    }
    out += significant.left(1);
    if (significant.size() > 1)
        out += sep + significant.mid(1);
    out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    out += QString::number(std::abs(exponent)).rightJustified(digits, QLatin1Char('0'));
    return out;
}

QString formatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return FormatGeneral(value, 15, 0);
    decimals = std::clamp(decimals, 0, 18);
    QString s = QString::number(value, 'f', decimals);
    if (s.toDouble() == 0.0)
        s = QString::number(0.0, 'f', decimals); // no "-0.0"
    s.replace(QLatin1Char('.'), decimalSeparator());
    return s;
}

bool parse(const QString& text, double& value, bool acceptDot) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QChar sep = decimalSeparator();
    QByteArray ascii;
    ascii.reserve(t.size());
    qsizetype i = 0;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        ascii.append(static_cast<char>(t[i++].unicode()));
    int mantissaDigits = 0;
    bool seenPoint = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            ascii.append(static_cast<char>(c.unicode()));
            ++mantissaDigits;
        } else if (!seenPoint && (c == sep || (acceptDot && c == QLatin1Char('.')))) {
            ascii.append('.');
            seenPoint = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ascii.append('e');
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ascii.append(static_cast<char>(t[i++].unicode()));
        int expDigits = 0;
        for (; i < t.size() && t[i].unicode() < 128 && t[i].isDigit(); ++i, ++expDigits)
            ascii.append(static_cast<char>(t[i].unicode()));
        if (expDigits == 0)
            return false;
    }
    if (i != t.size())
        return false;
    char* end = nullptr;
    const double parsed = std::strtod(ascii.constData(), &end);
    if (end != ascii.constData() + ascii.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool parseInt(const QString& text, int& value) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return false;
    for (const QChar c : t) {
        if (c.unicode() >= 128 || !(base == 16 ? std::isxdigit(c.unicode()) : c.isDigit()))
            return false;
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong signedValue = negative ? -v : v;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

} // namespace NumberFormat
