#pragma once

#include "pictures/WmfParams.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <cstdint>

// One record of a metafile: its function number and where its parameter words lie in the file.
struct WmfRecordRef {
    uint16_t function = 0;
    qsizetype offset = 0; // first parameter byte
    qsizetype words = 0;  // parameter words, never reaching past the end of the file
};

// A Windows metafile parsed once into its header and record list; playing it (WmfPlayer) reads
// the parameters from here. A file may start with the placeable header (bounding box and
// units per inch) or directly with the standard header.
class WmfDocument {
public:
    // Metafiles of product data are small; anything larger is not taken as a picture.
    static constexpr qsizetype MaxFileSize = 64 * 1024 * 1024;

    static WmfDocument parse(const QByteArray& data);
    // True when the bytes begin like a metafile (placeable key or a plausible standard header).
    static bool looksLikeMetafile(const QByteArray& data);

    // False when the headers are missing or unusable; error() says why.
    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    // The record list ends early or a record claims more bytes than the file holds: what was
    // read is still played.
    bool isDamaged() const { return m_damaged; }

    bool isPlaceable() const { return m_placeable; }
    // The picture's frame in logical units (bounding box of the placeable header, else the
    // first window the file sets, else the extent of its drawing coordinates).
    QRect frame() const { return m_frame; }
    int unitsPerInch() const { return m_unitsPerInch; }
    int objectCount() const { return m_objectCount; }

    QSizeF sizeMm() const;
    // Size in whole pixels at `dpi`, at least 1 × 1 for a valid document.
    QSize sizePixels(double dpi) const;

    const QList<WmfRecordRef>& records() const { return m_records; }
    WmfParams params(const WmfRecordRef& record) const {
        return WmfParams(m_data, record.offset, record.words);
    }

private:
    bool readHeaders();
    void readRecords(qsizetype offset);
    void deriveFrame();

    QByteArray m_data;
    QList<WmfRecordRef> m_records;
    QRect m_frame;
    int m_unitsPerInch = 1440;
    int m_objectCount = 0;
    bool m_valid = false;
    bool m_damaged = false;
    bool m_placeable = false;
    QString m_error;
};
