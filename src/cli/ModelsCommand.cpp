#include "cli/ModelsCommand.h"

#include "platform/NumberFormat.h"
#include "productdata/CompressorFile.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionTypes.h"
#include "units/TUserParams.h"

#include <iomanip>
#include <memory>

int runModelsCommand(const QStringList& args, CliContext& ctx) {
    QStringList positional;
    int supply = 0;
    bool imperial = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--supply") && i + 1 < args.size()) {
            if (!NumberFormat::parseInt(args[++i], supply)) {
                ctx.err << "--supply needs a number (0 all 50 Hz, 1 all 60 Hz, 2 speed "
                           "controlled, 4..12 one supply letter)\n";
                return 2;
            }
        } else if (args[i] == QLatin1String("--imperial")) {
            imperial = true;
        } else if (args[i].startsWith(QLatin1String("--"))) {
            ctx.err << "unknown option " << args[i].toStdString() << "\n";
            return 2;
        } else {
            positional << args[i];
        }
    }
    if (positional.size() != 2) {
        ctx.err << "usage: kryonvel-cli models <TC|SC|CU> <refrigerant> [--supply N] "
                   "[--imperial]\n";
        return 2;
    }
    QString unitsError;
    const std::unique_ptr<TUserParams> units =
        RequestUnits(ctx.programFolder, imperial, unitsError);
    if (!units) {
        ctx.err << unitsError.toStdString() << "\n";
        return 1;
    }

    const QString path = CompressorFileName(ctx.programFolder + QStringLiteral("kvn"),
                                            positional[0].toUpper(), positional[1]);
    const auto result = LoadCompressorFile(path, supply, {}, units.get());
    // Reported as every other command reports a damaged data file (in the default language).
    if (result.ReadFailed) {
        ctx.err << LoadOutcome{true, path}.failureLine(Language::German()).toStdString() << "\n";
        return 1;
    }
    if (result.Models.isEmpty()) {
        ctx.err << "no models" << (path.isEmpty() ? "" : " in ") << path.toStdString() << "\n";
        return 1;
    }
    ctx.out << std::left << std::setw(24) << "model" << std::setw(8) << "supply"
            << "displacement 50 Hz\n";
    for (const auto& m : result.Models) {
        const auto& d = m.Record.Displacement50Item;
        ctx.out << std::left << std::setw(24) << m.Record.ModelName.toStdString() << std::setw(8)
                << QString(m.Match.SupplyLetter).toStdString()
                << NumberFormat::formatGeneral(d.Value, 6).toStdString() << " "
                << d.UnitText.toStdString() << "\n";
    }
    return 0;
}
