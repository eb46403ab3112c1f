#include "project/ProjectTrailer.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

const char* const kCoolingMedium = "CoolingMedium";
const char* const kEconomiser = "Economiser";
const char* const kRequiredCapacity = "RequiredCapacity";
const char* const kSelectionMode = "SelectionMode";
const char* const kWrittenBy = "WrittenBy";

const char* const kMedia[] = {"air", "water"};

void append(QByteArray& out, const char* name, const QString& value) {
    const QByteArray text = value.toUtf8().left(0xffff);
    const qsizetype nameSize = static_cast<qsizetype>(std::strlen(name));
    out.append(static_cast<char>(nameSize));
    out.append(name, nameSize);
    char length[2];
    qToLittleEndian<quint16>(static_cast<quint16>(text.size()), length);
    out.append(length, 2);
    out.append(text);
}

std::optional<int> readIndex(const QString& text, int last) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 && value <= last ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QByteArray ProjectTrailer::toBytes() const {
    QByteArray payload;
    if (CoolingMedium && (*CoolingMedium == 0 || *CoolingMedium == 1))
        append(payload, kCoolingMedium, QString::fromLatin1(kMedia[*CoolingMedium]));
    if (Economiser)
        append(payload, kEconomiser, *Economiser ? QStringLiteral("1") : QStringLiteral("0"));
    if (RequiredCapacity && std::isfinite(*RequiredCapacity))
        append(payload, kRequiredCapacity, QString::number(*RequiredCapacity, 'g', 17));
    if (SelectionMode)
        append(payload, kSelectionMode, QString::number(*SelectionMode));
    if (!WrittenBy.isEmpty())
        append(payload, kWrittenBy, WrittenBy.left(255));
    QByteArray out(Tag, sizeof Tag);
    char header[6];
    qToLittleEndian<quint16>(Version, header);
    qToLittleEndian<quint32>(static_cast<quint32>(payload.size()), header + 2);
    out.append(header, sizeof header);
    return out + payload;
}

std::optional<quint32> ProjectTrailer::payloadLength(const QByteArray& header) {
    if (header.size() < HeaderSize || std::memcmp(header.constData(), Tag, sizeof Tag) != 0)
        return std::nullopt;
    // Later versions may frame their values otherwise: they are not guessed at.
    if (qFromLittleEndian<quint16>(header.constData() + 4) != Version)
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(header.constData() + 6);
    return length <= MaxPayload ? std::optional<quint32>(length) : std::nullopt;
}

std::optional<ProjectTrailer> ProjectTrailer::fromPayload(const QByteArray& payload) {
    ProjectTrailer t;
    qsizetype at = 0;
    const qsizetype end = payload.size();
    while (at < end) {
        const qsizetype nameSize = static_cast<unsigned char>(payload[at]);
        if (end - at < 1 + nameSize + 2)
            return std::nullopt;
        const QByteArray name = payload.mid(at + 1, nameSize);
        at += 1 + nameSize;
        const qsizetype valueSize = qFromLittleEndian<quint16>(payload.constData() + at);
        at += 2;
        if (end - at < valueSize)
            return std::nullopt;
        const QString value = QString::fromUtf8(payload.constData() + at, valueSize);
        at += valueSize;

        if (name == kCoolingMedium) {
            if (value == QLatin1String(kMedia[0]))
                t.CoolingMedium = 0;
            else if (value == QLatin1String(kMedia[1]))
                t.CoolingMedium = 1;
        } else if (name == kEconomiser) {
            if (const auto flag = readIndex(value, 1))
                t.Economiser = *flag == 1;
        } else if (name == kRequiredCapacity) {
            bool ok = false;
            const double capacity = value.toDouble(&ok);
            if (ok && std::isfinite(capacity))
                t.RequiredCapacity = capacity;
        } else if (name == kSelectionMode) {
            t.SelectionMode = readIndex(value, 1);
        } else if (name == kWrittenBy) {
            t.WrittenBy = value.left(255);
        }
    }
    return t;
}
