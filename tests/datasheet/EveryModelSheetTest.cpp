// Every model of every demonstration data file opens its data sheet with a filled table at the
// starting steps, and prints its technical data and accessories without the table.
#include "TestConfig.h"
#include "cli/CliCommand.h"
#include "cli/DatasheetCommand.h"
#include "cli/ModelDataSheet.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "support/DemoCatalogue.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Model {
    QString family; // tc, sc, cu
    QString refrigerant;
    QString name;
    bool economiser = false;
    bool water = false;
};

// The refrigerant of a data file's name as the command line takes it: "TC22.kvn" gives R22.
QString refrigerantOf(const QString& file, const QString& prefix) {
    return QStringLiteral("R") + file.mid(prefix.size()).chopped(4);
}

QList<Model> demoModels() {
    QList<Model> models;
    const QDir kvn(kvtest::demoCatalogue());
    for (const auto& [prefix, family] : {std::pair{"TC", "tc"}, {"SCE", "sc"}, {"SC", "sc"}}) {
        for (const QString& file : kvn.entryList({QString(prefix) + "*.kvn"})) {
            if (QString(prefix) == "SC" && file.startsWith("SCE"))
                continue;
            QList<CompressorRecord> records;
            EXPECT_TRUE(ReadCompressorRecords(kvn.filePath(file), records)) << file.toStdString();
            for (const CompressorRecord& r : records)
                if (!r.Hidden) // no window offers a hidden model
                    models << Model{family, refrigerantOf(file, prefix), r.ModelName,
                                    QString(prefix) == "SCE"};
        }
    }
    for (const QString& file : kvn.entryList({"CU*.kvn"})) {
        QList<CondensingUnitRecord> records;
        EXPECT_TRUE(ReadUnitRecords(kvn.filePath(file), records)) << file.toStdString();
        for (const CondensingUnitRecord& r : records)
            models << Model{"cu", refrigerantOf(file, "CU"), r.UnitName, false,
                            r.CoolingMedium == 1};
    }
    return models;
}

QStringList modelOptions(const Model& m, int supply, const QString& units) {
    QStringList args{"--family",
                     m.family,
                     "--refrigerant",
                     m.refrigerant,
                     "--model",
                     m.name,
                     "--supply",
                     QString::number(supply),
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

// The sheet of a model under the first supply that offers it; null with the reason in `error`.
std::unique_ptr<ModelDataSheet> openSheet(const Model& m, const QString& units,
                                          const TableOptions& table, QString& error, int& supply) {
    // The supply lists differ between the families; a model not offered under a supply, or a
    // supply a family lacks, is looked for under the next one.
    QString first;
    for (supply = 0; supply < 16; ++supply) {
        auto sheet = std::make_unique<ModelDataSheet>();
        const int code = PrepareModelDataSheet(modelOptions(m, supply, units), table,
                                               kvtest::demoProgramFolder(), *sheet, error);
        if (code == 0)
            return sheet;
        if (!error.startsWith("no model") && !error.startsWith("--supply"))
            return nullptr;
        if (first.isEmpty())
            first = error;
    }
    error = first;
    return nullptr;
}

} // namespace

TEST(EveryModelSheet, OpensWithAFilledTableAndPrintsWithoutIt) {
    // Guards against demonstration ranges the sheet refuses with "Zu viele Daten!" (R22), and
    // against the sheet failing with the table's message although no table is printed.
    const QList<Model> models = demoModels();
    ASSERT_GT(models.size(), 500);
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("sheet.pdf").string());
    for (const Model& m : models) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(m.family, m.refrigerant, m.name).toStdString());
        QString error;
        int supply = 0;
        const auto sheet = openSheet(m, "si", {}, error, supply);
        ASSERT_TRUE(sheet) << error.toStdString();
        for (const QString units : {"si", "imperial"}) {
            SCOPED_TRACE(units.toStdString());
            const std::unique_ptr<ModelDataSheet> other =
                units == "si" ? nullptr : std::make_unique<ModelDataSheet>();
            if (other) {
                ASSERT_EQ(PrepareModelDataSheet(modelOptions(m, supply, units), {},
                                                kvtest::demoProgramFolder(), *other, error),
                          0)
                    << error.toStdString();
            }
            const ModelDataSheet& s = other ? *other : *sheet;
            EXPECT_TRUE(s.notes.isEmpty()) << s.notes.join(' ').toStdString();
            EXPECT_TRUE(s.page->tableFilled());
            EXPECT_FALSE(s.page->view().hasError());
        }
        std::ostringstream out, err;
        CliContext context{kvtest::demoProgramFolder(), out, err};
        const QStringList args =
            modelOptions(m, supply, "si") + QStringList{"--sections", "tech,acc", "--pdf", pdf};
        ASSERT_EQ(runDatasheetCommand(args, context), 0) << err.str();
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
    const Model unit{"cu", "R22", "2KH3-5.2/L"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString pdf = QString::fromStdString(dir.file("unit.pdf").string());
        std::ostringstream out, err;
        CliContext context{kvtest::demoProgramFolder(), out, err};
        const QStringList args =
            modelOptions(unit, 0, "si") +
            QStringList{"--language", c.language, "--sections", "sketch,tech,acc", "--pdf", pdf};
        ASSERT_EQ(runDatasheetCommand(args, context), 0) << err.str();
        const QString text = kvtest::pdfLayoutText(pdf).simplified();
        for (const QString& e : c.expected)
            EXPECT_TRUE(text.contains(e)) << e.toStdString();
        for (const char* english : {"Air-cooled", "Suction line", "Liquid line", "Cu/Al."})
            EXPECT_FALSE(text.contains(english)) << english;
    }
}
