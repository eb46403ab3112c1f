#include "pictures/WmfDocument.h"

#include "pictures/WmfRecords.h"
#include "platform/BinaryReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7u;
constexpr qsizetype PlaceableSize = 22;
constexpr qsizetype StandardHeaderWords = 9;

bool standardHeaderAt(const QByteArray& data, qsizetype offset) {
    BinaryReader r(data);
    const uint16_t type = r.u16(offset);
    const uint16_t headerWords = r.u16(offset + 2);
    return r.ok() && (type == 1 || type == 2) && headerWords == StandardHeaderWords;
}

// Logical units per inch of the fixed mapping modes; 0 for the modes whose scale the file sets.
int unitsPerInchOfMapMode(int mode) {
    switch (mode) {
    case 2: // MM_LOMETRIC, 0.1 mm
        return 254;
    case 3: // MM_HIMETRIC, 0.01 mm
        return 2540;
    case 4: // MM_LOENGLISH, 0.01 inch
        return 100;
    case 5: // MM_HIENGLISH, 0.001 inch
        return 1000;
    case 6: // MM_TWIPS
        return 1440;
    default:
        return 0;
    }
}

// Grows `box` by the points of records that draw, for files that never say their size.
void extendByDrawing(const WmfParams& p, uint16_t function, QRect& box) {
    auto add = [&box](int x, int y) { box = box.united(QRect(x, y, 1, 1)); };
    switch (function) {
    case WmfRecord::Polygon:
    case WmfRecord::Polyline: {
        const int n = std::clamp<int>(p.i16(0), 0, static_cast<int>((p.wordCount() - 1) / 2));
        for (int i = 0; i < n; ++i)
            add(p.i16(1 + 2 * i), p.i16(2 + 2 * i));
        break;
    }
    case WmfRecord::PolyPolygon: {
        const int polygons = std::clamp<int>(p.i16(0), 0, static_cast<int>(p.wordCount()));
        qsizetype total = 0;
        for (int i = 0; i < polygons; ++i)
            total += std::max<int>(0, p.i16(1 + i));
        const qsizetype first = 1 + polygons;
        total = std::min(total, (p.wordCount() - first) / 2);
        for (qsizetype i = 0; i < total; ++i)
            add(p.i16(first + 2 * i), p.i16(first + 2 * i + 1));
        break;
    }
    case WmfRecord::Rectangle:
    case WmfRecord::Ellipse:
        add(p.i16(3), p.i16(2));
        add(p.i16(1), p.i16(0));
        break;
    case WmfRecord::RoundRect:
        add(p.i16(5), p.i16(4));
        add(p.i16(3), p.i16(2));
        break;
    case WmfRecord::Arc:
    case WmfRecord::Pie:
    case WmfRecord::Chord:
        add(p.i16(7), p.i16(6));
        add(p.i16(5), p.i16(4));
        break;
    case WmfRecord::LineTo:
    case WmfRecord::MoveTo:
        add(p.i16(1), p.i16(0));
        break;
    default:
        break;
    }
}

} // namespace

bool WmfDocument::looksLikeMetafile(const QByteArray& data) {
    BinaryReader r(data);
    if (r.u32(0) == PlaceableKey)
        return true;
    return standardHeaderAt(data, 0);
}

WmfDocument WmfDocument::parse(const QByteArray& data) {
    WmfDocument doc;
    if (data.size() > MaxFileSize) {
        doc.m_error = QStringLiteral("metafile too large (%1 bytes)").arg(data.size());
        return doc;
    }
    doc.m_data = data;
    doc.m_valid = doc.readHeaders();
    if (!doc.m_valid)
        doc.m_records.clear();
    return doc;
}

bool WmfDocument::readHeaders() {
    BinaryReader r(m_data);
    qsizetype offset = 0;
    if (r.u32(0) == PlaceableKey) {
        // The checksum is not checked: writers get it wrong often and it protects nothing.
        m_placeable = true;
        const int left = r.i16(6), top = r.i16(8), right = r.i16(10), bottom = r.i16(12);
        const int inch = r.u16(14);
        if (!r.ok()) {
            m_error = QStringLiteral("metafile header is cut short");
            return false;
        }
        m_unitsPerInch = inch > 0 ? inch : 1440;
        m_frame = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                        QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
        if (left == right || top == bottom)
            m_frame = QRect();
        offset = PlaceableSize;
    }
    if (!standardHeaderAt(m_data, offset)) {
        m_error = QStringLiteral("not a Windows metafile");
        return false;
    }
    m_objectCount = r.u16(offset + 10);
    readRecords(offset + StandardHeaderWords * 2);
    if (m_frame.isEmpty())
        deriveFrame();
    if (m_frame.isEmpty()) {
        m_error = QStringLiteral("metafile has no size");
        return false;
    }
    return true;
}

void WmfDocument::readRecords(qsizetype offset) {
    BinaryReader r(m_data);
    const qsizetype end = m_data.size();
    while (true) {
        if (offset + 6 > end) {
            // No end record: the file was cut.
            m_damaged = true;
            return;
        }
        const uint32_t size = r.u32(offset);
        const uint16_t function = r.u16(offset + 4);
        if (function == WmfRecord::Eof)
            return;
        if (size < 3) {
            m_damaged = true;
            return;
        }
        const qsizetype available = (end - offset - 6) / 2;
        const qsizetype words = std::min<qsizetype>(size - 3, available);
        m_records.append({function, offset + 6, words});
        if (static_cast<qsizetype>(size - 3) > available) {
            m_damaged = true;
            return;
        }
        offset += static_cast<qsizetype>(size) * 2;
    }
}

void WmfDocument::deriveFrame() {
    // Without a placeable header the file's own window says its size; the unit follows the
    // mapping mode (pixels at 96 dpi for the modes without a physical unit).
    bool haveOrg = false, haveExt = false;
    QPoint org, ext;
    QRect drawn;
    int upi = 96;
    for (const WmfRecordRef& rec : m_records) {
        const WmfParams p = params(rec);
        switch (rec.function) {
        case WmfRecord::SetMapMode:
            if (const int u = unitsPerInchOfMapMode(p.i16(0)); u > 0 && !haveExt)
                upi = u;
            break;
        case WmfRecord::SetWindowOrg:
            if (!haveOrg) {
                org = QPoint(p.i16(1), p.i16(0));
                haveOrg = true;
            }
            break;
        case WmfRecord::SetWindowExt:
            if (!haveExt) {
                ext = QPoint(p.i16(1), p.i16(0));
                haveExt = ext.x() != 0 && ext.y() != 0;
            }
            break;
        default:
            extendByDrawing(p, rec.function, drawn);
            break;
        }
    }
    if (!m_placeable)
        m_unitsPerInch = upi;
    if (haveExt) {
        const QPoint far = org + ext;
        m_frame = QRect(QPoint(std::min(org.x(), far.x()), std::min(org.y(), far.y())),
                        QSize(std::abs(ext.x()), std::abs(ext.y())));
    } else if (drawn.width() > 1 && drawn.height() > 1) {
        m_frame = drawn;
    }
}

QSizeF WmfDocument::sizeMm() const {
    if (!m_valid)
        return {};
    return QSizeF(m_frame.width() * 25.4 / m_unitsPerInch,
                  m_frame.height() * 25.4 / m_unitsPerInch);
}

QSize WmfDocument::sizePixels(double dpi) const {
    if (!m_valid)
        return {};
    const double w = m_frame.width() * dpi / m_unitsPerInch;
    const double h = m_frame.height() * dpi / m_unitsPerInch;
    return QSize(std::max(1, static_cast<int>(std::lround(std::min(w, 1e6)))),
                 std::max(1, static_cast<int>(std::lround(std::min(h, 1e6)))));
}
