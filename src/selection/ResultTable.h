#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>

// The result table of a selection: column 0 holds the row labels, column k the model k of the
// loaded list. Every value cell keeps the text it shows and the unrounded number behind it (NaN
// where it shows "-").
class ResultTable {
public:
    void reset(const QStringList& rowLabels, const QStringList& modelNames);
    void clearValues();

    int rowCount() const { return static_cast<int>(m_labels.size()); }
    // Number of model columns (the last column's index).
    int lastColumn() const { return static_cast<int>(m_columns.size()); }
    QString label(int row) const { return m_labels.value(row); }
    const QStringList& labels() const { return m_labels; }
    void setLabels(const QStringList& labels) { m_labels = labels; }

    // Column 1..lastColumn(); row 0 is the model name.
    QString text(int column, int row) const;
    double value(int column, int row) const;
    void setCell(int column, int row, const QString& text, double value = NAN);

    // The number a cell shows, as the user reads it; false when it shows none.
    bool number(int column, int row, double& value) const;
    // The decimal separator of the cell texts.
    void setSeparator(QChar separator) { m_separator = separator; }

private:
    struct Column {
        QStringList texts;
        QList<double> values;
    };
    QStringList m_labels;
    QList<Column> m_columns;
    QChar m_separator = QLatin1Char('.');
};
