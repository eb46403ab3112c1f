// kryonvel-cli inquiry on the demonstration catalogue: the mail body, the mail program's
// arguments (never with an address that is not plain), the letter and fax printouts, and the
// inquiry of a project file.
#include "cli/InquiryCommand.h"
#include "cli/SelectCommand.h"

#include "TestConfig.h"
#include "inquiry/MailCommand.h"
#include "project/CustomerRegister.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "units/UnitSets.h"

#include <QJsonArray>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using kvtest::pdfText;

// A program folder of its own settings and customer register, with the build's data.
class InquiryCommandTest : public ::testing::Test {
protected:
    InquiryCommandTest() {
        kvtest::linkDemoEntries(dir.path(), {"kvn", "Reflibs", "UNITS31.xxx"});
        writeSettings("sales@kryonvel.example");
        CustomerRecord customer;
        customer.name = QStringLiteral("Eis AG");
        customer.address1 = QStringLiteral("Kaiweg 2");
        CustomerRegister reg(CustomerRegister::fileIn(folder()));
        reg.store(customer);
        EXPECT_TRUE(reg.save());
    }

    void writeSettings(const std::string& salesMail) {
        dir.write("Kryonvel.ini", "[Internet]\nName=KRYONVEL Kältetechnik GmbH\nFax=0761 99\n"
                                  "EMailsales=" +
                                      salesMail +
                                      "\n[PersData]\nName=Ann Berg\nCompany=Berg Kälte\n"
                                      "Post1=Hafen 1\nPhone=0761 1\nFax=0761 2\n");
    }
    QString folder() const { return QString::fromStdString(dir.str()) + QLatin1Char('/'); }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name).string()); }

    int run(QStringList args) {
        last = kvtest::runCommand(runInquiryCommand, args, folder());
        return last.code;
    }
    static QStringList selection() {
        return QStringList{"--family", "tc", "--refrigerant", "R404A", "--supply", "0"} +
               kvtest::kDemoConditions + QStringList{"--capacity", "10"};
    }

    kvtest::TempDir dir;
    kvtest::CommandRun last; // what the last run said
};

TEST_F(InquiryCommandTest, BodyAndMailArgumentsOfASelectedModel) {
    ASSERT_EQ(run(selection() << "--pieces"
                              << "3"
                              << "--comment"
                              << "Kühlhaus 7"
                              << "--body"),
              0)
        << last.err;
    const QString body = last.outText();
    EXPECT_TRUE(body.startsWith(QStringLiteral("Absender:\r\n     Name: Ann Berg\r\n")));
    EXPECT_TRUE(body.contains(QStringLiteral("\r\n     Typ: 3KH5-21\r\n     Stück: 3\r\n")));
    EXPECT_TRUE(body.contains(QStringLiteral("          Kälteleistung: 10kW\r\n")));
    EXPECT_TRUE(body.contains(QStringLiteral("          Sauggastemperatur: 0°C\r\n")));
    EXPECT_TRUE(body.endsWith(QStringLiteral("     Bemerkung:\r\n          Kühlhaus 7\r\n")));

    // The argument list carries exactly that body to the maker's sales address.
    ASSERT_EQ(run(selection() << "--pieces"
                              << "3"
                              << "--comment"
                              << "Kühlhaus 7"
                              << "--subject"
                              << "Preis?"
                              << "--mail-args"),
              0)
        << last.err;
    const QJsonArray arguments = last.jsonArray();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_EQ(arguments[0].toString(),
              MailCommandParts::mailtoUri(QStringLiteral("sales@kryonvel.example"),
                                          QStringLiteral("Preis?"), body));
}

TEST_F(InquiryCommandTest, AddressesThatAreNotPlainAreRefused) {
    for (const char* address : {"mailto:x@y?attach=/etc/passwd", "--option", "a b@kryonvel.example",
                                "sales@kryonvel.example?cc=x@y", "-x@kryonvel.example"}) {
        writeSettings(address);
        EXPECT_EQ(run(selection() << "--mail-args"), 2) << address;
        EXPECT_TRUE(last.out.empty()) << address;
        EXPECT_FALSE(last.err.empty()) << address;
    }
}

TEST_F(InquiryCommandTest, LetterAndFaxFormWithACustomer) {
    ASSERT_EQ(run(selection() << "--customer"
                              << "1"
                              << "--date"
                              << "2024-05-01"
                              << "--pdf" << file("letter.pdf")),
              0)
        << last.err;
    const QString letter = pdfText(file("letter.pdf"));
    for (const char* expected :
         {"3KH5-21", "Eis AG", "Kaiweg 2", "Ann Berg", "Auslegungsbedingungen"})
        EXPECT_TRUE(letter.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(letter.contains(QStringLiteral("FAX")));

    ASSERT_EQ(run(selection() << "--pdf" << file("fax.pdf") << "--fax"), 0) << last.err;
    const QString fax = pdfText(file("fax.pdf"));
    EXPECT_TRUE(fax.contains(QStringLiteral("FAX")));
    EXPECT_TRUE(fax.contains(QStringLiteral("Fax: 0761 99")));

    // Wrong use: two outputs, --fax without --pdf, a customer the register does not have.
    EXPECT_EQ(run(selection() << "--body"
                              << "--mail-args"),
              2);
    EXPECT_EQ(run(selection() << "--body"
                              << "--fax"),
              2);
    EXPECT_EQ(run(selection() << "--body"
                              << "--customer"
                              << "2"),
              2);
}

TEST_F(InquiryCommandTest, InquiryOfAProjectFile) {
    const kvtest::CommandRun select = kvtest::runCommand(
        runSelectCommand, selection() << "--project-out" << file("p.pfr"), folder());
    ASSERT_EQ(select.code, 0) << select.err;
    ASSERT_EQ(run({"--project", file("p.pfr"), "--language", "en", "--body"}), 0) << last.err;
    const QString body = last.outText();
    EXPECT_TRUE(body.contains(QStringLiteral("     Model: 3KH5-21\r\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("          Evaporating temperature: -10°C\r\n")));
    EXPECT_EQ(run({"--project", file("missing.pfr"), "--body"}), 1);
}

// Guards against the inquiry of a project dropping what an earlier inquiry stored in it.
TEST_F(InquiryCommandTest, ProjectKeepsTheStoredSubjectPiecesCommentAndCustomer) {
    const kvtest::CommandRun select = kvtest::runCommand(
        runSelectCommand, selection() << "--project-out" << file("p.pfr"), folder());
    ASSERT_EQ(select.code, 0) << select.err;
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, folder() + QStringLiteral("UNITS31.xxx"));
    TCustomerSettings project(units.get(), Language::German());
    ASSERT_TRUE(ReadProjectFile(file("p.pfr"), project));
    project.Record().Subject = QStringLiteral("Kühlhaus Nord");
    project.Record().Pieces = 4;
    project.Record().Comment = QStringLiteral("Lieferung im Mai");
    project.Record().Customer.name = QStringLiteral("Frost KG");
    ASSERT_TRUE(WriteProjectFile(file("p.pfr"), project.Record()));

    ASSERT_EQ(run({"--project", file("p.pfr"), "--body"}), 0) << last.err;
    const QString body = last.outText();
    for (const char* expected : {"     Stück: 4\r\n", "Frost KG", "          Lieferung im Mai\r\n"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << body.toStdString();
    ASSERT_EQ(run({"--project", file("p.pfr"), "--mail-args"}), 0) << last.err;
    const QString uri = last.jsonArray().at(0).toString();
    EXPECT_TRUE(uri.contains(QUrl::toPercentEncoding(QStringLiteral("Kühlhaus Nord"))))
        << uri.toStdString();

    // What is given on the command line wins over what was stored.
    ASSERT_EQ(run({"--project", file("p.pfr"), "--pieces", "2", "--body"}), 0) << last.err;
    EXPECT_TRUE(last.outText().contains(QStringLiteral("     Stück: 2\r\n")));
}

} // namespace
