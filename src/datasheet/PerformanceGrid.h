#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cmath>

// One point of the performance table: a condensing (condensing units: ambient) temperature of
// one evaporating temperature block. Numbers are in the user's units, as unrounded as the
// calculation gives them; NaN where the cell shows "-".
struct PerformancePoint {
    int Block = 0;  // evaporating temperature block, from 0
    int Column = 0; // grid column, from 1
    double T0 = NAN;
    double Tc = NAN;
    double Capacity = NAN;
    double EvaporatorCapacity = NAN;
    double PowerInput = NAN;
    double Current = NAN;
    double MassFlow = NAN;
    double COP = NAN;
    double CondensingTemperature = NAN; // condensing units: where the balance settles
    double DischargeTemperature = NAN;  // where the family has one (not shown in the grid)
    // Inside the rectangle of the product's limits and, where the envelope file exists, inside
    // its polygon. Condensing units are judged at the condensing temperature of the balance.
    bool WithinLimits = true;
    QStringList Cells; // the column's texts of the block, top to bottom
};

// The texts of the performance table: column 0 the row captions, every further column one
// condensing temperature, blocks of rows one per evaporating temperature, each followed by an
// empty row. The calculated points are kept with their numbers, in table order.
class PerformanceGrid {
public:
    int columnCount() const { return m_columns; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    void setColumnCount(int count);
    void setRowCount(int count);
    // Every cell emptied, `columns` columns and `rows` rows.
    void clear(int columns, int rows);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    QStringList row(int row) const { return m_rows.value(row); }
    // Every row, top to bottom.
    const QList<QStringList>& rows() const { return m_rows; }

    const QList<PerformancePoint>& points() const { return m_points; }
    void addPoint(PerformancePoint point) { m_points << std::move(point); }
    void clearPoints() {
        m_points.clear();
        m_outside.clear();
    }

    // Cells whose values lie outside the operating limits: drawn in grey italics.
    void markOutside(int column, int row) { m_outside.insert(key(column, row)); }
    bool isOutside(int column, int row) const { return m_outside.contains(key(column, row)); }
    bool anyOutside() const { return !m_outside.isEmpty(); }

private:
    static qint64 key(int column, int row) { return (qint64(row) << 32) | quint32(column); }

    QList<QStringList> m_rows; // [row][column]
    int m_columns = 0;
    QList<PerformancePoint> m_points;
    QSet<qint64> m_outside;
};
