#include "cli/CommandText.h"

#include "selection/SelectionRun.h"

int RunSelection(SelectionRun& run, std::ostream& err) {
    const int status = run.run();
    for (const QStringList* lines : {&run.warnings(), &run.errors()})
        for (const QString& line : *lines)
            err << line.toStdString() << "\n";
    return status;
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
