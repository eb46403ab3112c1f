#pragma once

#include <QChar>
#include <QString>

#include <cmath>

namespace kvtest {

// The number a window cell or a document shows, written with `separator` as its decimal
// separator (',' or '.'). NaN for any other text, also for a number written with the other
// separator, so a wrong separator fails the comparison it feeds.
inline double shownNumber(const QString& text, QChar separator) {
    QString t = text.trimmed();
    const QChar other = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    if (t.isEmpty() || t.contains(other))
        return NAN;
    t.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok && std::isfinite(value) ? value : NAN;
}

} // namespace kvtest
