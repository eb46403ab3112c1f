#include "cli/CommandText.h"

QString optionValue(const QStringList& args, const QString& name) {
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

QString csvField(QString s) {
    if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')))
        s = QLatin1Char('"') + s.replace(QLatin1String("\""), QLatin1String("\"\"")) +
            QLatin1Char('"');
    return s;
}

MessageService::Answer ErrorOutput::show(Kind, const QString& text) {
    m_err << QString(text).replace(QStringLiteral("\n\r"), QStringLiteral(" ")).toStdString()
          << "\n";
    return Answer::Ok;
}
