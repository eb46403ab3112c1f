#include "cli/CommandOptions.h"

#include <QRegularExpression>

#include <algorithm>

bool TakeOptions(QStringList& args, const QList<CommandOption>& table, GivenOptions& given,
                 QString& error) {
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto option = std::find_if(table.begin(), table.end(),
                                         [&a](const CommandOption& o) { return o.name == a; });
        if (option == table.end()) {
            rest << a;
            continue;
        }
        if (!option->takesValue) {
            given.set(a, QString());
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + QStringLiteral(" needs ") + option->valueHint;
            return false;
        }
        const QString value = args[++i];
        if (option->check && !option->check(value, error))
            return false;
        given.set(a, value);
    }
    args = rest;
    return true;
}

bool NoArgumentsLeft(const QStringList& args, QString& error) {
    if (args.isEmpty())
        return true;
    error = QStringLiteral("unknown argument ") + args.constFirst();
    return false;
}

bool ParseLanguageOption(const QString& value, Language& language, QString& error) {
    const qsizetype index = QStringList{"de", "en", "fr"}.indexOf(value.toLower());
    if (index < 0) {
        error = QStringLiteral("--language must be de, en or fr");
        return false;
    }
    language = Language(static_cast<int>(index) + 1);
    return true;
}

bool ParseUnitsOption(const QString& value, bool& imperial, QString& error) {
    const QString set = value.toLower();
    if (set != QLatin1String("si") && set != QLatin1String("imperial")) {
        error = QStringLiteral("--units must be si or imperial");
        return false;
    }
    imperial = set == QLatin1String("imperial");
    return true;
}

bool ParseDateOption(const QString& value, QDate& date, QString& error) {
    static const QRegularExpression iso(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    date = iso.match(value).hasMatch() ? QDate::fromString(value, Qt::ISODate) : QDate();
    if (!date.isValid()) {
        error = QStringLiteral("--date needs a date written YYYY-MM-DD");
        return false;
    }
    return true;
}

bool ParseCustomerOption(const QString& value, int& customer, QString& error) {
    if (!ParsePlainWholeNumber(value, customer) || customer < 1) {
        error = QStringLiteral("--customer needs the number of a register entry, counted from 1");
        return false;
    }
    return true;
}

bool ParsePlainDecimal(const QString& text, double& value) {
    static const QRegularExpression plain(
        QStringLiteral("^[+-]?([0-9]{1,15}(\\.[0-9]{0,15})?|\\.[0-9]{1,15})$"));
    if (!plain.match(text).hasMatch())
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok); // the C locale: "." is the point
    if (!ok)
        return false;
    value = v;
    return true;
}

bool ParsePlainWholeNumber(const QString& text, int& value) {
    static const QRegularExpression plain(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!plain.match(text).hasMatch())
        return false;
    value = text.toInt();
    return true;
}

OptionCheck DecimalNumber(const char* name, double min, double max, bool above) {
    const QString option = QLatin1String(name);
    return [option, min, max, above](const QString& value, QString& error) {
        double v = 0;
        if (!ParsePlainDecimal(value, v)) {
            error = option + QStringLiteral(" needs a number written with digits and \".\" (\"") +
                    value + QStringLiteral("\" is none)");
            return false;
        }
        if ((above ? v > min : v >= min) && v <= max)
            return true;
        error = option + (above ? QStringLiteral(" must be above ") + QString::number(min)
                                : QStringLiteral(" must be from ") + QString::number(min) +
                                      QStringLiteral(" to ") + QString::number(max));
        return false;
    };
}

OptionCheck WholeNumber(const char* name, int min, int max) {
    const QString option = QLatin1String(name);
    return [option, min, max](const QString& value, QString& error) {
        int v = 0;
        if (ParsePlainWholeNumber(value, v) && v >= min && v <= max)
            return true;
        error = option + QStringLiteral(" needs a whole number from ") + QString::number(min) +
                QStringLiteral(" to ") + QString::number(max);
        return false;
    };
}

QString ProgramFolderOption(const QString& value, const QString& programFolder) {
    QString folder = value.isEmpty() ? programFolder : value;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
