#include "cli/TableCommand.h"

#include "cli/CommandText.h"
#include "cli/ModelDataSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <string>

namespace {

const char* const kTableUsage =
    "usage: kryonvel-cli table [--folder DIR] [--language de|en|fr] [--units si|imperial]\n"
    "    --family tc|sc|cu --refrigerant R134a --supply N --model NAME\n"
    "    (--suction-temp X | --superheat X) --useful-superheat X\n"
    "    (--liquid-temp X | --subcooling X) [--frequency X] [--t0 X --tc X]\n"
    "    [--medium air|water] [--economiser] [--format table|csv|json]\n";

QJsonValue number(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

QJsonObject json(const ModelDataSheet& sheet) {
    const PerformancePage& page = *sheet.page;
    const bool unit = page.request().traits().IsUnit;
    QJsonObject root;
    root[QStringLiteral("model")] = page.request().ProductName;
    QStringList messages;
    if (!page.view().Error.isEmpty())
        messages << page.view().Error;
    root[QStringLiteral("messages")] = QJsonArray::fromStringList(messages);
    QJsonArray points;
    for (const PerformancePoint& p : page.grid().points()) {
        QJsonObject o;
        o[QStringLiteral("t0")] = number(p.T0);
        o[QStringLiteral("tc")] = number(p.Tc);
        o[QStringLiteral("capacity")] = number(p.Capacity);
        o[QStringLiteral("evaporator_capacity")] = number(p.EvaporatorCapacity);
        o[QStringLiteral("power_input")] = number(p.PowerInput);
        o[QStringLiteral("current")] = number(p.Current);
        o[QStringLiteral("mass_flow")] = number(p.MassFlow);
        o[QStringLiteral("cop")] = number(p.COP);
        if (unit)
            o[QStringLiteral("condensing_temperature")] = number(p.CondensingTemperature);
        if (page.request().traits().HasDischargeTemperature)
            o[QStringLiteral("discharge_temperature")] = number(p.DischargeTemperature);
        o[QStringLiteral("within_limits")] = p.WithinLimits;
        o[QStringLiteral("cells")] = QJsonArray::fromStringList(p.Cells);
        points.append(o);
    }
    root[QStringLiteral("points")] = points;
    return root;
}

void printGrid(const PerformanceGrid& grid, std::ostream& out) {
    QList<QStringList> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row << grid.cell(c, r);
        rows << row;
    }
    WriteAlignedRows(rows, out);
}

} // namespace

int runTableCommand(const QStringList& given, CliContext& ctx) {
    const std::string usage = std::string(kTableUsage) + kTableOptionsUsage;
    if (given.contains(QLatin1String("--help"))) {
        ctx.out << usage;
        return 0;
    }
    QStringList args = given;
    TableOptions table;
    QString error;
    if (!TakeTableOptions(args, table, error)) {
        ctx.err << error.toStdString() << "\n" << usage;
        return 2;
    }
    ModelDataSheet sheet;
    if (const int code = PrepareCommandDataSheet(args, table, ctx, usage, sheet); code != 0)
        return code;
    for (const QString& note : sheet.notes)
        ctx.err << note.toStdString() << "\n";
    const PerformancePage& page = *sheet.page;
    if (sheet.format == QLatin1String("json")) {
        ctx.out << QJsonDocument(json(sheet)).toJson(QJsonDocument::Indented).toStdString();
    } else if (sheet.format == QLatin1String("csv")) {
        const PerformanceGrid& grid = page.grid();
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList fields;
            for (const QString& cell : grid.row(r))
                fields << csvField(cell);
            ctx.out << fields.join(QLatin1Char(',')).toStdString() << "\n";
        }
    } else {
        ctx.out << page.request().ProductName.toStdString() << "\n\n";
        printGrid(page.grid(), ctx.out);
        if (!page.view().Error.isEmpty())
            ctx.out << "\n" << page.view().Error.toStdString() << "\n";
    }
    return 0;
}
