// kryonvel-cli models lists a family's models as its selection window loads them: condensing
// units from their own files, screw compressors with a blank supply letter.
#include "cli/ModelsCommand.h"
#include "cli/InquiryCommand.h"
#include "cli/TenderCommand.h"

#include "TestConfig.h"
#include "productdata/CondensingUnitFile.h"
#include "support/CommandRun.h"
#include "support/FileContents.h"
#include "support/TempDir.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct Listing {
    int code = 0;
    std::string err;
    QStringList names;
    QStringList letters; // the supply column of each row
};

// Each row: the model name in 24 columns, the supply letter in 8, the displacement.
Listing listModels(const QStringList& args) {
    const kvtest::CommandRun run = kvtest::runCommand(runModelsCommand, args);
    Listing listing;
    listing.code = run.code;
    listing.err = run.err;
    QStringList lines = run.outText().split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        listing.names << lines[i].left(24).trimmed();
        listing.letters << lines[i].mid(24, 8).trimmed();
    }
    return listing;
}

// Guards against the condensing unit files being read with the compressor file loader.
TEST(ModelsCommand, ListsTheCondensingUnitsOfTheirOwnFile) {
    QList<CondensingUnitRecord> records;
    ASSERT_TRUE(ReadUnitRecords(QStringLiteral(KV_PROGRAM_DIR "/kvn/CU404A.kvn"), records));
    QStringList airUnits;
    for (const CondensingUnitRecord& r : records)
        if (r.CoolingMedium == 0)
            airUnits << r.UnitName;
    ASSERT_FALSE(airUnits.isEmpty());

    const Listing listing = listModels({QStringLiteral("CU"), QStringLiteral("R404A")});
    EXPECT_EQ(listing.code, 0) << listing.err;
    EXPECT_EQ(listing.err, "");
    ASSERT_EQ(listing.names.size(), airUnits.size());
    for (const QString& name : airUnits)
        EXPECT_TRUE(listing.names.contains(name)) << name.toStdString();
    // Each unit shows the supply letter of its compressor.
    for (const QString& letter : listing.letters)
        EXPECT_EQ(letter.size(), 1) << "supply column \"" << letter.toStdString() << "\"";
}

// Guards against screw compressors being listed with the letters of the other families.
TEST(ModelsCommand, ScrewCompressorsHaveABlankSupplyLetter) {
    for (const char* supply : {"0", "1"}) {
        const Listing listing = listModels({QStringLiteral("SC"), QStringLiteral("R404A"),
                                            QStringLiteral("--supply"), QLatin1String(supply)});
        EXPECT_EQ(listing.code, 0) << listing.err;
        ASSERT_FALSE(listing.names.isEmpty()) << "supply " << supply;
        for (const QString& letter : listing.letters)
            EXPECT_EQ(letter, QString()) << "supply " << supply;
    }
    // The separating hood compressors keep their own letters.
    const Listing hood = listModels({QStringLiteral("TC"), QStringLiteral("R404A")});
    EXPECT_EQ(hood.code, 0);
    ASSERT_FALSE(hood.letters.isEmpty());
    EXPECT_EQ(hood.letters.first(), QStringLiteral("Z"));
}

// Guards against a screw compressor's documents naming the first supply list entry whatever
// supply was chosen: without a supply of its own the chosen entry stands.
TEST(ModelsCommand, ScrewCompressorDocumentsNameTheChosenSupply) {
    const QStringList selection = {"--family",
                                   "sc",
                                   "--refrigerant",
                                   "R134a",
                                   "--supply",
                                   "1",
                                   "--t0",
                                   "0",
                                   "--tc",
                                   "40",
                                   "--superheat",
                                   "10",
                                   "--useful-superheat",
                                   "10",
                                   "--subcooling",
                                   "5",
                                   "--capacity",
                                   "200"};
    const std::string body = kvtest::outputOf(runInquiryCommand, selection + QStringList{"--body"});
    EXPECT_NE(body.find("440-480V /3/ 60Hz"), std::string::npos) << body;

    kvtest::TempDir dir;
    const QString txt = QString::fromStdString(dir.file("tender.txt").string());
    kvtest::outputOf(runTenderCommand, selection + QStringList{"--txt", txt});
    ASSERT_TRUE(QFile::exists(txt));
    const QString tender = kvtest::fileText(txt);
    EXPECT_TRUE(tender.contains(QStringLiteral("\t440-480V /3/ 60Hz\n"))) << tender.toStdString();
    EXPECT_FALSE(tender.contains(QStringLiteral("50Hz"))) << tender.toStdString();
}

} // namespace
