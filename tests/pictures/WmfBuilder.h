#pragma once

#include "pictures/WmfRecords.h"
#include "platform/BinaryWriter.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

namespace kvtest {

// Writes small metafiles record by record for the player's tests. Coordinates are whatever the
// test says; the placeable header states `bounds` at `unitsPerInch`.
class WmfBuilder {
public:
    explicit WmfBuilder(QRect bounds = QRect(0, 0, 1000, 1000), int unitsPerInch = 1000,
                        bool placeable = true)
        : m_bounds(bounds), m_unitsPerInch(unitsPerInch), m_placeable(placeable) {}

    static constexpr uint32_t rgb(int r, int g, int b) {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
               static_cast<uint32_t>(b) << 16;
    }

    WmfBuilder& record(uint16_t function, const QList<int>& words) {
        QByteArray params;
        for (int w : words)
            putU16(params, static_cast<uint16_t>(static_cast<int16_t>(w)));
        return raw(function, params);
    }
    // A record with parameter bytes as given (padded to whole words).
    WmfBuilder& raw(uint16_t function, QByteArray params) {
        if (params.size() % 2)
            params.append('\0');
        putU32(m_records, static_cast<uint32_t>(3 + params.size() / 2));
        putU16(m_records, function);
        m_records.append(params);
        return *this;
    }

    WmfBuilder& pen(int style, int width, uint32_t color) {
        return record(WmfRecord::CreatePenIndirect,
                      {style, width, 0, int(color & 0xFFFF), int(color >> 16)});
    }
    WmfBuilder& brush(int style, uint32_t color, int hatch = 0) {
        return record(WmfRecord::CreateBrushIndirect,
                      {style, int(color & 0xFFFF), int(color >> 16), hatch});
    }
    WmfBuilder& font(int height, int escapement = 0, int weight = 400,
                     const QByteArray& face = "DejaVu Sans", int charset = 0) {
        QByteArray p;
        for (int w : {height, 0, escapement, escapement, weight})
            putU16(p, static_cast<uint16_t>(static_cast<int16_t>(w)));
        p.append(char(0)).append(char(0)).append(char(0)).append(char(charset));
        p.append(char(0)).append(char(0)).append(char(0)).append(char(0x22));
        QByteArray name = face.left(31);
        name.resize(32, '\0');
        p.append(name);
        return raw(WmfRecord::CreateFontIndirect, p);
    }
    WmfBuilder& select(int index) { return record(WmfRecord::SelectObject, {index}); }
    WmfBuilder& remove(int index) { return record(WmfRecord::DeleteObject, {index}); }
    WmfBuilder& window(QPoint org, QPoint ext) {
        record(WmfRecord::SetWindowOrg, {org.y(), org.x()});
        return record(WmfRecord::SetWindowExt, {ext.y(), ext.x()});
    }
    WmfBuilder& rectangle(QRect r) {
        return record(WmfRecord::Rectangle, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
    }
    WmfBuilder& ellipse(QRect r) {
        return record(WmfRecord::Ellipse, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
    }
    WmfBuilder& points(uint16_t function, const QList<QPoint>& pts) {
        QList<int> w{int(pts.size())};
        for (QPoint p : pts)
            w << p.x() << p.y();
        return record(function, w);
    }
    WmfBuilder& textOut(QPoint at, const QByteArray& text) {
        QByteArray p;
        putU16(p, static_cast<uint16_t>(text.size()));
        p.append(text);
        if (p.size() % 2)
            p.append('\0');
        putU16(p, static_cast<uint16_t>(at.y()));
        putU16(p, static_cast<uint16_t>(at.x()));
        return raw(WmfRecord::TextOut, p);
    }
    WmfBuilder& extTextOut(QPoint at, const QByteArray& text, const QList<int>& dx = {},
                           int options = 0, QRect rect = QRect()) {
        QByteArray p;
        for (int w : {at.y(), at.x(), int(text.size()), options})
            putU16(p, static_cast<uint16_t>(w));
        if (options & 6)
            for (int w : {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1})
                putU16(p, static_cast<uint16_t>(w));
        p.append(text);
        if (p.size() % 2)
            p.append('\0');
        for (int d : dx)
            putU16(p, static_cast<uint16_t>(d));
        return raw(WmfRecord::ExtTextOut, p);
    }
    // STRETCHDIB of a whole bitmap into a destination rectangle.
    WmfBuilder& stretchDib(QRect destination, const QByteArray& dib, int width, int height,
                           uint32_t rop = 0x00CC0020) {
        QByteArray p;
        putU32(p, rop);
        for (int w : {0, height, width, 0, 0, destination.height(), destination.width(),
                      destination.top(), destination.left()})
            putU16(p, static_cast<uint16_t>(w));
        p.append(dib);
        return raw(WmfRecord::StretchDib, p);
    }

    QByteArray finish(bool endRecord = true) const {
        QByteArray body = m_records;
        if (endRecord) {
            putU32(body, 3);
            putU16(body, 0);
        }
        QByteArray out;
        if (m_placeable) {
            putU32(out, 0x9AC6CDD7u);
            putU16(out, 0);
            for (int v : {m_bounds.left(), m_bounds.top(), m_bounds.right() + 1,
                          m_bounds.bottom() + 1, m_unitsPerInch})
                putU16(out, static_cast<uint16_t>(v));
            putU32(out, 0);
            uint16_t checksum = 0;
            for (int i = 0; i < 20; i += 2)
                checksum ^= static_cast<uint16_t>(uint8_t(out[i]) | uint8_t(out[i + 1]) << 8);
            putU16(out, checksum);
        }
        putU16(out, 1);
        putU16(out, 9);
        putU16(out, 0x0300);
        putU32(out, static_cast<uint32_t>(9 + body.size() / 2));
        putU16(out, 0);
        putU32(out, 0);
        putU16(out, 0);
        out.append(body);
        return out;
    }

    static void putU16(QByteArray& out, uint16_t v) {
        const qsizetype at = out.size();
        out.resize(at + 2);
        BinaryWriter(out).u16(at, v);
    }
    static void putU32(QByteArray& out, uint32_t v) {
        const qsizetype at = out.size();
        out.resize(at + 4);
        BinaryWriter(out).u32(at, v);
    }

private:
    QRect m_bounds;
    int m_unitsPerInch;
    bool m_placeable;
    QByteArray m_records;
};

// A BITMAPINFOHEADER bitmap of `image` at 1, 4, 8, 24 or 32 bits per pixel (palette bitmaps
// take the image's first colours), bottom row first unless `topDown`.
QByteArray dibOf(const QImage& image, int bits, bool topDown = false);

// Renders a metafile onto a white image of `size` pixels.
QImage renderWmf(const QByteArray& wmf, QSize size = QSize(200, 200));

// Colour comparison with a tolerance per channel.
bool near(QRgb a, QRgb b, int tolerance = 40);

// The bounding box of pixels that are not (nearly) white.
QRect inkBox(const QImage& image, QRect within = QRect());

} // namespace kvtest
