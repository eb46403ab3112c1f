#include "cli/ModelsCommand.h"

#include "cli/SelectOptions.h"
#include "platform/NumberFormat.h"
#include "productdata/CompressorFile.h"
#include "refprops/FluidLibrary.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionRun.h"
#include "selection/SupplyList.h"
#include "shell/ProgramPaths.h"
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
                           "controlled, 4..12 one supply letter; screw compressors 0 50 Hz, "
                           "1 60 Hz)\n";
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
    const QString familyName = positional[0].toUpper();
    if (familyName != SeparatingHoodPrefix && familyName != ScrewPrefix &&
        familyName != CondensingUnitPrefix) {
        ctx.err << "the family must be TC, SC or CU, not " << positional[0].toStdString() << "\n";
        return 2;
    }
    const ProductFamily family = FamilyOfOption(familyName);
    QString error;
    const std::unique_ptr<TUserParams> units = RequestUnits(ctx.programFolder, imperial, error);
    if (!units) {
        ctx.err << error.toStdString() << "\n";
        return 1;
    }
    // Loading reads no refrigerant properties: an empty library does.
    const kv::refprops::FluidLibrary noProperties;
    const QString dataFolder = ProgramPaths::dataIn(ctx.programFolder);
    SelectionEngine engine(family, SelectionContext{*units, noProperties, dataFolder,
                                                    Language::German(), QLatin1Char('.')});
    // The family's own loader, as its window loads the models: condensing units with their
    // compressors, screw compressors by supply text or frequency.
    const QStringList supplies = SupplyList(family, Language::German());
    LoadOutcome outcome;
    if (supply >= 0 && supply < supplies.size())
        outcome = engine.loadModels(positional[1], supply, supplies, 0, false,
                                    SupplyFrequency(family, supply));
    const QString path = CompressorFileName(dataFolder, familyName, positional[1]);
    // Reported as every other command reports a damaged data file (in the default language).
    if (outcome.ReadFailed) {
        ctx.err << outcome.failureLine(Language::German()).toStdString() << "\n";
        return 1;
    }
    if (engine.modelCount() == 0) {
        ctx.err << "no models" << (path.isEmpty() ? "" : " in ") << path.toStdString() << "\n";
        return 1;
    }
    ctx.out << std::left << std::setw(24) << "model" << std::setw(8) << "supply"
            << "displacement 50 Hz\n";
    for (int i = 0; i < engine.modelCount(); ++i) {
        const auto& d = engine.compressor(i).Displacement50Item;
        ctx.out << std::left << std::setw(24) << engine.modelName(i).toStdString() << std::setw(8)
                << QString(engine.supplyLetter(i)).toStdString()
                << NumberFormat::formatGeneral(d.Value, 6).toStdString() << " "
                << d.UnitText.toStdString() << "\n";
    }
    return 0;
}
