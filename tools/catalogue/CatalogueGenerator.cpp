#include "CatalogueGenerator.h"

#include "CatalogueFiles.h"
#include "CatalogueTexts.h"
#include "CompressorRecordBuilder.h"
#include "DimensionSketch.h"
#include "JpegWriter.h"
#include "LimitsDiagram.h"
#include "platform/AtomicWrite.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/EnvelopeFile.h"
#include "refprops/FluidLibrary.h"
#include "texts/TextListWriter.h"

#include <QDir>
#include <QMap>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    return !bytes.isEmpty() && writeFileAtomically(path, bytes).ok();
}

// The limits picture and, beside it, the same envelope as data for the program to draw and test
// against. Empty when both were written, else the path that failed.
QString writeLimits(const QString& images, const QString& picture,
                    const OperatingEnvelope& envelope, const QString& title) {
    if (!writeFile(images + picture, JpegWriter::encode(LimitsDiagram::draw(envelope, title))))
        return images + picture;
    const QString data = images + EnvelopeFile::nameFor(picture);
    if (!writeFile(data, EnvelopeFile::write(envelope, title)))
        return data;
    return {};
}

QString familyTitle(const QString& prefix) {
    if (prefix == QLatin1String("TC"))
        return QStringLiteral("KH");
    if (prefix == QLatin1String("SCE"))
        return QStringLiteral("KS ... E");
    if (prefix == QLatin1String("SC"))
        return QStringLiteral("KS");
    // The picture is shared by every language: the units' series designation, no words.
    return QStringLiteral("KH .../L  .../W");
}

} // namespace

bool CatalogueGenerator::run(const QString& programFolder) {
    m_error.clear();
    m_summary.clear();
    const kv::refprops::FluidLibrary fluids(m_reflibs.toStdString());
    const QString kvn = programFolder + QStringLiteral("/kvn/");
    const QString images = programFolder + QStringLiteral("/Image/");
    if (!QDir().mkpath(kvn) || !QDir().mkpath(images)) {
        m_error = QStringLiteral("cannot create the folders of ") + programFolder;
        return false;
    }
    QList<CatalogueFiles::CompressorFile> files;
    try {
        files = CatalogueFiles::compressorFiles(fluids);
    } catch (const std::exception& e) {
        m_error = QStringLiteral("refrigerant properties from %1: %2")
                      .arg(m_reflibs, QString::fromLocal8Bit(e.what()));
        return false;
    }

    // Sketches: one per series, drawn after the series' largest model.
    QMap<QString, std::pair<DimensionSketch::Shape, CompressorRecordBuilder::Dimensions>> sketches;
    auto fail = [this](const QString& path) {
        m_error = QStringLiteral("cannot write ") + path;
        return false;
    };
    for (const auto& file : files) {
        const QString name = file.prefix + CatalogueFiles::suffix(file.setup.name) + ".kvn";
        if (!WriteCompressorFile(kvn + name, file.records))
            return fail(kvn + name);
        m_summary << QStringLiteral("%1 %2 models (largest fit deviation %3 %)")
                         .arg(name)
                         .arg(file.records.size())
                         .arg(file.worstFitError * 100, 0, 'f', 2);
        const QString limits = CatalogueFiles::limitsPicture(file.prefix, file.setup.name);
        if (const QString failed =
                writeLimits(images, limits, file.setup.envelope,
                            familyTitle(file.prefix) + QStringLiteral("  ") + file.setup.name);
            !failed.isEmpty())
            return fail(failed);
        for (const auto& m : file.models) {
            const auto shape = m.design.kind == CompressorDesign::Kind::Screw
                                   ? DimensionSketch::Shape::Screw
                                   : DimensionSketch::Shape::Reciprocating;
            sketches[m.series] = {shape, CompressorRecordBuilder::dimensionsOf(m)};
        }

        if (file.prefix != QLatin1String("TC") ||
            !RefrigerantSetups::condensingUnits().contains(file.setup.name))
            continue;
        const auto units = CatalogueFiles::unitRecords(file, fluids);
        const QString unitName =
            QStringLiteral("CU") + CatalogueFiles::suffix(file.setup.name) + ".kvn";
        if (!WriteUnitFile(kvn + unitName, units))
            return fail(kvn + unitName);
        m_summary << QStringLiteral("%1 %2 units").arg(unitName).arg(units.size());
        const QString unitLimits =
            CatalogueFiles::limitsPicture(QStringLiteral("CU"), file.setup.name);
        if (const QString failed = writeLimits(images, unitLimits, file.setup.envelope,
                                               familyTitle(QString()) + "  " + file.setup.name);
            !failed.isEmpty())
            return fail(failed);
    }

    for (auto it = sketches.cbegin(); it != sketches.cend(); ++it) {
        const auto& [shape, d] = it.value();
        const QString path = images + QStringLiteral("Dim%1.wmf").arg(it.key());
        if (!writeFile(path, DimensionSketch::draw(shape, d.length, d.width, d.height, it.key())))
            return fail(path);
    }
    const struct {
        const char* series;
        DimensionSketch::Shape shape;
        int length, width, height;
    } unitSketches[] = {{"VL", DimensionSketch::Shape::AirCooledUnit, 1400, 900, 1000},
                        {"VLD", DimensionSketch::Shape::AirCooledUnit, 1900, 1000, 1100},
                        {"VW", DimensionSketch::Shape::WaterCooledUnit, 1200, 600, 700},
                        {"VWD", DimensionSketch::Shape::WaterCooledUnit, 1700, 700, 800}};
    for (const auto& s : unitSketches) {
        const QString path = images + QStringLiteral("Dim%1.wmf").arg(QLatin1String(s.series));
        if (!writeFile(path, DimensionSketch::draw(s.shape, s.length, s.width, s.height,
                                                   QLatin1String(s.series))))
            return fail(path);
    }

    for (int language = 1; language <= 3; ++language) {
        const QString desc = kvn + QStringLiteral("LDesc%1.kvn").arg(language);
        const QString comm = kvn + QStringLiteral("LComm%1.kvn").arg(language);
        if (!TextListWriter::write(desc, CatalogueTexts::descriptions(language)))
            return fail(desc);
        if (!TextListWriter::write(comm, CatalogueTexts::comments(language)))
            return fail(comm);
    }
    return true;
}
