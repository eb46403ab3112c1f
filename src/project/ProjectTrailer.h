#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a project keeps beyond its 4352-byte record, written right after it: the tag "KVPX", a
// version (16 bits), the length of what follows (32 bits), then named values, each a name (a
// length byte and ASCII characters) and a text (a 16-bit length and UTF-8 characters). Readers
// that take the record alone never see it; a file without it has every value absent.
struct ProjectTrailer {
    static constexpr char Tag[4] = {'K', 'V', 'P', 'X'};
    static constexpr quint16 Version = 1;
    static constexpr int HeaderSize = 10;
    // No trailer of ours comes near it; a longer length is taken as damage.
    static constexpr quint32 MaxPayload = 4096;

    std::optional<int> CoolingMedium;       // condensing units: 0 air, 1 water
    std::optional<bool> Economiser;         // screw compressors
    std::optional<double> RequiredCapacity; // kW, as typed (the record keeps the model's)
    std::optional<int> SelectionMode;       // 0 by required capacity, 1 by model
    QString WrittenBy;                      // program and version that wrote the file

    bool isEmpty() const {
        return !CoolingMedium && !Economiser && !RequiredCapacity && !SelectionMode &&
               WrittenBy.isEmpty();
    }

    QByteArray toBytes() const;

    // The payload length a header announces; nothing when `header` (HeaderSize bytes) is no
    // header of a version this program reads, or announces more than MaxPayload.
    static std::optional<quint32> payloadLength(const QByteArray& header);
    // Reads the named values of a payload. Unknown names are skipped and values that do not
    // read as their kind stay absent; nothing when an entry runs past the payload's end.
    static std::optional<ProjectTrailer> fromPayload(const QByteArray& payload);

    friend bool operator==(const ProjectTrailer&, const ProjectTrailer&) = default;
};
