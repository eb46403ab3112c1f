#include "cli/InquiryCommand.h"

#include "cli/CommandOptions.h"
#include "cli/CommandText.h"
#include "cli/OutputFiles.h"
#include "cli/PrintOptions.h"
#include "cli/SelectOptions.h"
#include "inquiry/InquiryLetter.h"
#include "inquiry/InquiryText.h"
#include "inquiry/MailCommand.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "project/TCustomerSettings.h"
#include "selection/ProjectMapping.h"
#include "shell/ProgramPaths.h"
#include "shell/ProgramSettings.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const char* const kInquiryUsage =
    "usage: kryonvel-cli inquiry (SELECT OPTIONS | --project FILE [--folder DIR]\n"
    "        [--language de|en|fr] [--units si|imperial])\n"
    "    [--pieces N] [--subject TEXT] [--comment TEXT] [--customer N]\n"
    "    (--body | --mail-args | --pdf FILE [--fax]) [--date YYYY-MM-DD]\n"
    "The inquiry the inquiry window would write about the selected model (see select --help for\n"
    "the select options) or about the selection of a project file (whose subject, pieces,\n"
    "comment and customer are taken unless given). The sender is [PersData] of the settings\n"
    "file, the recipient [Internet] EMailsales; --customer N adds entry N (from 1) of the\n"
    "customer register.\n"
    "--body       the mail body exactly as it is handed over (lines end in CR LF)\n"
    "--mail-args  the argument list for xdg-email as a JSON array, without running it\n"
    "--pdf FILE   the printout as a letter, with --fax as a fax form\n"
    "Exit codes: 0 done, 1 files missing or not written, 2 wrong options, inputs the selection\n"
    "refuses, or a recipient address that is not a plain e-mail address.\n";

struct InquiryOptions {
    enum class Output { None, Body, MailArgs, Pdf };
    Output output = Output::None;
    QString pdfFile;
    bool fax = false;
    QDate date;
    QString subject;
    bool subjectGiven = false;
    QString pieces;
    QString comment;
    bool commentGiven = false;
    int customer = 0;
};

// Takes the inquiry's own options out of `args`; the select options stay.
bool takeOptions(QStringList& args, InquiryOptions& o, QString& error) {
    GivenOptions g;
    if (!TakeOptions(args,
                     {{"--body", false},
                      {"--mail-args", false},
                      {"--pdf"},
                      {"--fax", false},
                      {"--date", true, CheckWith(&ParseDateOption)},
                      {"--subject"},
                      {"--pieces", true, WholeNumber("--pieces", 1, 999999999)},
                      {"--comment"},
                      {"--customer", true, CheckWith(&ParseCustomerOption)}},
                     g, error))
        return false;
    const int outputs = static_cast<int>(g.has(QStringLiteral("--body"))) +
                        static_cast<int>(g.has(QStringLiteral("--mail-args"))) +
                        static_cast<int>(g.has(QStringLiteral("--pdf")));
    if (outputs != 1) {
        error = QStringLiteral("give one of --body, --mail-args and --pdf FILE");
        return false;
    }
    o.output = g.has(QStringLiteral("--body"))        ? InquiryOptions::Output::Body
               : g.has(QStringLiteral("--mail-args")) ? InquiryOptions::Output::MailArgs
                                                      : InquiryOptions::Output::Pdf;
    o.pdfFile = g.value(QStringLiteral("--pdf"));
    o.fax = g.has(QStringLiteral("--fax"));
    if (o.fax && o.output != InquiryOptions::Output::Pdf) {
        error = QStringLiteral("--fax goes with --pdf");
        return false;
    }
    if (g.has(QStringLiteral("--date")))
        ParseDateOption(g.value(QStringLiteral("--date")), o.date, error);
    o.subjectGiven = g.has(QStringLiteral("--subject"));
    o.subject = g.value(QStringLiteral("--subject"));
    if (g.has(QStringLiteral("--pieces")))
        o.pieces = QString::number(g.value(QStringLiteral("--pieces")).toInt());
    o.commentGiven = g.has(QStringLiteral("--comment"));
    o.comment = g.value(QStringLiteral("--comment"));
    if (g.has(QStringLiteral("--customer")))
        ParseCustomerOption(g.value(QStringLiteral("--customer")), o.customer, error);
    return true;
}

// Everything the inquiry is made from.
struct InquiryRun {
    QString folder;
    Language language;
    std::unique_ptr<TUserParams> units;
    std::unique_ptr<TCustomerSettings> project;
    InquirySource source;
};

// The inquiry of a project file (its selection as stored, and what an earlier inquiry stored in
// it), or of the selection the select options name, as a window shows it.
int prepare(const QStringList& args, CliContext& ctx, InquiryRun& run, QString& error) {
    const bool fromProject = args.contains(QLatin1String("--project"));
    if (fromProject && !OnlyProjectOptions(args, error))
        return 2;
    SelectOptions o;
    if (const int code = ParseSelectOptions(args, ctx.programFolder, o, error); code != 0)
        return code;
    run.folder = o.request.Folder;
    run.language = o.request.Lang;
    if (fromProject) {
        run.units = std::move(o.project.Units);
        run.project = std::move(o.project.Project);
        run.source = InquirySourceOfProject(*run.project, run.language, kCommandSeparator);
        return 0;
    }
    // A refrigerant without models still gets its inquiry: that is what it is for.
    o.request.AllowNoModels = true;
    SelectionRun selection(o.request);
    if (const int status = RunSelection(selection, ctx.err); status != 0)
        return status;
    run.units = RequestUnits(run.folder, o.request.Imperial, error);
    run.project = std::make_unique<TCustomerSettings>(run.units.get(), run.language);
    StoreSelection(*run.project,
                   SelectionForProject(selection.engine(), selection.inputs(), selection.view()),
                   run.language, kCommandSeparator);
    run.source = InquirySourceOf(selection.snapshot(), selection.noModels());
    return 0;
}

} // namespace

int runInquiryCommand(const QStringList& given, CliContext& ctx) {
    if (given.contains(QLatin1String("--help"))) {
        ctx.out << kInquiryUsage;
        return 0;
    }
    QStringList args = given;
    InquiryOptions o;
    QString error;
    if (!takeOptions(args, o, error)) {
        ctx.err << error.toStdString() << "\n" << kInquiryUsage;
        return 2;
    }
    InquiryRun run;
    if (const int code = prepare(args, ctx, run, error); code != 0) {
        // An option error (not a selection's refusal, already written) comes with the usage.
        if (!error.isEmpty())
            ctx.err << error.toStdString() << "\n" << (code == 2 ? kInquiryUsage : "");
        return code;
    }
    if (!CheckOutputFiles({{"--pdf", o.pdfFile}}, {ctx.programFolder, run.folder}, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }

    const Language l = run.language;
    const ProgramPaths paths = ProgramPaths::inFolder(run.folder);
    const IniFile settings(paths.settingsFile);
    InquiryLetter letter;
    letter.language = l;
    letter.fields =
        InitialInquiryFields(run.source, run.project.get(), run.units.get(), l, kCommandSeparator);
    letter.sender = PersonalData::read(settings);
    letter.faxForm = o.fax;
    // The project's own customer, as the window preselects it.
    if (!run.project->Record().Customer.name.isEmpty())
        letter.customer = {true, true, run.project->Record().Customer};
    if (o.subjectGiven)
        letter.fields.subject = o.subject;
    if (!o.pieces.isEmpty())
        letter.fields.pieces = o.pieces;
    if (o.commentGiven) {
        letter.fields.comment = PersonalData::addressLines(o.comment);
        letter.fields.commentIsNotice = false;
    }
    if (o.customer > 0) {
        CustomerRecord customer;
        if (!CustomerEntry(run.folder, o.customer, customer, error)) {
            ctx.err << error.toStdString() << "\n";
            return 2;
        }
        letter.customer = {true, true, customer};
    }

    switch (o.output) {
    case InquiryOptions::Output::Body:
        ctx.out
            << InquiryText::body(l, letter.fields, letter.sender, letter.customer).toStdString();
        return 0;
    case InquiryOptions::Output::MailArgs: {
        const MakerData maker = ProgramSettings::read(settings).maker;
        const InquiryText::Recipient recipient =
            InquiryText::recipient(maker.salesMail, maker.name);
        const QString body = InquiryText::body(l, letter.fields, letter.sender, letter.customer);
        const MailCommand command =
            BuildMailCommand(InquiryText::message(recipient, letter.fields.subject, body), l);
        if (!command.isRunnable()) {
            ctx.err << command.refusal.toStdString() << "\n";
            return 2;
        }
        ctx.out << QJsonDocument(QJsonArray::fromStringList(command.arguments))
                       .toJson(QJsonDocument::Compact)
                       .toStdString()
                << "\n";
        return 0;
    }
    case InquiryOptions::Output::Pdf: {
        if (o.fax && !letter.faxSenderComplete()) {
            ctx.err << l.text(TextId::PersonalDataRequest).toStdString() << "\n";
            return 2;
        }
        PrintOptions print;
        print.date = o.date;
        if (!letter.printToPdf(CliLetterhead(run.folder, l, print), o.pdfFile, &error)) {
            ctx.err << error.toStdString() << "\n";
            return 1;
        }
        return 0;
    }
    case InquiryOptions::Output::None:
        break;
    }
    return 2;
}
