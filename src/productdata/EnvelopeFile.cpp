/*
 * Reads and writes operating envelopes as plain text, one polygon corner of t0 and tc per line.
 * Reading starts from a picture's name, derives the envelope's file name from it, finds and loads
 * the file within a size limit and parses it. The first violation ends the parse with a reason, so
 * a result holds either a complete envelope or an error. Writing produces the same format.
 */
#include "productdata/EnvelopeFile.h"

#include "platform/BoundedRead.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace EnvelopeFile {

namespace {

constexpr double AbsoluteZero = -273.15;
constexpr double HighestTemperature = 1000; // far above any refrigerant's critical point

Result refused(const QString& reason) {
    Result r;
    r.Error = reason;
    return r;
}

// A plain decimal number: optional sign, digits with at most one decimal point, no exponent,
// no thousands separators, no decimal comma.
bool readNumber(const QString& field, double& value) {
    // "5.", ".5" and "+3" pass; "1e3", "1,5" and "." do not.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!plain.match(field).hasMatch())
        return false;
    bool ok = false;
    value = field.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Twice the signed area of the polygon.
double doubleArea(const std::vector<EnvelopePoint>& c) {
    // Shoelace formula; j starts at the last corner, so the closing edge is included. The unit
    // square gives 2 or -2 depending on its direction, hence the absolute value in parse().
    double sum = 0;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        sum += c[j].t0 * c[i].tc - c[i].t0 * c[j].tc;
    return sum;
}

} // namespace

Result parse(const QByteArray& bytes) {
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(bytes);
    if (decode.hasError())
        return refused(QStringLiteral("not UTF-8 text"));
    // A byte order mark still present would stick to the first field, and readNumber would refuse
    // it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<EnvelopePoint> corners;
    const QStringList lines = text.split(QLatin1Char('\n'));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r]+"));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        // Blank and comment-only lines are skipped but still counted by n, so the line numbers in
        // messages match the file.
        if (fields.isEmpty())
            continue;
        const QString where = QStringLiteral("line %1: ").arg(n + 1);
        if (fields.size() != 2)
            return refused(where +
                           QStringLiteral("%1 values, expected \"t0 tc\"").arg(fields.size()));
        EnvelopePoint p;
        if (!readNumber(fields[0], p.t0) || !readNumber(fields[1], p.tc))
            return refused(where + QStringLiteral("not a number with a decimal point"));
        if (p.t0 < AbsoluteZero || p.tc < AbsoluteZero || p.t0 > HighestTemperature ||
            p.tc > HighestTemperature)
            return refused(where + QStringLiteral("temperature outside %1 to %2 °C")
                                       .arg(AbsoluteZero)
                                       .arg(HighestTemperature));
        // Tested before the corner is added: exactly MaxCorners are accepted and the next one is
        // refused.
        if (static_cast<int>(corners.size()) == MaxCorners)
            return refused(where + QStringLiteral("more than %1 corners").arg(MaxCorners));
        corners.push_back(p);
    }
    if (static_cast<int>(corners.size()) < MinCorners)
        return refused(
            QStringLiteral("%1 corners, at least %2 needed").arg(corners.size()).arg(MinCorners));
    // Catches corners that all lie on one line or coincide.
    if (std::abs(doubleArea(corners)) < 1e-9)
        return refused(QStringLiteral("the corners enclose no area"));
    Result r;
    r.Envelope = OperatingEnvelope(std::move(corners));
    return r;
}

QString nameFor(const QString& pictureName) {
    QString name = pictureName.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty())
        return {};
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last slash starts an extension: "a.b\pic.bmp" becomes "a.b/pic.env",
    // and "a.b/pic" becomes "a.b/pic.env" too.
    if (dot > slash)
        name.truncate(dot);
    return name + QStringLiteral(".env");
}

Result read(const QString& imageFolder, const QString& pictureName) {
    const QString name = nameFor(pictureName);
    const QString path = name.isEmpty() ? QString() : FileSystem::findInFolder(imageFolder, name);
    // No picture name or no matching file gives an empty result without an error, unlike a file
    // that exists but cannot be read or parsed.
    if (path.isEmpty())
        return {};
    const BoundedRead::Content content = BoundedRead::readAll(path, MaxFileSize);
    if (!content.ok)
        return refused(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), content.reason));
    Result r = parse(content.bytes);
    if (!r.Error.isEmpty())
        r.Error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), r.Error);
    return r;
}

QByteArray write(const OperatingEnvelope& envelope, const QString& title) {
    QString text = QStringLiteral("# Operating envelope %1\n# t0 [°C]  tc [°C], in order around "
                                  "the polygon\n")
                       .arg(title);
    // Two decimals and always a decimal point, whatever the locale, as readNumber demands. The
    // heading lines start with # and are skipped on reading.
    for (const EnvelopePoint& p : envelope.corners())
        text += QStringLiteral("%1 %2\n").arg(QString::number(p.t0, 'f', 2),
                                              QString::number(p.tc, 'f', 2));
    return text.toUtf8();
}

} // namespace EnvelopeFile
