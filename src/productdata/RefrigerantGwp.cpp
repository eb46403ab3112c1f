#include "productdata/RefrigerantGwp.h"

#include "platform/BoundedRead.h"
#include "refprops/FluidLibrary.h"

#include <cmath>

namespace {

// The file is a few dozen lines; anything much larger is not one.
constexpr qint64 kMaxGwpFileBytes = 64 * 1024;
// Above every known substance (SF6 is 22800); a larger number is a typing error.
constexpr double kMaxGwp = 100000;

QString lineProblem(int line, const QString& what) {
    return QStringLiteral("%1 line %2: %3").arg(QLatin1String(kGwpFileName)).arg(line).arg(what);
}

bool parseNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

QString fileName(const QString& name) {
    return QLatin1String(kGwpFileName) + QStringLiteral(": ") + name;
}

} // namespace

GwpTable ParseGwpTable(const QByteArray& text) {
    GwpTable table;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        const int number = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = line.left(eq).trimmed();
        if (eq < 0 || name.isEmpty() || name.contains(QLatin1Char(' '))) {
            table.Problems << lineProblem(number, QStringLiteral("not of the form NAME = VALUE"));
            continue;
        }
        const QString key = name.toUpper();
        if (table.Values.contains(key) || table.Compositions.contains(key)) {
            table.Problems << lineProblem(number, name + QStringLiteral(" is listed twice"));
            continue;
        }
        const QString rest = line.mid(eq + 1).trimmed();
        double value = 0;
        if (parseNumber(rest, value)) {
            if (value < 0 || value > kMaxGwp)
                table.Problems << lineProblem(number, QStringLiteral("GWP out of range"));
            else
                table.Values.insert(key, value);
            continue;
        }
        QList<QPair<QString, double>> parts;
        double sum = 0;
        QString problem;
        for (const QString& part : rest.split(QLatin1Char(','))) {
            const QStringList fields = part.simplified().split(QLatin1Char(' '));
            double w = 0;
            if (fields.size() != 2 || !parseNumber(fields[1], w) || w <= 0 || w > 1) {
                problem = QStringLiteral("neither a GWP nor a list of COMPONENT FRACTION");
                break;
            }
            parts.append({fields[0], w});
            sum += w;
        }
        if (problem.isEmpty() && std::abs(sum - 1.0) > 1e-6)
            problem = QStringLiteral("the mass fractions of %1 do not add up to 1").arg(name);
        if (!problem.isEmpty())
            table.Problems << lineProblem(number, problem);
        else
            table.Compositions.insert(key, parts);
    }
    return table;
}

GwpTable ReadGwpTable(const QString& programFolder) {
    const BoundedRead::Content content =
        BoundedRead::readAll(programFolder + QLatin1String(kGwpFileName), kMaxGwpFileBytes);
    if (!content.ok) {
        GwpTable table;
        table.Problems << fileName(content.reason);
        return table;
    }
    return ParseGwpTable(content.bytes);
}

GwpResult RefrigerantGwp(const GwpTable& table, const kv::refprops::FluidLibrary& fluids,
                         const QString& refrigerant) {
    const std::string known = fluids.nameOf(refrigerant.toStdString());
    const QString name = known.empty() ? refrigerant : QString::fromStdString(known);
    QList<QPair<QString, double>> parts;
    for (const auto& [component, w] : fluids.massFractions(name.toStdString()))
        parts.append({QString::fromStdString(component), w});
    if (parts.isEmpty())
        parts = table.Compositions.value(name.toUpper());
    if (parts.isEmpty()) {
        const auto it = table.Values.constFind(name.toUpper());
        if (it == table.Values.constEnd())
            return {NAN, fileName(QStringLiteral("no GWP of %1").arg(name))};
        return {it.value(), {}};
    }
    double sum = 0;
    for (const auto& [component, w] : parts) {
        const auto it = table.Values.constFind(component.toUpper());
        if (it == table.Values.constEnd())
            return {
                NAN,
                fileName(QStringLiteral("no GWP of %1, a component of %2").arg(component, name))};
        sum += w * it.value();
    }
    return {sum, {}};
}
