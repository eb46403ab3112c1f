#include "cli/PrintOptions.h"

#include "cli/CommandOptions.h"
#include "platform/IniFile.h"
#include "project/CustomerLines.h"
#include "project/CustomerRegister.h"
#include "selection/SelectionPrintout.h"
#include "shell/ProgramLetterhead.h"
#include "shell/ProgramPaths.h"
#include "shell/ProgramSettings.h"

#include <algorithm>

const char* const kPrintOptionsUsage =
    "printout: [--pdf FILE [--print-name TEXT] [--print-company TEXT] [--print-comment TEXT]\n"
    "    [--customer N] [--date YYYY-MM-DD]]\n"
    "--pdf writes the printout into a PDF file, with the sender lines of the print dialog\n"
    "(without them the maker's letterhead), customer N of the customer register (counted\n"
    "from 1) and the printed date (default today).\n";

namespace {

const QList<CommandOption>& printTable() {
    static const QList<CommandOption> table = {
        {"--pdf", true,
         [](const QString& value, QString& error) {
             if (!value.isEmpty())
                 return true;
             error = QStringLiteral("--pdf needs a file name");
             return false;
         }},
        {"--print-name"},
        {"--print-company"},
        {"--print-comment"},
        {"--customer", true, CheckWith(&ParseCustomerOption)},
        {"--date", true, CheckWith(&ParseDateOption)},
    };
    return table;
}

} // namespace

bool TakePrintOptions(QStringList& args, PrintOptions& options, QString& error) {
    GivenOptions given;
    QStringList rest = args;
    if (!TakeOptions(rest, printTable(), given, error))
        return false;
    options.pdfFile = given.value(QStringLiteral("--pdf"));
    options.sender.name = given.value(QStringLiteral("--print-name"));
    options.sender.company = given.value(QStringLiteral("--print-company"));
    options.sender.comment = given.value(QStringLiteral("--print-comment"));
    if (given.has(QStringLiteral("--customer")))
        ParseCustomerOption(given.value(QStringLiteral("--customer")), options.customer, error);
    if (given.has(QStringLiteral("--date")))
        ParseDateOption(given.value(QStringLiteral("--date")), options.date, error);
    const bool senderGiven =
        std::any_of(printTable().begin() + 1, printTable().end(),
                    [&given](const CommandOption& o) { return given.has(o.name); });
    if (senderGiven && options.pdfFile.isEmpty()) {
        error = QStringLiteral("the printout options need --pdf FILE");
        return false;
    }
    args = rest;
    return true;
}

bool CustomerEntry(const QString& programFolder, int number, CustomerRecord& customer,
                   QString& error) {
    CustomerRegister customers(ProgramPaths::inFolder(programFolder).customerRegister);
    // A damaged register keeps its whole entries before the damage, as the program does.
    customers.load();
    if (number < 1 || number > customers.count()) {
        error = QStringLiteral("--customer %1: the customer register has %2 entr%3")
                    .arg(number)
                    .arg(customers.count())
                    .arg(customers.count() == 1 ? QStringLiteral("y") : QStringLiteral("ies"));
        return false;
    }
    customer = customers.entries()[number - 1];
    return true;
}

bool ResolvePrintData(const PrintOptions& options, const QString& programFolder, Language language,
                      PrintDialogData& data, QString& error) {
    data = PrintDialogData();
    data.setSection(301, true);
    data.sender = options.sender;
    if (options.customer <= 0)
        return true;
    CustomerRecord customer;
    if (!CustomerEntry(programFolder, options.customer, customer, error))
        return false;
    data.addCustomer = true;
    data.customerCaptions = CustomerCaptionList(language);
    data.customerValues = CustomerValueList(customer);
    return true;
}

LetterheadData CliLetterhead(const QString& programFolder, Language language,
                             const PrintOptions& options) {
    const ProgramPaths paths = ProgramPaths::inFolder(programFolder);
    const MakerData maker = ProgramSettings::read(IniFile(paths.settingsFile)).maker;
    LetterheadData letterhead =
        ProgramLetterhead(maker, paths.settingsFile, language, options.date);
    letterhead.sender = options.sender;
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
