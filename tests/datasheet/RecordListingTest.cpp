// What the descriptive pages of the data sheet say for one model of each family of the
// demonstration catalogue: the technical data, the accessories, the notes and the dimension
// legend, compared line by line with a listing in tests/data/recordlines (German in full) and
// spot checked in English and French. KV_UPDATE_GOLDEN=1 rewrites the listings.
#include "TestConfig.h"
#include "datasheet/DataSheetTexts.h"
#include "productdata/CompressorFile.h"
#include "selection/SupplyList.h"
#include "support/MessageRecorder.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral(KV_PROGRAM_DIR "/kvn");

struct Model {
    const char* key;
    ProductFamily family;
    const char* refrigerant;
    const char* name;
};

const Model kModels[] = {
    {"tc", ProductFamily::SeparatingHood, "R404A", "4KH7-22"},
    {"sc", ProductFamily::Screw, "R134a", "KSA 84"},
    {"cu", ProductFamily::CondensingUnit, "R404A", "2KH5-18/L"},
};

// The request a selection window hands over for the model, without a selection result: the
// record pages depend on the record and the texts only.
DataSheetRequest request(const Model& m, Language l) {
    DataSheetRequest r;
    r.Kind = m.family;
    r.ProductName = QString::fromUtf8(m.name);
    r.RefrigerantName = QString::fromUtf8(m.refrigerant);
    r.SupplyText = QStringLiteral("Z: 230/400V 50 Hz");
    if (m.family == ProductFamily::CondensingUnit) {
        const UnitLoadResult units =
            LoadUnitFile(kFolder, r.RefrigerantName, 0, 0, SupplyList(m.family, l), nullptr);
        for (const TVC1& unit : units.Units) {
            if (unit.Unit.UnitName == r.ProductName)
                r.Unit = unit;
        }
        return r;
    }
    const QString prefix =
        m.family == ProductFamily::Screw ? QStringLiteral("SC") : QStringLiteral("TC");
    QList<CompressorRecord> records;
    ReadCompressorRecords(CompressorFileName(kFolder, prefix, r.RefrigerantName), records);
    for (const CompressorRecord& c : records) {
        if (c.ModelName == r.ProductName)
            r.Compressor = c;
    }
    return r;
}

DataSheetTexts sheetTexts(const Model& m, Language l) {
    TextList descriptions;
    TextList comments;
    kvtest::MessageRecorder messages;
    LoadDescriptionTexts(kFolder, l, descriptions, comments, messages);
    const QChar separator = l == Language::English() ? QLatin1Char('.') : QLatin1Char(',');
    return BuildDataSheetTexts(request(m, l), descriptions, comments, l, separator);
}

QString rstripped(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && s[end - 1].isSpace())
        --end;
    return s.left(end);
}

// One line per row: the label as set in, " | ", the value; then the notes and legend lines.
QStringList listing(const DataSheetTexts& t) {
    QStringList lines;
    const auto rows = [&](const char* title, const QList<QStringList>& table) {
        lines << QStringLiteral("== ") + QString::fromUtf8(title);
        for (const QStringList& row : table)
            lines << rstripped(row.value(0) + QStringLiteral(" | ") + row.value(1));
    };
    const auto text = [&](const char* title, const QStringList& texts) {
        lines << QStringLiteral("== ") + QString::fromUtf8(title);
        for (const QString& line : texts)
            lines << rstripped(line);
    };
    rows("technical data", t.TechnicalData);
    rows("accessories", t.Accessories);
    text("notes", t.Notes);
    text("dimension legend", t.Legend);
    return lines;
}

QString goldenPath(const Model& m) {
    return QStringLiteral(KV_TEST_DATA_DIR "/recordlines/%1-de.txt").arg(QLatin1String(m.key));
}

class RecordListing : public ::testing::TestWithParam<Model> {};

} // namespace

TEST_P(RecordListing, GermanPagesReadAsTheListing) {
    const Model m = GetParam();
    const QStringList actual = listing(sheetTexts(m, Language::German()));
    ASSERT_GT(actual.size(), 20) << "the demonstration record was not found";
    QFile file(goldenPath(m));
    if (qEnvironmentVariableIsSet("KV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath(m).toStdString();
    QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    expected.removeLast();
    // Line by line, so that a failure names the row that changed.
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual.value(i), expected.value(i)) << m.key << " line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(DemoCatalogue, RecordListing, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.key); });

// The other languages: their own headings, labels and decimal separator, the same rules.
TEST(RecordListing, EnglishAndFrenchSpotChecks) {
    struct Spot {
        const Model& model;
        Language language;
        const char* line;
    };
    const Spot spots[] = {
        {kModels[0], Language::English(), "Mechanical data: |"},
        {kModels[0], Language::English(), "    Swept volume at 1500 rpm | 22.86 m³/h"},
        {kModels[0], Language::English(),
         "    Oil type | Polyol ester oil (POE) ISO VG 32  (KRYOLUB ISO 6743-3)"},
        {kModels[0], Language::English(),
         "    Suction and discharge shut-off valves | Standard (factory fitted)"},
        {kModels[0], Language::French(), "    Refroidissement du moteur | refroidi par gaz aspiré"},
        {kModels[0], Language::French(),
         "    Résistance de carter | Option (nécessaire en basse température)"},
        {kModels[0], Language::French(),
         "A... Longueur"
         "                                               547 mm"},
        {kModels[0], Language::French(),
         "7... Conduite d'aspiration, raccord à braser"
         "                 28 mm"},
        {kModels[1], Language::English(), "    Electrical supply | Z: 230/400V 50 Hz"},
        {kModels[2], Language::English(), "    Type: | 2KH5-18"},
        {kModels[2], Language::French(), "    Ventilateur: |"},
        {kModels[2], Language::French(), "      Niveau de pression sonore à 10 m | 69 dB(A)"},
    };
    for (const Spot& s : spots) {
        const QStringList lines = listing(sheetTexts(s.model, s.language));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(s.line)))
            << s.model.key << " " << s.language.index() << ": " << s.line;
    }
}
