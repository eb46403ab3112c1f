#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

// Writes a placeable Windows metafile: the 22-byte placeable header, the metafile header and
// 16-bit GDI records. Logical units are `unitsPerInch` per inch; coordinates are 16-bit.
class WmfWriter {
public:
    WmfWriter(QRect bounds, int unitsPerInch);

    // GDI objects get the lowest free slot of the object table, as a player assigns them.
    int createPen(int style, int width, uint32_t colorRef);
    int createBrush(int style, uint32_t colorRef);
    int createFont(int height, int weight, const QString& face);
    void selectObject(int index);
    void deleteObject(int index);

    void setBackgroundTransparent();
    void setTextColor(uint32_t colorRef);
    void setTextAlign(uint16_t align);
    void polyline(const QList<QPoint>& points);
    void polygon(const QList<QPoint>& points);
    void rectangle(QRect r);
    void ellipse(QRect r);
    void textOut(QPoint at, const QString& text);

    // The whole file, header sizes filled in and the end record appended.
    QByteArray finish() const;

    static constexpr uint32_t rgb(int r, int g, int b) {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
               static_cast<uint32_t>(b) << 16;
    }
    enum : uint16_t { PenSolid = 0, PenDash = 1, BrushSolid = 0, BrushNull = 1 };
    enum : uint16_t { AlignLeft = 0, AlignCenter = 6, AlignBaseline = 24 };

private:
    void record(uint16_t function, const QList<int16_t>& words);
    int allocateObject();

    QRect m_bounds;
    int m_unitsPerInch;
    QByteArray m_records;
    QList<bool> m_objects; // slot in use
    int m_maxObjects = 0;
    uint32_t m_maxRecordWords = 3;
};
