#include "cli/PrintOptions.h"

#include "pictures/ProductPictures.h"
#include "platform/IniFile.h"
#include "project/CustomerLines.h"
#include "project/CustomerRegister.h"
#include "selection/SelectionPrintout.h"
#include "shell/ProgramPaths.h"
#include "shell/ProgramSettings.h"
#include "shell/ProgramVersion.h"

#include <QRegularExpression>

const char* const kPrintOptionsUsage =
    "printout: [--pdf FILE [--print-name TEXT] [--print-company TEXT] [--print-comment TEXT]\n"
    "    [--customer N] [--date YYYY-MM-DD]]\n"
    "--pdf writes the printout into a PDF file, with the sender lines of the print dialog\n"
    "(without them the maker's letterhead), customer N of the customer register (counted\n"
    "from 1) and the printed date (default today).\n";

namespace {

const QStringList kOptions = {"--pdf",           "--print-name", "--print-company",
                              "--print-comment", "--customer",   "--date"};

} // namespace

bool TakePrintOptions(QStringList& args, PrintOptions& options, QString& error) {
    QStringList rest;
    bool senderGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!kOptions.contains(a)) {
            rest << a;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + QStringLiteral(" needs a value");
            return false;
        }
        const QString value = args[++i];
        if (a == QLatin1String("--pdf")) {
            if (value.isEmpty()) {
                error = QStringLiteral("--pdf needs a file name");
                return false;
            }
            options.pdfFile = value;
        } else if (a == QLatin1String("--print-name")) {
            options.sender.name = value;
        } else if (a == QLatin1String("--print-company")) {
            options.sender.company = value;
        } else if (a == QLatin1String("--print-comment")) {
            options.sender.comment = value;
        } else if (a == QLatin1String("--customer")) {
            static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
            const int n = digits.match(value).hasMatch() ? value.toInt() : 0;
            if (n < 1) {
                error = QStringLiteral("--customer needs the number of a register entry, "
                                       "counted from 1");
                return false;
            }
            options.customer = n;
        } else { // --date
            static const QRegularExpression iso(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
            const QDate date =
                iso.match(value).hasMatch() ? QDate::fromString(value, Qt::ISODate) : QDate();
            if (!date.isValid()) {
                error = QStringLiteral("--date needs a date written YYYY-MM-DD");
                return false;
            }
            options.date = date;
        }
        senderGiven = senderGiven || a != QLatin1String("--pdf");
    }
    if (senderGiven && options.pdfFile.isEmpty()) {
        error = QStringLiteral("the printout options need --pdf FILE");
        return false;
    }
    args = rest;
    return true;
}

bool ResolvePrintData(const PrintOptions& options, const QString& programFolder, Language language,
                      PrintDialogData& data, QString& error) {
    data = PrintDialogData();
    data.setSection(301, true);
    data.sender = options.sender;
    if (options.customer <= 0)
        return true;
    CustomerRegister customers(ProgramPaths::inFolder(programFolder).customerRegister);
    // A damaged register keeps its whole entries before the damage, as the program does.
    customers.load();
    if (options.customer > customers.count()) {
        error = QStringLiteral("--customer %1: the customer register has %2 entr%3")
                    .arg(options.customer)
                    .arg(customers.count())
                    .arg(customers.count() == 1 ? QStringLiteral("y") : QStringLiteral("ies"));
        return false;
    }
    data.addCustomer = true;
    data.customerCaptions = CustomerCaptionList(language);
    data.customerValues = CustomerValueList(customers.entries()[options.customer - 1]);
    return true;
}

LetterheadData CliLetterhead(const QString& programFolder, Language language,
                             const PrintOptions& options) {
    const ProgramPaths paths = ProgramPaths::inFolder(programFolder);
    const MakerData maker = ProgramSettings::read(IniFile(paths.settingsFile)).maker;
    LetterheadData letterhead;
    letterhead.language = language;
    letterhead.maker = {maker.name, maker.address1, maker.address2, maker.phone, maker.fax};
    letterhead.sender = options.sender;
    letterhead.logo = PrintGraphic::fromImage(ProductPictures::logo().toImage());
    letterhead.programVersion = ProgramVersion(paths.settingsFile);
    letterhead.date = options.date;
    return letterhead;
}

int WriteSelectionPdf(const SelectionSnapshot& snapshot, const PrintOptions& options,
                      const QString& programFolder, QString& error) {
    PrintDialogData data;
    if (!ResolvePrintData(options, programFolder, snapshot.Lang, data, error))
        return 2;
    const LetterheadData letterhead = CliLetterhead(programFolder, snapshot.Lang, options);
    return PrintSelectionToPdf(snapshot, letterhead, data, options.pdfFile, &error) ? 0 : 1;
}
