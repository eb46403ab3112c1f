// Guards against catalogue texts that read as padding or as a number run into its unit: legend
// lines whose designations were whole words padded with dots ("Conduite d'aspiration... Raccord
// à braser", "Druckleitung. Lötanschluss") and values written without a blank before a letter
// unit ("5L"). Every model of every demonstration data file, in three languages and both unit
// sets, as the data sheet lists its legend, technical data and accessories.
#include "TestConfig.h"
#include "datasheet/DataSheetTexts.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "selection/SupplyList.h"
#include "support/LanguagesAndUnits.h"
#include "support/MessageRecorder.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"
#include "units/TUserParams.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kData = QStringLiteral(KV_PROGRAM_DIR "/kvn");

// The sheets of every model the windows offer, in the unit set of `units`.
QList<DataSheetRequest> everyModel(TUserParams& units) {
    QList<DataSheetRequest> requests;
    const QDir kvn(kData);
    for (const QString& file : kvn.entryList({"TC*.kvn", "SC*.kvn"})) {
        QList<CompressorRecord> records;
        EXPECT_TRUE(ReadCompressorRecords(kvn.filePath(file), records)) << file.toStdString();
        for (CompressorRecord& c : records) {
            if (c.Hidden)
                continue;
            DataSheetRequest r;
            r.Kind = file.startsWith("SC") ? ProductFamily::Screw : ProductFamily::SeparatingHood;
            ConvertModelUnits(c, units);
            r.ProductName = c.ModelName;
            r.Compressor = c;
            requests << r;
        }
    }
    for (const QString& file : kvn.entryList({"CU*.kvn"})) {
        QList<CondensingUnitRecord> records;
        EXPECT_TRUE(ReadUnitRecords(kvn.filePath(file), records)) << file.toStdString();
        QList<CompressorRecord> compressors;
        const QString refrigerant = QStringLiteral("R") + file.mid(2).chopped(4);
        EXPECT_TRUE(ReadCompressorRecords(
            CompressorFileName(kData, SeparatingHoodPrefix, refrigerant), compressors));
        const QStringList supplies = SupplyList(ProductFamily::CondensingUnit, Language::German());
        for (const CondensingUnitRecord& u : records) {
            TVC1 bundle;
            bundle.Unit = u;
            for (int s = 0; s < supplies.size(); ++s)
                if (AttachCompressor(bundle, compressors, s, supplies))
                    break;
            EXPECT_FALSE(bundle.Compressor.ModelName.isEmpty()) << u.UnitName.toStdString();
            ConvertUnitUnits(bundle, units);
            DataSheetRequest r;
            r.Kind = ProductFamily::CondensingUnit;
            r.ProductName = u.UnitName;
            r.Unit = bundle;
            requests << r;
        }
    }
    return requests;
}

} // namespace

TEST(DemoCatalogueTexts, LegendAndDataLinesHaveNoPaddingAndKeepUnitsApart) {
    // A legend line: a mark of the sketch of at most three characters ("A", "12", "G'") padded
    // with dots, a blank, then the description without any further run of dots.
    const QRegularExpression legendLine(QStringLiteral("^(\\S{1,3}?)\\.+ (.*)$"));
    // A number run into a letter unit: "5L", "22mm", "1.5kW".
    const QRegularExpression glued(QStringLiteral(
        "(^|[\\s(])[-+]?\\d+([.,]\\d+)?(L|l|kg|lb|mm|in|m³/h|kW|W|A|V|Hz|bar|psi|K|°C|°F)(\\s|$)"));
    for (const kvtest::LanguageAndUnits& lu : kvtest::kLanguagesAndUnits) {
        SCOPED_TRACE(lu.name());
        std::unique_ptr<TUserParams> units;
        lu.applyUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
        TextList descriptions, comments;
        kvtest::MessageRecorder messages;
        ASSERT_TRUE(LoadDescriptionTexts(kData, lu.language, descriptions, comments, messages));
        const QList<DataSheetRequest> requests = everyModel(*units);
        ASSERT_GT(requests.size(), 500);
        for (const DataSheetRequest& r : requests) {
            SCOPED_TRACE(r.ProductName.toStdString());
            const DataSheetTexts texts =
                BuildDataSheetTexts(r, descriptions, comments, lu.language, QLatin1Char('.'));
            ASSERT_FALSE(texts.Legend.isEmpty());
            for (const QString& line : texts.Legend) {
                const QRegularExpressionMatch m = legendLine.match(line);
                ASSERT_TRUE(m.hasMatch()) << line.toStdString();
                EXPECT_FALSE(m.captured(2).contains(QLatin1String(".."))) << line.toStdString();
                EXPECT_FALSE(glued.match(m.captured(2)).hasMatch()) << line.toStdString();
            }
            for (const QList<QStringList>* rows : {&texts.TechnicalData, &texts.Accessories}) {
                for (const QStringList& row : *rows) {
                    for (const QString& cell : row) {
                        EXPECT_FALSE(cell.contains(QLatin1String(".."))) << cell.toStdString();
                        EXPECT_FALSE(glued.match(cell).hasMatch()) << cell.toStdString();
                    }
                }
            }
        }
    }
}
