#include "cli/CommandText.h"

#include "selection/SelectionRun.h"

#include <algorithm>

int RunSelection(SelectionRun& run, std::ostream& err) {
    const int status = run.run();
    for (const QStringList* lines : {&run.warnings(), &run.errors()})
        for (const QString& line : *lines)
            err << line.toStdString() << "\n";
    return status;
}

void WriteAlignedRows(const QList<QStringList>& rows, std::ostream& out) {
    QList<int> widths;
    for (const QStringList& row : rows)
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = std::max(widths[i], static_cast<int>(row[i].size()));
        }
    for (const QStringList& row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i)
            line += i == 0 ? row[i].leftJustified(widths[i])
                           : QStringLiteral("  ") + row[i].rightJustified(widths[i]);
        out << line.trimmed().toStdString() << "\n";
    }
}

QString csvField(QString s) {
    if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) ||
        s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')))
        s = QLatin1Char('"') + s.replace(QLatin1String("\""), QLatin1String("\"\"")) +
            QLatin1Char('"');
    return s;
}

MessageService::Answer ErrorOutput::show(Kind, const QString& text) {
    m_err << QString(text).replace(QStringLiteral("\n\r"), QStringLiteral(" ")).toStdString()
          << "\n";
    return Answer::Ok;
}
