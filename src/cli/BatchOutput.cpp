#include "cli/BatchOutput.h"

#include "cli/CommandText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QJsonValue number(double v) {
    return std::isnan(v) ? QJsonValue() : QJsonValue(v);
}

} // namespace

QString BatchStatusWord(int status) {
    return status == 0   ? QStringLiteral("selected")
           : status == 2 ? QStringLiteral("refused")
                         : QStringLiteral("failed");
}

QStringList BatchResultKeys(const QList<BatchOutcome>& outcomes) {
    QStringList keys;
    for (const BatchOutcome& o : outcomes)
        for (const QString& key : o.Keys)
            if (!keys.contains(key))
                keys << key;
    return keys;
}

QByteArray BatchResultsCsv(const BatchPoints& points, const QList<BatchOutcome>& outcomes) {
    const QStringList keys = BatchResultKeys(outcomes);
    // The result rows apart from the inputs of the same name (capacity, frequency).
    QStringList resultColumns;
    for (const QString& key : keys)
        resultColumns << QStringLiteral("result_") + key;
    QStringList header{QStringLiteral("line")};
    header << points.Columns;
    header << QStringLiteral("status") << QStringLiteral("selected") << QStringLiteral("deviation")
           << resultColumns << QStringLiteral("messages");
    QByteArray out = header.join(QLatin1Char(',')).toUtf8() + "\r\n";
    for (qsizetype i = 0; i < points.Points.size() && i < outcomes.size(); ++i) {
        const BatchPoint& p = points.Points[i];
        const BatchOutcome& o = outcomes[i];
        QStringList fields{QString::number(p.Line)};
        for (const QString& v : p.Values)
            fields << csvField(v);
        fields << BatchStatusWord(o.Status) << csvField(o.Model)
               << csvField(o.ShowDeviation ? o.DeviationText : QString());
        for (const QString& key : keys) {
            const qsizetype row = o.Keys.indexOf(key);
            fields << csvField(row < 0 ? QString() : o.Cells[row]);
        }
        fields << csvField(o.Messages.join(QLatin1Char('\n')));
        out += fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    return out;
}

QByteArray BatchResultsJson(const BatchPoints& points, const QList<BatchOutcome>& outcomes) {
    QJsonArray rows;
    for (qsizetype i = 0; i < points.Points.size() && i < outcomes.size(); ++i) {
        const BatchPoint& p = points.Points[i];
        const BatchOutcome& o = outcomes[i];
        QJsonObject row;
        row["line"] = p.Line;
        QJsonObject inputs;
        for (qsizetype c = 0; c < points.Columns.size(); ++c)
            inputs[points.Columns[c]] = p.Values.value(c);
        row["inputs"] = inputs;
        row["status"] = BatchStatusWord(o.Status);
        row["selected"] = o.Model.isEmpty() ? QJsonValue() : QJsonValue(o.Model);
        row["deviation"] = o.ShowDeviation ? number(o.Deviation) : QJsonValue();
        QJsonObject values;
        QJsonObject cells;
        for (qsizetype r = 0; r < o.Keys.size(); ++r) {
            values[o.Keys[r]] = number(o.Values[r]);
            cells[o.Keys[r]] = o.Cells[r];
        }
        row["values"] = values;
        row["cells"] = cells;
        row["messages"] = QJsonArray::fromStringList(o.Messages);
        rows.append(row);
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Indented);
}
