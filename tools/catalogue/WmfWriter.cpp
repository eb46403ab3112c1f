#include "WmfWriter.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace {

enum : uint16_t {
    MetaEof = 0x0000,
    MetaSetBkMode = 0x0102,
    MetaSetTextAlign = 0x012E,
    MetaSelectObject = 0x012D,
    MetaDeleteObject = 0x01F0,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
    MetaPolygon = 0x0324,
    MetaPolyline = 0x0325,
    MetaEllipse = 0x0418,
    MetaRectangle = 0x041B,
    MetaTextOut = 0x0521,
};

void putU16(QByteArray& out, uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}
void putU32(QByteArray& out, uint32_t v) {
    putU16(out, static_cast<uint16_t>(v & 0xFFFF));
    putU16(out, static_cast<uint16_t>(v >> 16));
}
int16_t lo(uint32_t v) {
    return static_cast<int16_t>(v & 0xFFFF);
}
int16_t hi(uint32_t v) {
    return static_cast<int16_t>(v >> 16);
}

} // namespace

WmfWriter::WmfWriter(QRect bounds, int unitsPerInch)
    : m_bounds(bounds), m_unitsPerInch(unitsPerInch) {
    // Parameters of these two records come y first.
    record(MetaSetWindowOrg,
           {static_cast<int16_t>(bounds.top()), static_cast<int16_t>(bounds.left())});
    record(MetaSetWindowExt,
           {static_cast<int16_t>(bounds.height()), static_cast<int16_t>(bounds.width())});
}

void WmfWriter::record(uint16_t function, const QList<int16_t>& words) {
    const uint32_t size = 3 + static_cast<uint32_t>(words.size());
    putU32(m_records, size);
    putU16(m_records, function);
    for (int16_t w : words)
        putU16(m_records, static_cast<uint16_t>(w));
    m_maxRecordWords = std::max(m_maxRecordWords, size);
}

int WmfWriter::allocateObject() {
    for (int i = 0; i < m_objects.size(); ++i)
        if (!m_objects[i]) {
            m_objects[i] = true;
            return i;
        }
    m_objects.append(true);
    m_maxObjects = std::max(m_maxObjects, static_cast<int>(m_objects.size()));
    return static_cast<int>(m_objects.size()) - 1;
}

int WmfWriter::createPen(int style, int width, uint32_t colorRef) {
    // LogPen: style, width as a point (x used, y ignored), COLORREF.
    record(MetaCreatePenIndirect, {static_cast<int16_t>(style), static_cast<int16_t>(width), 0,
                                   lo(colorRef), hi(colorRef)});
    return allocateObject();
}

int WmfWriter::createBrush(int style, uint32_t colorRef) {
    // LogBrush: style, COLORREF, hatch.
    record(MetaCreateBrushIndirect, {static_cast<int16_t>(style), lo(colorRef), hi(colorRef), 0});
    return allocateObject();
}

int WmfWriter::createFont(int height, int weight, const QString& face) {
    QList<int16_t> words = {static_cast<int16_t>(-height), 0, 0, 0, static_cast<int16_t>(weight)};
    // Italic, underline, strike-out, charset (ANSI) | out precision, clip precision,
    // quality, pitch and family (variable pitch, Swiss).
    words << 0 << 0 << 0 << static_cast<int16_t>(0x22 << 8);
    QByteArray name = Cp1252::encode(face).left(31);
    name.resize(32, '\0');
    for (int i = 0; i < 32; i += 2)
        words << static_cast<int16_t>(static_cast<uint8_t>(name[i]) |
                                      static_cast<uint8_t>(name[i + 1]) << 8);
    record(MetaCreateFontIndirect, words);
    return allocateObject();
}

void WmfWriter::selectObject(int index) {
    record(MetaSelectObject, {static_cast<int16_t>(index)});
}

void WmfWriter::deleteObject(int index) {
    record(MetaDeleteObject, {static_cast<int16_t>(index)});
    if (index >= 0 && index < m_objects.size())
        m_objects[index] = false;
}

void WmfWriter::setBackgroundTransparent() {
    record(MetaSetBkMode, {1});
}

void WmfWriter::setTextColor(uint32_t colorRef) {
    record(MetaSetTextColor, {lo(colorRef), hi(colorRef)});
}

void WmfWriter::setTextAlign(uint16_t align) {
    record(MetaSetTextAlign, {static_cast<int16_t>(align)});
}

void WmfWriter::polyline(const QList<QPoint>& points) {
    QList<int16_t> words = {static_cast<int16_t>(points.size())};
    for (const QPoint& p : points)
        words << static_cast<int16_t>(p.x()) << static_cast<int16_t>(p.y());
    record(MetaPolyline, words);
}

void WmfWriter::polygon(const QList<QPoint>& points) {
    QList<int16_t> words = {static_cast<int16_t>(points.size())};
    for (const QPoint& p : points)
        words << static_cast<int16_t>(p.x()) << static_cast<int16_t>(p.y());
    record(MetaPolygon, words);
}

void WmfWriter::rectangle(QRect r) {
    // Bottom, right, top, left; right and bottom are exclusive.
    record(MetaRectangle,
           {static_cast<int16_t>(r.bottom() + 1), static_cast<int16_t>(r.right() + 1),
            static_cast<int16_t>(r.top()), static_cast<int16_t>(r.left())});
}

void WmfWriter::ellipse(QRect r) {
    record(MetaEllipse, {static_cast<int16_t>(r.bottom() + 1), static_cast<int16_t>(r.right() + 1),
                         static_cast<int16_t>(r.top()), static_cast<int16_t>(r.left())});
}

void WmfWriter::textOut(QPoint at, const QString& text) {
    QByteArray bytes = Cp1252::encode(text);
    const auto length = static_cast<int16_t>(bytes.size());
    if (bytes.size() % 2)
        bytes.append('\0');
    QList<int16_t> words = {length};
    for (qsizetype i = 0; i < bytes.size(); i += 2)
        words << static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                      static_cast<uint8_t>(bytes[i + 1]) << 8);
    words << static_cast<int16_t>(at.y()) << static_cast<int16_t>(at.x());
    record(MetaTextOut, words);
}

QByteArray WmfWriter::finish() const {
    QByteArray body = m_records;
    putU32(body, 3);
    putU16(body, MetaEof);

    QByteArray out;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum (the XOR
    // of the ten words before it).
    putU32(out, 0x9AC6CDD7u);
    putU16(out, 0);
    putU16(out, static_cast<uint16_t>(m_bounds.left()));
    putU16(out, static_cast<uint16_t>(m_bounds.top()));
    putU16(out, static_cast<uint16_t>(m_bounds.right() + 1));
    putU16(out, static_cast<uint16_t>(m_bounds.bottom() + 1));
    putU16(out, static_cast<uint16_t>(m_unitsPerInch));
    putU32(out, 0);
    uint16_t checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= static_cast<uint16_t>(static_cast<uint8_t>(out[i]) |
                                          static_cast<uint8_t>(out[i + 1]) << 8);
    putU16(out, checksum);
    // Metafile header: on disk, 9 words long, version 3.0, size in words, objects, largest record.
    putU16(out, 1);
    putU16(out, 9);
    putU16(out, 0x0300);
    putU32(out, static_cast<uint32_t>(9 + body.size() / 2));
    putU16(out, static_cast<uint16_t>(m_maxObjects));
    putU32(out, m_maxRecordWords);
    putU16(out, 0);
    out.append(body);
    return out;
}
