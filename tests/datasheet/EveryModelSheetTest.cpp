// Every model of every demonstration data file opens its data sheet with a filled table at the
// starting steps in both unit sets, and the command prints the technical data and accessories of
// a model of every file without the table. The sheets share one refrigerant library, the larger
// part of a sheet's set-up.
#include "TestConfig.h"
#include "cli/DatasheetCommand.h"
#include "cli/ModelDataSheet.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "selection/SupplyList.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Model {
    QString family; // tc, sc, cu
    QString refrigerant;
    QString name;
    bool economiser = false;
    bool water = false;
    int supply = 0; // the first entry of the window's supply list that offers the model
    QString file;   // the data file it is read from
};

// The refrigerant of a data file's name as the command line takes it: "TC22.kvn" gives R22.
QString refrigerantOf(const QString& file, const QString& prefix) {
    return QStringLiteral("R") + file.mid(prefix.size()).chopped(4);
}

// The first supply entry of the list whose selection fits `fits`, -1 for none.
int firstSupply(ProductFamily family, const std::function<bool(int, const QStringList&)>& fits) {
    const QStringList supplies = SupplyList(family, Language::German());
    for (int s = 0; s < supplies.size(); ++s)
        if (supplies[s] != QLatin1String("-") && fits(s, supplies))
            return s;
    return -1;
}

// Every model a window offers, with the supply taken from its record.
QList<Model> demoModels() {
    QList<Model> models;
    const QDir kvn(kvtest::demoCatalogue());
    for (const auto& [prefix, family] : {std::pair{"TC", "tc"}, {"SCE", "sc"}, {"SC", "sc"}}) {
        const ProductFamily f =
            QString(family) == "tc" ? ProductFamily::SeparatingHood : ProductFamily::Screw;
        for (const QString& file : kvn.entryList({QString(prefix) + "*.kvn"})) {
            if (QString(prefix) == "SC" && file.startsWith("SCE"))
                continue;
            QList<CompressorRecord> records;
            EXPECT_TRUE(ReadCompressorRecords(kvn.filePath(file), records)) << file.toStdString();
            for (const CompressorRecord& r : records) {
                if (r.Hidden) // no window offers a hidden model
                    continue;
                const int supply = firstSupply(f, [&r](int s, const QStringList& list) {
                    CompressorRecord copy = r;
                    return MatchSupply(copy, s, list).SupplyEntryIndex >= 0;
                });
                models << Model{family,      refrigerantOf(file, prefix),
                                r.ModelName, QString(prefix) == "SCE",
                                false,       supply,
                                file};
            }
        }
    }
    for (const QString& file : kvn.entryList({"CU*.kvn"})) {
        QList<CondensingUnitRecord> records;
        EXPECT_TRUE(ReadUnitRecords(kvn.filePath(file), records)) << file.toStdString();
        const QString refrigerant = refrigerantOf(file, "CU");
        QList<CompressorRecord> compressors;
        EXPECT_TRUE(ReadCompressorRecords(
            CompressorFileName(kvn.path(), SeparatingHoodPrefix, refrigerant), compressors));
        for (const CondensingUnitRecord& r : records) {
            const int supply =
                firstSupply(ProductFamily::CondensingUnit, [&](int s, const QStringList& list) {
                    TVC1 bundle;
                    bundle.Unit = r;
                    return AttachCompressor(bundle, compressors, s, list);
                });
            models << Model{"cu",   refrigerant, r.UnitName, false, r.CoolingMedium == 1,
                            supply, file};
        }
    }
    return models;
}

QStringList modelOptions(const Model& m, const QString& units) {
    QStringList args{"--family",
                     m.family,
                     "--refrigerant",
                     m.refrigerant,
                     "--model",
                     m.name,
                     "--supply",
                     QString::number(m.supply),
                     "--units",
                     units,
                     "--superheat",
                     "10",
                     "--useful-superheat",
                     "5"};
    if (m.family != "cu")
        args << "--subcooling"
             << "0";
    if (m.economiser)
        args << "--economiser";
    if (m.water)
        args << "--medium"
             << "water";
    return args;
}

} // namespace

TEST(EveryModelSheet, OpensWithAFilledTableAndPrintsWithoutIt) {
    // Guards against demonstration ranges the sheet refuses with "Zu viele Daten!" (R22), and
    // against the sheet failing with the table's message although no table is printed.
    const QList<Model> models = demoModels();
    ASSERT_GT(models.size(), 500);
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("sheet.pdf").string());
    QSet<QString> printed; // the data files one model of which went through the command
    for (const Model& m : models) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(m.family, m.refrigerant, m.name).toStdString());
        ASSERT_GE(m.supply, 0) << "no supply entry offers the model";
        for (const QString units : {"si", "imperial"}) {
            SCOPED_TRACE(units.toStdString());
            ModelDataSheet sheet;
            sheet.sharedFluids = &kvtest::fluids();
            QString error;
            ASSERT_EQ(PrepareModelDataSheet(modelOptions(m, units), {}, kvtest::demoProgramFolder(),
                                            sheet, error),
                      0)
                << error.toStdString();
            EXPECT_TRUE(sheet.notes.isEmpty()) << sheet.notes.join(' ').toStdString();
            EXPECT_TRUE(sheet.page->tableFilled());
            EXPECT_FALSE(sheet.page->view().hasError());
        }
        // The command as a user gives it, once for every data file.
        if (printed.contains(m.file))
            continue;
        printed << m.file;
        const QStringList args =
            modelOptions(m, "si") + QStringList{"--sections", "tech,acc", "--pdf", pdf};
        const kvtest::CommandRun r = kvtest::runCommand(runDatasheetCommand, args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        QFile::remove(pdf);
    }
}

TEST(EveryModelSheet, CondensingUnitTextsAreInTheReadersLanguage) {
    // Guards against English texts of the catalogue on German and French unit sheets and
    // against legend lines padded with dots after whole words ("Suction line.").
    const struct {
        const char* language;
        QStringList expected;
    } cases[] = {
        {"de",
         {"Saugleitung (Lötanschluss)", "Luftgekühlter Lamellenverflüssiger, Cu/Al",
          "1... Saugleitung", "2... Flüssigkeitsleitung"}},
        {"fr", {"Condenseur à air à ailettes, Cu/Al", "1... Conduite d'aspiration"}},
    };
    kvtest::TempDir dir;
    const Model unit{"cu", "R22", "2KH3-5.2/L", false, false, 0, {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString pdf = QString::fromStdString(dir.file("unit.pdf").string());
        const QStringList args =
            modelOptions(unit, "si") +
            QStringList{"--language", c.language, "--sections", "sketch,tech,acc", "--pdf", pdf};
        const kvtest::CommandRun r = kvtest::runCommand(runDatasheetCommand, args);
        ASSERT_EQ(r.code, 0) << r.err;
        const QString text = kvtest::pdfLayoutText(pdf).simplified();
        for (const QString& e : c.expected)
            EXPECT_TRUE(text.contains(e)) << e.toStdString();
        for (const char* english : {"Air-cooled", "Suction line", "Liquid line", "Cu/Al."})
            EXPECT_FALSE(text.contains(english)) << english;
    }
}
