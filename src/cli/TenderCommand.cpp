#include "cli/TenderCommand.h"

#include "cli/CommandOptions.h"
#include "cli/CommandText.h"
#include "cli/OutputFiles.h"
#include "cli/SelectOptions.h"
#include "printing/PrintJob.h"
#include "richtext/RichTextFile.h"
#include "shell/ProgramPaths.h"
#include "tender/TenderGenerator.h"
#include "tender/TenderPrint.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"

#include <QTextDocument>

namespace {

const char* const kTenderUsage =
    "usage: kryonvel-cli tender (--rtf FILE | --txt FILE | --pdf FILE)... [--date YYYY-MM-DD]\n"
    "    the select options that name the model: --family tc|sc|cu --refrigerant R134a\n"
    "    --supply N --t0 X --tc X (--suction-temp X | --superheat X) --useful-superheat X\n"
    "    (--liquid-temp X | --subcooling X) (--model NAME | --capacity X) [--frequency X]\n"
    "    [--medium air|water] [--economiser] [--no-compound] [--compound-count N]\n"
    "    or --project FILE (options given as well replace its values); and [--folder DIR]\n"
    "    [--language de|en|fr] [--units si|imperial]\n"
    "The text is the one the tender editor fills itself with: the sender's data of the\n"
    "settings file, the template of the language and the model's data. --rtf writes it as\n"
    "RTF (Word and LibreOffice open it as it is), --txt as UTF-8 text, --pdf as the editor\n"
    "prints it. A tender text carries no date; --date is accepted as in the other output\n"
    "commands and checked.\n";

struct Outputs {
    QString rtf;
    QString txt;
    QString pdf;
    bool wanted() const { return !rtf.isEmpty() || !txt.isEmpty() || !pdf.isEmpty(); }
};

bool takeOutputs(QStringList& args, Outputs& out, QString& error) {
    const auto file = [](const char* name) {
        return [name](const QString& value, QString& e) {
            if (!value.isEmpty())
                return true;
            e = QLatin1String(name) + QStringLiteral(" needs a value");
            return false;
        };
    };
    GivenOptions given;
    // A tender text carries no date; --date is checked as in the other output commands.
    if (!TakeOptions(args,
                     {{"--rtf", true, file("--rtf")},
                      {"--txt", true, file("--txt")},
                      {"--pdf", true, file("--pdf")},
                      {"--date", true, CheckWith(&ParseDateOption)}},
                     given, error))
        return false;
    out.rtf = given.value(QStringLiteral("--rtf"));
    out.txt = given.value(QStringLiteral("--txt"));
    out.pdf = given.value(QStringLiteral("--pdf"));
    return true;
}

} // namespace

int runTenderCommand(const QStringList& given, CliContext& ctx) {
    if (given.contains(QLatin1String("--help"))) {
        ctx.out << kTenderUsage;
        return 0;
    }
    QStringList args = given;
    QString error;
    Outputs outputs;
    SelectOptions o;
    if (!takeOutputs(args, outputs, error)) {
        ctx.err << error.toStdString() << "\n" << kTenderUsage;
        return 2;
    }
    if (const int code = ParseSelectOptions(args, ctx.programFolder, o, error); code != 0) {
        ctx.err << error.toStdString() << "\n";
        if (code == 2)
            ctx.err << kTenderUsage;
        return code;
    }
    if (!outputs.wanted()) {
        ctx.err << "tender needs --rtf FILE, --txt FILE or --pdf FILE\n" << kTenderUsage;
        return 2;
    }
    if (!CheckOutputFiles({{"--rtf", outputs.rtf}, {"--txt", outputs.txt}, {"--pdf", outputs.pdf}},
                          {ctx.programFolder, o.request.Folder}, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }

    // The selection as `select` makes it.
    SelectionRun run(o.request);
    if (const int status = RunSelection(run, ctx.err); status != 0)
        return status;
    const SelectionSnapshot& snapshot = run.snapshot();
    if (!snapshot.hasSelection()) {
        ctx.err << "no model was selected\n";
        return 2;
    }

    // The text as the editor generates it.
    const Language language = o.request.Lang;
    const ProgramPaths paths = ProgramPaths::inFolder(o.request.Folder);
    TextList descriptions;
    TextList comments;
    ErrorOutput messages(ctx.err);
    LoadDescriptionTexts(paths.dataFolder, language, descriptions, comments, messages);
    QString templateError;
    const TenderSource source =
        MakeTenderSource(MakeTenderModel(snapshot, run.engine()), snapshot, paths, descriptions,
                         comments, language, kCommandSeparator, templateError);
    if (!templateError.isEmpty())
        ctx.err << "template not read: " << templateError.toStdString() << "\n";
    QTextDocument document;
    GenerateTender(source, document);

    int code = 0;
    for (const auto& [file, type] : {std::pair{outputs.rtf, TenderFileType::Rtf},
                                     std::pair{outputs.txt, TenderFileType::Text}}) {
        if (file.isEmpty())
            continue;
        if (!RichTextFile::save(file, document, type, &error)) {
            ctx.err << error.toStdString() << "\n";
            code = 1;
        }
    }
    if (!outputs.pdf.isEmpty()) {
        PrintJob job(language);
        job.setDocumentName(language.text(TextId::InvitationForTenders));
        if (job.beginPdfFile(outputs.pdf))
            PrintTender(document, job);
        if (!job.end()) {
            ctx.err << job.errorText().toStdString() << "\n";
            code = 1;
        }
    }
    return code;
}
