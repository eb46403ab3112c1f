#pragma once

#include "texts/Language.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The options of the subcommands, declared as tables: each option's name, whether a value
// follows it, and the check of that value. Every subcommand reads its arguments through these.

// Checks an option's value; false with the reason in `error`.
using OptionCheck = std::function<bool(const QString& value, QString& error)>;

struct CommandOption {
    CommandOption(const char* name, bool takesValue = true, OptionCheck check = {},
                  QString valueHint = QStringLiteral("a value"))
        : name(QLatin1String(name)), takesValue(takesValue), check(std::move(check)),
          valueHint(std::move(valueHint)) {}

    QString name;
    bool takesValue;
    OptionCheck check; // none: any value
    QString valueHint; // "--x needs <hint>" when the value is missing
};

// The options taken from the arguments: values by name (the last one given counts) and flags.
class GivenOptions {
public:
    bool has(const QString& name) const { return m_values.contains(name); }
    QString value(const QString& name) const { return m_values.value(name); }
    void set(const QString& name, const QString& value) { m_values[name] = value; }

private:
    QMap<QString, QString> m_values; // a flag holds an empty value
};

// Takes the options of `table` out of `args` into `given`, leaving the other arguments in their
// order. False, with the reason in `error` (exit code 2), when a value is missing or refused.
bool TakeOptions(QStringList& args, const QList<CommandOption>& table, GivenOptions& given,
                 QString& error);

// False ("unknown argument ...") when arguments are left that no table took.
bool NoArgumentsLeft(const QStringList& args, QString& error);

// The one reading of each kind of value the subcommands share. Each is false, with the reason
// in `error`, for a value it refuses.
bool ParseLanguageOption(const QString& value, Language& language, QString& error); // de|en|fr
bool ParseUnitsOption(const QString& value, bool& imperial, QString& error);        // si|imperial
bool ParseDateOption(const QString& value, QDate& date, QString& error);            // YYYY-MM-DD
// --customer: the number of a customer register entry, counted from 1.
bool ParseCustomerOption(const QString& value, int& customer, QString& error);

// A check for the option table made of one of the readers above.
template <typename T> OptionCheck CheckWith(bool (*parse)(const QString&, T&, QString&)) {
    return [parse](const QString& value, QString& error) {
        T result{};
        return parse(value, result, error);
    };
}

// A plain decimal number: an optional sign, digits and at most one decimal point, nothing
// else (no blanks, exponent, hexadecimal form, comma, NaN or infinity). False for anything else.
bool ParsePlainDecimal(const QString& text, double& value);
// A plain decimal whole number within int's range.
bool ParsePlainWholeNumber(const QString& text, int& value);

// Checks for the option tables: `name` takes a plain decimal number within min..max (with
// `above`, greater than min), or a plain whole number within min..max.
OptionCheck DecimalNumber(const char* name, double min = -1e9, double max = 1e9,
                          bool above = false);
OptionCheck WholeNumber(const char* name, int min, int max);

// The program folder of the --folder value (the command's own folder when empty), with "/".
QString ProgramFolderOption(const QString& value, const QString& programFolder);
