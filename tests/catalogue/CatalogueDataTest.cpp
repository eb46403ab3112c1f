// The generated program folder: every data file loads with the program's own loaders, every model
// computes at its rating point, every text number and picture a record names exists, and the
// condensing units find their compressors and balance at ordinary conditions.
#include "TestConfig.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleCalculation.h"
#include "support/DemoCatalogue.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"
#include "units/TUserParams.h"
#include "units/UnitSets.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString kvn = QStringLiteral(KV_PROGRAM_DIR "/kvn");
const QString images = QStringLiteral(KV_PROGRAM_DIR "/Image/");

using kvtest::fluids;

struct FileCase {
    const char* prefix;
    QStringList refrigerants;
    int minimumModels;
};

const FileCase compressorFiles[] = {
    {"TC", {"R134a", "R22", "R404A", "R407C", "R507", "R410A", "R448A", "R449A", "R513A"}, 35},
    {"SC", {"R717", "R134a", "R22", "R404A", "R507", "R407C"}, 14},
    {"SCE", {"R717", "R134a", "R22", "R404A", "R507", "R407C"}, 14},
};

QList<CompressorRecord> readAll(const QString& prefix, const QString& refrigerant) {
    QList<CompressorRecord> records;
    EXPECT_TRUE(ReadCompressorRecords(CompressorFileName(kvn, prefix, refrigerant), records))
        << qPrintable(prefix + refrigerant);
    return records;
}

bool pictureExists(const QString& name) {
    if (QFile::exists(images + name))
        return true;
    // A ".jpg" name may be served by the metafile of the same name.
    return name.endsWith(QLatin1String(".jpg")) &&
           QFile::exists(images + name.chopped(3) + QStringLiteral("wmf"));
}

// Text numbers of the items the data sheet, the legend and the tender text label and fill.
void collect(const ParameterItem& i, QSet<int>& desc, QSet<int>&) {
    if (i.Present)
        desc << i.DescIndex;
}
void collect(const TextItem& i, QSet<int>& desc, QSet<int>& comm) {
    if (i.Present) {
        desc << i.DescIndex;
        comm << i.CommentIndex;
    }
}
void collect(const IntegerItem& i, QSet<int>& desc, QSet<int>&) {
    if (i.Present)
        desc << i.DescIndex;
}
void collect(const ComponentBlock& b, QSet<int>& d, QSet<int>& c) {
    if (!b.Present)
        return;
    for (const TextItem* t : {&b.Text256, &b.Text780, &b.Text1576, &b.Text3084})
        collect(*t, d, c);
    collect(b.Count1304, d, c);
    collect(b.Parameter2100, d, c);
    collect(b.Parameter2428, d, c);
    if (b.Parameter2756.Present)
        c << b.Parameter2756.CommentIndex;
}

TEST(CatalogueDataTest, EveryModelComputesAtItsRatingPointAndNamesItsTextsAndPictures) {
    QSet<int> desc, comm;
    for (const FileCase& family : compressorFiles) {
        for (const QString& refrigerant : family.refrigerants) {
            const QString prefix = QLatin1String(family.prefix);
            const QString where = prefix + refrigerant;
            const auto records = readAll(prefix, refrigerant);
            EXPECT_GE(records.size(), family.minimumModels) << qPrintable(where);
            // The program's loader keeps all 50 Hz models that are not hidden.
            const auto loaded =
                LoadCompressorFile(CompressorFileName(kvn, prefix, refrigerant), 0, {}, nullptr);
            EXPECT_FALSE(loaded.ReadFailed);
            EXPECT_GT(loaded.Models.size(), 0) << qPrintable(where);
            for (const CompressorRecord& r : records) {
                const QString model = where + " " + r.ModelName;
                const double t0 =
                    std::round((r.EvapTempMinItem.Value + r.EvapTempMaxItem.Value) / 2);
                const double tc =
                    std::round((r.CondTempMinItem.Value + r.CondTempMaxItem.Value) / 2);
                const double superheat =
                    r.SuctionRefKind == -1 ? r.SuctionRefItem.Value : r.SuctionRefItem.Value - t0;
                double frequency = 50;
                OperatingPoint p;
                ASSERT_TRUE(CalculateOperatingPoint(r, 0, refrigerant, t0, tc,
                                                    r.LiquidRefItem.Value, superheat, 5, 0,
                                                    frequency, false, fluids(), p))
                    << qPrintable(model);
                EXPECT_NEAR(p.Capacity / EvaluatePolynomial(r.CapacityPolynomial, tc, t0), 1, 1e-6)
                    << qPrintable(model);
                EXPECT_GT(p.COP, 1.0) << qPrintable(model);
                EXPECT_GT(p.Current, 0.5) << qPrintable(model);
                EXPECT_TRUE(pictureExists(r.LimitsPicture)) << qPrintable(model);
                EXPECT_TRUE(pictureExists(r.DimensionPicture)) << qPrintable(model);
                for (const auto& s : r.Supplies) {
                    if (s.SupplyCode.Present) {
                        EXPECT_TRUE(QString::fromLatin1(SupplyLetters).contains(s.SupplyCode.Text));
                    }
                }
                for (const ParameterItem* i :
                     {&r.MassItem, &r.VolumeItem, &r.Displacement50Item, &r.ElectricalItem1,
                      &r.ElectricalItem3, &r.EvapTempMinItem, &r.CondTempMaxItem})
                    collect(*i, desc, comm);
                for (const TextItem* i : {&r.NoteItem, &r.MechanicalTextItem, &r.ElectricalTextItem,
                                          &r.OilTypeItem, &r.OilRemark})
                    collect(*i, desc, comm);
                for (std::size_t k = 0; k < 11; ++k)
                    collect(r.AccessoryStatus[k], desc, comm),
                        collect(r.AccessoryRemark[k], desc, comm);
                for (const auto& c : r.Components)
                    collect(c, desc, comm);
                for (const auto& e : r.LegendGroupA)
                    if (e.ValueItem.Present)
                        desc << e.ValueItem.DescIndex;
                for (const auto& q : r.ConnectionEntries)
                    for (const auto& i : q.Items)
                        if (i.Present)
                            comm << i.CommentIndex;
            }
        }
    }
    desc.remove(0);
    comm.remove(0);
    ASSERT_FALSE(desc.isEmpty());
    for (int language = 1; language <= 3; ++language) {
        TextList d, c;
        QFile df(TextListFile::path(kvn, "LDesc", language)),
            cf(TextListFile::path(kvn, "LComm", language));
        ASSERT_TRUE(df.open(QIODevice::ReadOnly) && cf.open(QIODevice::ReadOnly)) << language;
        d.resize(1);
        c.resize(1);
        ASSERT_TRUE(TextListFile::read(df, d) && TextListFile::read(cf, c));
        for (int n : desc)
            EXPECT_FALSE(d.at(n).isEmpty()) << "description " << n << " language " << language;
        for (int n : comm)
            EXPECT_FALSE(c.at(n).isEmpty()) << "comment " << n << " language " << language;
    }
}

TEST(CatalogueDataTest, RefrigerantsNoLongerSoldHaveNoFiles) {
    for (const char* prefix : {"TC", "SC", "SCE", "CU"})
        for (const char* refrigerant : {"R12", "R502"})
            EXPECT_FALSE(QFile::exists(CompressorFileName(kvn, prefix, refrigerant)))
                << prefix << refrigerant;
}

TEST(CatalogueDataTest, CondensingUnitsFindTheirCompressorsAndBalance) {
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
    ASSERT_TRUE(units);
    for (const char* name : {"R134a", "R404A", "R407C", "R507", "R22"}) {
        const QString refrigerant = QLatin1String(name);
        QFile file(CompressorFileName(kvn, "CU", refrigerant));
        ASSERT_TRUE(file.exists()) << name;
        const qsizetype records = file.size() / CondensingUnitRecord::Size;
        qsizetype loaded = 0;
        for (int medium : {0, 1}) {
            const double inlet = medium == 0 ? 32 : 25;
            auto result = LoadUnitFile(kvn, refrigerant, medium, 0, {}, units.get());
            EXPECT_FALSE(result.ReadFailed);
            EXPECT_GT(result.Units.size(), 0) << name << " medium " << medium;
            loaded += result.Units.size();
            for (TVC1& unit : result.Units) {
                const QString where = refrigerant + " " + unit.Name;
                EXPECT_EQ(QString(unit.Unit.CompressorType).remove(' ').toUpper(),
                          QString(unit.Compressor.ModelName).remove(' ').toUpper())
                    << qPrintable(where);
                OperatingPoint p;
                double tc = 0, frequency = 50;
                const int status =
                    CondensingUnitBalance(unit, refrigerant, false, inlet, -10, 0, 10, 5, frequency,
                                          fluids(), *units, Language::English(), p, tc);
                EXPECT_EQ(status, BalanceFound) << qPrintable(where);
                EXPECT_GT(tc, inlet + 5) << qPrintable(where);
                EXPECT_LT(tc, inlet + 25) << qPrintable(where);
                EXPECT_GT(p.Capacity, 0) << qPrintable(where);
            }
        }
        // Every unit of the file names a compressor that exists and fits the 50 Hz supplies.
        EXPECT_EQ(loaded, records) << name;
    }
}

} // namespace
