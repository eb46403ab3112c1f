// Writes the seed inputs of the product record fuzz targets from a catalogue's data files: each
// seed sets every field of the edit tables to its value in real records, so fuzzing starts from
// the catalogue and mutates its fields.
//   kv_fuzz_record_seeds <kvn folder> <fuzz/productdata/seeds>
#include "ProductFuzzContext.h"
#include "RecordEdits.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

struct Header {
    QString refrigerant;
    uint8_t flags = 0; // 1 imperial, 2 change of unit set, 4 no supply list, language above
    int supplySelection = 0;
    int coolingMedium = 0;
};

QByteArray scenario(const Header& h) {
    QByteArray out;
    out.append(char(ProductFuzzContext::refrigerants().indexOf(h.refrigerant)));
    out.append(char(h.flags));
    out.append(char(h.coolingMedium * 14 + h.supplySelection));
    return out;
}

// A design edit list: t0, tc (or the inlet temperature) and speed adjustment.
QByteArray design(double t0, double second, bool inlet, bool speedAdjust) {
    QByteArray out;
    out.append(char(2 + (speedAdjust ? 1 : 0)));
    out.append(char(0));
    out.append(reinterpret_cast<const char*>(&t0), sizeof t0);
    out.append(char(inlet ? 7 : 1));
    out.append(reinterpret_cast<const char*>(&second), sizeof second);
    if (speedAdjust)
        out.append(char(8));
    return out;
}

bool write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

QString fileStem(const QString& refrigerant) {
    return refrigerant.mid(1).toLower();
}

bool compressorSeeds(const QString& kvn, const QString& out) {
    struct Seed {
        const char* refrigerant;
        uint8_t flags;
        int supply;
        double t0, tc;
        bool speedAdjust;
    };
    const Seed seeds[] = {{"R134a", 0, 0, -10, 40, false},     {"R22", 1, 0, -25, 45, false},
                          {"R404A", 2 | 8, 5, -35, 40, false}, {"R407C", 3, 1, 0, 50, false},
                          {"R410A", 16, 2, 5, 45, true},       {"R507", 4, 0, -30, 35, false}};
    for (const Seed& s : seeds) {
        const QString refrigerant = QString::fromLatin1(s.refrigerant);
        QList<CompressorRecord> records;
        if (!ReadCompressorRecords(CompressorFileName(kvn, SeparatingHoodPrefix, refrigerant),
                                   records) ||
            records.size() < 3) {
            std::fprintf(stderr, "%s: no compressor file\n", s.refrigerant);
            return false;
        }
        QByteArray seed = scenario({refrigerant, s.flags, s.supply, 0});
        seed.append(char(2)); // three records
        seed.append(char(0)); // nothing cut off
        seed.append(design(s.t0, s.tc, false, s.speedAdjust));
        for (const qsizetype i : {qsizetype(0), records.size() / 2, records.size() - 1})
            RecordEdits::describe(seed, records[i].toBytes(), RecordEdits::compressorFields());
        if (!write(out + QStringLiteral("/fuzz_compressor_record"),
                   QStringLiteral("tc%1.seed").arg(fileStem(refrigerant)), seed))
            return false;
    }
    return true;
}

bool unitSeeds(const QString& kvn, const QString& out) {
    struct Seed {
        const char* refrigerant;
        uint8_t flags;
        int medium;
        double t0, inlet;
    };
    const Seed seeds[] = {{"R134a", 0, 0, -10, 32},
                          {"R22", 1 | 8, 1, -10, 25},
                          {"R404A", 2, 0, -30, 27},
                          {"R407C", 16, 1, 0, 30},
                          {"R507", 3, 0, -25, 35}};
    for (const Seed& s : seeds) {
        const QString refrigerant = QString::fromLatin1(s.refrigerant);
        QList<CondensingUnitRecord> units;
        QList<CompressorRecord> compressors;
        if (!ReadUnitRecords(CompressorFileName(kvn, CondensingUnitPrefix, refrigerant), units) ||
            !ReadCompressorRecords(CompressorFileName(kvn, SeparatingHoodPrefix, refrigerant),
                                   compressors)) {
            std::fprintf(stderr, "%s: no condensing unit files\n", s.refrigerant);
            return false;
        }
        // Two units of the cooling medium, the first and the largest, with their compressors.
        QList<CondensingUnitRecord> chosen;
        for (const CondensingUnitRecord& u : units) {
            if (u.CoolingMedium == s.medium)
                chosen.append(u);
        }
        if (chosen.size() < 2) {
            std::fprintf(stderr, "%s: too few units\n", s.refrigerant);
            return false;
        }
        chosen = {chosen.first(), chosen.last()};
        QList<CompressorRecord> theirs;
        for (const CondensingUnitRecord& u : chosen) {
            TVC1 bundle;
            bundle.Unit = u;
            if (!AttachCompressor(bundle, compressors, 0, {})) {
                std::fprintf(stderr, "%s: no compressor for a unit\n", s.refrigerant);
                return false;
            }
            theirs.append(bundle.Compressor);
        }
        QByteArray seed = scenario({refrigerant, s.flags, 0, s.medium});
        seed.append(char(1 + 4 * 1)); // two units, two compressors
        seed.append(char(0));
        seed.append(design(s.t0, s.inlet, true, false));
        for (const CondensingUnitRecord& u : chosen)
            RecordEdits::describe(seed, u.toBytes(), RecordEdits::unitFields());
        for (const CompressorRecord& c : theirs)
            RecordEdits::describe(seed, c.toBytes(), RecordEdits::compressorFields());
        if (!write(out + QStringLiteral("/fuzz_condensing_unit_record"),
                   QStringLiteral("cu%1.seed").arg(fileStem(refrigerant)), seed))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <kvn folder> <seed folder>\n", argv[0]);
        return 2;
    }
    const QString kvn = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    return compressorSeeds(kvn, out) && unitSeeds(kvn, out) ? 0 : 1;
}
