#include "platform/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace NumberFormat {

QChar decimalSeparator() {
    // Asking the system locale is slow (it reads the environment); it does not change while the
    // program runs.
    static const QChar systemSeparator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.isEmpty() ? QChar(QLatin1Char('.')) : point.at(0);
    }();
    return systemSeparator;
}

QString formatGeneral(double value, int precision, QChar separator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    precision = std::clamp(precision, 1, 15);
    if (value == 0.0)
        return QStringLiteral("0");

    // The 17 significant digits that identify the double, then rounded to `precision` digits
    // half away from zero (a C library's round-half-even would turn 12345 into 1234). Result
    // tables format thousands of numbers: this works on plain characters.
    char buffer[40];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 16);
    char mantissa[17];
    mantissa[0] = buffer[0];
    std::memcpy(mantissa + 1, buffer + 2, 16); // skip the point
    int exponent = 0;                          // after "d.dddddddddddddddde"
    const char* expStart = buffer + 19;
    if (*expStart == '+')
        ++expStart;
    std::from_chars(expStart, res.ptr, exponent);
    char kept[16];
    std::memcpy(kept, mantissa, static_cast<size_t>(precision));
    if (mantissa[precision] >= '5') {
        int i = precision - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
        if (i < 0) { // 9.99… rounded up to 10.0…
            std::memmove(kept + 1, kept, static_cast<size_t>(precision - 1));
            kept[0] = '1';
            ++exponent;
        }
    }
    int significant = precision;
    while (significant > 1 && kept[significant - 1] == '0')
        --significant;

    // Always positional: digits beyond the precision are zeros, never an exponent.
    const char sep = static_cast<char>(separator.unicode() < 128 ? separator.unicode() : '.');
    std::string out;
    out.reserve(static_cast<size_t>(std::abs(exponent) + significant + 3));
    if (value < 0)
        out += '-';
    if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i)
            out += i < significant ? kept[i] : '0';
        if (significant > integerDigits) {
            out += sep;
            out.append(kept + integerDigits, static_cast<size_t>(significant - integerDigits));
        }
    } else {
        out += '0';
        out += sep;
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(kept, static_cast<size_t>(significant));
    }
    QString text = QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
    if (separator.unicode() >= 128)
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString formatFixed(double value, int decimals, QChar separator) {
    if (!std::isfinite(value))
        return formatGeneral(value, 15, separator);
    decimals = std::clamp(decimals, 0, 18);
    // Result tables write thousands of cells: plain characters where they give Qt's text. Both
    // round the exact value of the double; they differ on an exact tie only (to_chars rounds it
    // to even, Qt away from zero), which is a value with an odd multiple of 2^-(decimals+1).
    const double scaled = std::ldexp(std::fabs(value), decimals + 1);
    if (std::fabs(value) < 1e15 && !(scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1)) {
        char buffer[48];
        const auto res = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::fixed, decimals);
        const char* begin = buffer;
        const char* end = res.ptr;
        // no "-0.0"
        if (*begin == '-' &&
            std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; }))
            ++begin;
        QString text = QString::fromLatin1(begin, static_cast<qsizetype>(end - begin));
        if (separator != QLatin1Char('.'))
            text.replace(QLatin1Char('.'), separator);
        return text;
    }
    QString s = QString::number(value, 'f', decimals);
    if (s.toDouble() == 0.0)
        s = QString::number(0.0, 'f', decimals); // no "-0.0"
    s.replace(QLatin1Char('.'), separator);
    return s;
}

bool parse(const QString& text, double& value, bool acceptDot, QChar separator) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QChar sep = separator;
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
