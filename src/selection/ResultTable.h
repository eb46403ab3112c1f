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

    // The model shown first and the marked model, kept as the window's grid keeps them: the first
    // column stays within 1..lastColumn() (1 when empty), the mark is -1 for none. A new model
    // list shows its first column, unmarked.
    int firstColumn() const { return m_firstColumn; }
    void setFirstColumn(int column);
    int markedColumn() const { return m_markedColumn; }
    void setMarkedColumn(int column) { m_markedColumn = column < -1 ? -1 : column; }

private:
    struct Column {
        QStringList texts;
        QList<double> values;
    };
    QStringList m_labels;
    QList<Column> m_columns;
    QChar m_separator = QLatin1Char('.');
    int m_firstColumn = 1;
    int m_markedColumn = -1;
};
