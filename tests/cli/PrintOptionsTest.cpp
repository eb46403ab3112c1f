// The printout options of kryonvel-cli: parsing, the customer of the register, the PDF file.
#include "cli/PrintOptions.h"
#include "cli/SelectCommand.h"

#include "SnapshotSamples.h"
#include "TestConfig.h"
#include "platform/IniFile.h"
#include "project/CustomerLines.h"
#include "project/CustomerRegister.h"
#include "selection/PrintSelection.h"
#include "shell/ProgramContext.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Texts.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using kvtest::pdfText;

class CliPrintout : public ::testing::Test {
protected:
    CliPrintout() {
        dir.write("Kryonvel.ini", "[Internet]\nName=KRYONVEL Kältetechnik GmbH\n"
                                  "Ad1=Industriestraße 12\nPhone=+49 123 4567-0\n"
                                  "[Settings]\nVersion=102003\n");
    }
    QString folder() const { return QString::fromStdString(dir.str()) + QLatin1Char('/'); }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name).string()); }
    void writeRegister(int entries) {
        CustomerRegister reg(CustomerRegister::fileIn(folder()));
        for (int i = 1; i <= entries; ++i) {
            CustomerRecord c;
            c.name = QStringLiteral("Kunde %1").arg(i);
            c.phone = QString::number(i);
            c.address1 = QStringLiteral("Weg %1").arg(i);
            reg.store(c);
        }
        ASSERT_TRUE(reg.save());
    }
    kvtest::TempDir dir;
};

} // namespace

TEST(PrintOptions, TakesItsOptionsAndLeavesTheCommandsOwn) {
    QStringList args{"--family",
                     "tc",
                     "--pdf",
                     "out.pdf",
                     "--t0",
                     "-10",
                     "--print-name",
                     "Erika Mustermann",
                     "--customer",
                     "2",
                     "--date",
                     "2024-05-17",
                     "--print-company",
                     "Büro",
                     "--print-comment",
                     "--pdf"};
    PrintOptions options;
    QString error;
    ASSERT_TRUE(TakePrintOptions(args, options, error)) << error.toStdString();
    EXPECT_EQ(args, QStringList({"--family", "tc", "--t0", "-10"}));
    EXPECT_TRUE(options.wanted());
    EXPECT_EQ(options.pdfFile, QStringLiteral("out.pdf"));
    EXPECT_EQ(options.sender.name, QStringLiteral("Erika Mustermann"));
    EXPECT_EQ(options.sender.company, QStringLiteral("Büro"));
    // A value that looks like an option is still the value.
    EXPECT_EQ(options.sender.comment, QStringLiteral("--pdf"));
    EXPECT_EQ(options.customer, 2);
    EXPECT_EQ(options.date, QDate(2024, 5, 17));

    QStringList none{"--family", "cu"};
    PrintOptions empty;
    EXPECT_TRUE(TakePrintOptions(none, empty, error));
    EXPECT_FALSE(empty.wanted());
    EXPECT_EQ(none.size(), 2);
}

TEST(PrintOptions, WrongValuesAreUsageErrors) {
    const QList<QStringList> wrong{
        {"--pdf"},
        {"--pdf", ""},
        {"--pdf", "a.pdf", "--customer"},
        {"--pdf", "a.pdf", "--customer", "0"},
        {"--pdf", "a.pdf", "--customer", "-1"},
        {"--pdf", "a.pdf", "--customer", "x"},
        {"--pdf", "a.pdf", "--customer", "1.5"},
        {"--pdf", "a.pdf", "--customer", "99999999999"},
        {"--pdf", "a.pdf", "--date", "2024-13-01"},
        {"--pdf", "a.pdf", "--date", "2024-02-30"},
        {"--pdf", "a.pdf", "--date", "17.05.2024"},
        {"--pdf", "a.pdf", "--date", "2024-5-17"},
        {"--print-name", "Erika"},
        {"--customer", "1"},
    };
    for (QStringList args : wrong) {
        const QStringList given = args;
        PrintOptions options;
        QString error;
        EXPECT_FALSE(TakePrintOptions(args, options, error)) << given.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(CliPrintout, CustomerIsAnEntryOfTheRegisterCountedFromOne) {
    PrintOptions options;
    options.pdfFile = file("a.pdf");
    options.customer = 1;
    PrintDialogData data;
    QString error;
    EXPECT_FALSE(ResolvePrintData(options, folder(), Language::English(), data, error));
    EXPECT_TRUE(error.contains(QStringLiteral("0 entries"))) << error.toStdString();

    writeRegister(2);
    options.customer = 2;
    ASSERT_TRUE(ResolvePrintData(options, folder(), Language::English(), data, error));
    EXPECT_TRUE(data.addCustomer);
    EXPECT_TRUE(data.section(301));
    EXPECT_EQ(data.customerCaptions, CustomerCaptionList(Language::English()));
    EXPECT_EQ(data.customerValues.value(1), QStringLiteral("Kunde 2"));
    options.customer = 3;
    EXPECT_FALSE(ResolvePrintData(options, folder(), Language::English(), data, error));
    EXPECT_TRUE(error.contains(QStringLiteral("2 entries"))) << error.toStdString();
}

TEST_F(CliPrintout, WritesThePrintoutWithTheProgramFoldersLetterhead) {
    writeRegister(1);
    const SelectionSnapshot s =
        kvtest::sampleSnapshot(ProductFamily::CondensingUnit, Language::English());
    PrintOptions options;
    options.pdfFile = file("out.pdf");
    options.date = QDate(2024, 5, 17);
    options.customer = 1;
    QString error;
    ASSERT_EQ(WriteSelectionPdf(s, options, folder(), error), 0) << error.toStdString();
    const QString text = pdfText(options.pdfFile);
    EXPECT_TRUE(text.contains(QStringLiteral("KRYONVEL Kältetechnik GmbH")));
    EXPECT_TRUE(text.contains(QStringLiteral("Version  1.2.3")) ||
                text.contains(QStringLiteral("Version 1.2.3")));
    EXPECT_TRUE(text.contains(QLocale::system().toString(options.date, QLocale::ShortFormat)));
    EXPECT_TRUE(text.contains(QStringLiteral("Kunde 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Condensing Unit: KVC 2-12.4Y")));
    for (const QString& label : s.RowLabels)
        EXPECT_TRUE(text.contains(label)) << label.toStdString();

    // With sender lines they replace the maker's.
    options.sender.name = QStringLiteral("Erika Mustermann");
    ASSERT_EQ(WriteSelectionPdf(s, options, folder(), error), 0);
    EXPECT_TRUE(pdfText(options.pdfFile).contains(QStringLiteral("Erika Mustermann")));
    EXPECT_FALSE(pdfText(options.pdfFile).contains(QStringLiteral("Industriestraße")));
}

// The windows and the command line print one letterhead: the same maker lines, logo and version
// for the same program folder.
TEST_F(CliPrintout, WindowsAndCommandLinePrintTheSameLetterhead) {
    ProgramContext context;
    context.paths = ProgramPaths::inFolder(folder());
    context.maker = ProgramSettings::read(IniFile(context.paths.settingsFile)).maker;
    PrintOptions options;
    options.date = QDate(2024, 5, 17);
    for (const Language language : {Language::German(), Language::English(), Language::French()}) {
        const LetterheadData window = ProgramLetterhead(context, language);
        const LetterheadData cli = CliLetterhead(folder(), language, options);
        EXPECT_EQ(cli.language.index(), language.index());
        EXPECT_EQ(window.language.index(), language.index());
        const QStringList windowMaker{window.maker.name, window.maker.address1,
                                      window.maker.address2, window.maker.phone, window.maker.fax};
        const QStringList cliMaker{cli.maker.name, cli.maker.address1, cli.maker.address2,
                                   cli.maker.phone, cli.maker.fax};
        EXPECT_EQ(windowMaker, cliMaker);
        EXPECT_EQ(cli.maker.name, QStringLiteral("KRYONVEL Kältetechnik GmbH"));
        EXPECT_EQ(window.programVersion, QStringLiteral("1.2.3"));
        EXPECT_EQ(cli.programVersion, window.programVersion);
        ASSERT_FALSE(window.logo.isNull());
        EXPECT_EQ(cli.logo.size(), window.logo.size());
        // Only the date differs: the command line's is the one it was given.
        EXPECT_FALSE(window.date.isValid());
        EXPECT_EQ(cli.date, options.date);
    }
}

TEST_F(CliPrintout, FailuresGiveTheirExitCodeAndLeaveNoFile) {
    const SelectionSnapshot s = kvtest::sampleSnapshot(ProductFamily::Screw, Language::German());
    PrintOptions options;
    options.pdfFile = file("missing/out.pdf");
    QString error;
    EXPECT_EQ(WriteSelectionPdf(s, options, folder(), error), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("out.pdf"))) << error.toStdString();

    options.pdfFile = file("out.pdf");
    options.customer = 4;
    EXPECT_EQ(WriteSelectionPdf(s, options, folder(), error), 2);
    EXPECT_FALSE(QFile::exists(options.pdfFile));
}

// select --pdf prints what select shows, on the demonstration catalogue; a file that cannot be
// written is a failure with exit code 1.
TEST(CliSelectPrintout, SelectWritesThePrintoutOfItsSelection) {
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("select.pdf").string());
    const QStringList select =
        QStringList{"--family", "tc", "--refrigerant", "R404A", "--supply", "0"} +
        kvtest::kDemoConditions +
        QStringList{"--capacity", "15", "--language", "en", "--format", "csv"};
    const auto run = [&](const QStringList& extra, std::string& out) {
        const kvtest::CommandRun r = kvtest::runCommand(runSelectCommand, select + extra);
        out = r.out + r.err;
        return r.code;
    };
    std::string csv;
    ASSERT_EQ(run({"--pdf", pdf, "--date", "2024-05-17"}, csv), 0) << csv;
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    // Every label and the selected model's name as the table shows them.
    const QStringList rows = QString::fromStdString(csv).split('\n', Qt::SkipEmptyParts);
    for (const QString& row : rows)
        EXPECT_TRUE(text.contains(row.section(',', 0, 0).remove('"'))) << row.toStdString();

    std::string failure;
    EXPECT_EQ(
        run({"--pdf", QString::fromStdString(dir.file("no/such/folder/x.pdf").string())}, failure),
        1);
    EXPECT_FALSE(failure.empty());
}

// Guards against select --pdf writing nothing for inputs the validation refuses: the window
// prints such a selection, with every result row and the error lines, and so does the command.
TEST(CliSelectPrintout, RefusedInputsArePrintedAndStillExitTwo) {
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("refused.pdf").string());
    const QStringList select{"--family",
                             "sc",
                             "--refrigerant",
                             "R134a",
                             "--supply",
                             "0",
                             "--t0",
                             "-100",
                             "--tc",
                             "40",
                             "--superheat",
                             "10",
                             "--useful-superheat",
                             "7",
                             "--subcooling",
                             "0",
                             "--capacity",
                             "50",
                             "--language",
                             "en",
                             "--pdf",
                             pdf,
                             "--date",
                             "2024-05-17"};
    const kvtest::CommandRun r = kvtest::runCommand(runSelectCommand, select);
    ASSERT_EQ(r.code, 2);
    const QString refusal = QString::fromStdString(r.err).section('\n', 0, 0).trimmed();
    ASSERT_FALSE(refusal.isEmpty());
    const QStringList lines = kvtest::pdfLayoutLines(pdf);
    ASSERT_FALSE(lines.isEmpty());
    const auto lineWith = [&lines](const QString& start) {
        for (const QString& line : lines)
            if (line.simplified().startsWith(start))
                return line.simplified();
        return QString();
    };
    const QString product = StripAmpersands(Language::English().text(TextId::MenuScrewCompressor));
    EXPECT_EQ(lineWith(product), product + QStringLiteral(":"));
    EXPECT_TRUE(lineWith(QStringLiteral("Compressor type")).contains(QStringLiteral("KSA")));
    for (const char* label : {"Refrigerating capacity [kW] :", "Power input [kW] :", "COP [-] :"})
        EXPECT_EQ(lineWith(QString::fromUtf8(label)), QString::fromUtf8(label));
    EXPECT_FALSE(lineWith(refusal).isEmpty()) << refusal.toStdString();
}
