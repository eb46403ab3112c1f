#include "CatalogueFiles.h"

#include "CompressorRecordBuilder.h"
#include "ModelFit.h"
#include "ThermoGrid.h"
#include "UnitRecordBuilder.h"
#include "refprops/FluidLibrary.h"

#include <algorithm>
#include <future>

namespace CatalogueFiles {

QString suffix(const QString& refrigerant) {
    return refrigerant.mid(1);
}

QString limitsPicture(const QString& prefix, const QString& refrigerant) {
    return QStringLiteral("Lim%1%2.jpg").arg(prefix, suffix(refrigerant));
}

QString dimensionPicture(const QString& series) {
    // One series names a ".jpg" although only the metafile ships: the program falls back to it.
    return QStringLiteral("Dim%1.%2").arg(series, series == MetafileAsJpegSeries ? "jpg" : "wmf");
}

namespace {

CompressorFile makeFile(const QString& prefix, const RefrigerantSetup& setup,
                        std::vector<CatalogueModel> models, const std::vector<GridPoint>& grid) {
    CompressorFile file{prefix, setup, {}, {}, 0};
    for (CatalogueModel& m : models) {
        ModelFitter::sizeMotor(m.design, grid);
        const ModelFit fit = ModelFitter::fit(m.design, grid);
        file.worstFitError = std::max(file.worstFitError, fit.worstError);
        file.records.append(CompressorRecordBuilder::build(
            m, fit, setup, limitsPicture(prefix, setup.name), dimensionPicture(m.series)));
        file.models.append(m);
    }
    return file;
}

QList<CompressorFile> reciprocatingFiles(const RefrigerantSetup& setup,
                                         const kv::refprops::FluidLibrary& fluids) {
    const CycleThermo thermo(fluids.get(setup.name.toStdString()), setup.rating);
    const auto grid = ThermoGrid::build(thermo, setup.envelope, false);
    return {makeFile(QStringLiteral("TC"), setup, CatalogueModels::reciprocating(setup.polytropic),
                     grid)};
}

QList<CompressorFile> screwFiles(const RefrigerantSetup& setup,
                                 const kv::refprops::FluidLibrary& fluids) {
    // One grid serves both: the economiser states are computed alongside.
    const CycleThermo thermo(fluids.get(setup.name.toStdString()), setup.rating);
    const auto grid = ThermoGrid::build(thermo, setup.envelope, true);
    return {makeFile(QStringLiteral("SC"), setup, CatalogueModels::screw(setup.polytropic, false),
                     grid),
            makeFile(QStringLiteral("SCE"), setup, CatalogueModels::screw(setup.polytropic, true),
                     grid)};
}

} // namespace

QList<CompressorFile> compressorFiles(const kv::refprops::FluidLibrary& fluids) {
    // Every refrigerant is independent: compute them side by side, collect in a fixed order.
    std::vector<std::future<QList<CompressorFile>>> jobs;
    for (const RefrigerantSetup& setup : RefrigerantSetups::reciprocating())
        jobs.push_back(
            std::async(std::launch::async, reciprocatingFiles, setup, std::cref(fluids)));
    for (const RefrigerantSetup& setup : RefrigerantSetups::screw())
        jobs.push_back(std::async(std::launch::async, screwFiles, setup, std::cref(fluids)));
    QList<CompressorFile> files;
    QList<CompressorFile> screws;
    for (auto& job : jobs)
        for (CompressorFile& f : job.get())
            (f.prefix == QLatin1String("TC") ? files : screws).append(std::move(f));
    std::stable_sort(
        screws.begin(), screws.end(),
        [](const CompressorFile& a, const CompressorFile& b) { return a.prefix < b.prefix; });
    files.append(screws);
    return files;
}

QList<CondensingUnitRecord> unitRecords(const CompressorFile& tcFile,
                                        const kv::refprops::FluidLibrary& fluids) {
    const auto& fluid = fluids.get(tcFile.setup.name.toStdString());
    const QString limits = limitsPicture(QStringLiteral("CU"), tcFile.setup.name);
    QList<UnitPlan> plans;
    int single = 0;
    for (qsizetype i = 0; i < tcFile.models.size(); ++i) {
        const CatalogueModel& m = tcFile.models[i];
        if (m.frame > 14 || m.design.phases == 1)
            continue;
        const CompressorRecord* c = &tcFile.records[i];
        // Air-cooled units with one compressor for every model of the small frames; every third
        // names its compressor only through its own name.
        plans.append({m.name + QStringLiteral("/L"), c, 1, 0, single % 3 == 1, single % 4 == 2});
        if (m.frame >= 5 && single % 2 == 0)
            plans.append({m.name + QStringLiteral("/W"), c, 1, 1, false, single % 4 == 0});
        if ((m.frame == 7 || m.frame == 10) && !m.hidden && single % 2 == 1)
            plans.append({m.name + QStringLiteral("/LD"), c, 2, 0, false, false});
        if (m.frame == 14 && single % 2 == 1)
            plans.append({m.name + QStringLiteral("/WD"), c, 2, 1, false, false});
        ++single;
    }
    QList<CondensingUnitRecord> units;
    for (const UnitPlan& plan : plans) {
        const bool water = plan.coolingMedium == 1;
        const QString series = water ? (plan.compressorCount > 1 ? "VWD" : "VW")
                                     : (plan.compressorCount > 1 ? "VLD" : "VL");
        units.append(UnitRecordBuilder::build(plan, fluid, limits, dimensionPicture(series)));
    }
    return units;
}

} // namespace CatalogueFiles
