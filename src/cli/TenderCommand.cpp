#include "cli/TenderCommand.h"

#include "cli/CommandText.h"
#include "cli/SelectOptions.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/NumberFormat.h"
#include "printing/PrintJob.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "refprops/FluidLibrary.h"
#include "richtext/RichTextFile.h"
#include "selection/ProjectMapping.h"
#include "selection/SelectionEngine.h"
#include "selection/SupplyList.h"
#include "shell/PersonalData.h"
#include "shell/ProgramPaths.h"
#include "tender/TenderGenerator.h"
#include "tender/TenderPrint.h"
#include "tender/TenderTemplate.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"
#include "units/UnitSets.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>

#include <memory>

namespace {

const char* const kTenderUsage =
    "usage: kryonvel-cli tender (--rtf FILE | --txt FILE | --pdf FILE)... [--date YYYY-MM-DD]\n"
    "    the select options that name the model: --family tc|sc|cu --refrigerant R134a\n"
    "    --supply N --t0 X --tc X (--suction-temp X | --superheat X) --useful-superheat X\n"
    "    (--liquid-temp X | --subcooling X) (--model NAME | --capacity X) [--frequency X]\n"
    "    [--medium air|water] [--economiser] [--no-compound] [--compound-count N]\n"
    "    or --project FILE; and [--folder DIR] [--language de|en|fr] [--units si|imperial]\n"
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
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        QString* target = a == QLatin1String("--rtf")   ? &out.rtf
                          : a == QLatin1String("--txt") ? &out.txt
                          : a == QLatin1String("--pdf") ? &out.pdf
                                                        : nullptr;
        if (!target && a != QLatin1String("--date")) {
            rest << a;
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
            error = a + QStringLiteral(" needs a value");
            return false;
        }
        const QString value = args[++i];
        if (target) {
            *target = value;
            continue;
        }
        static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        if (!iso.match(value).hasMatch() || !QDate::fromString(value, Qt::ISODate).isValid()) {
            error = QStringLiteral("--date needs a date written YYYY-MM-DD");
            return false;
        }
    }
    args = rest;
    return true;
}

// The selection options a project file stands for: its family, refrigerant, supply and design
// conditions, selected by capacity as the window opens it.
int projectOptions(QStringList& args, const QString& programFolder, SelectOptions& o,
                   QString& error) {
    const QString file = optionValue(args, QStringLiteral("--project"));
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); i += 2) {
        const QString& a = args[i];
        if (a != QLatin1String("--project") && a != QLatin1String("--folder") &&
            a != QLatin1String("--language") && a != QLatin1String("--units")) {
            error = QStringLiteral("with --project only --folder, --language and --units may be "
                                   "given, not ") +
                    a;
            return 2;
        }
        if (a != QLatin1String("--project"))
            rest << a << args.value(i + 1);
    }
    o.folder = optionValue(rest, QStringLiteral("--folder"));
    const QString language = optionValue(rest, QStringLiteral("--language")).toLower();
    if (!language.isEmpty()) {
        const qsizetype index = QStringList{"de", "en", "fr"}.indexOf(language);
        if (index < 0) {
            error = QStringLiteral("--language must be de, en or fr");
            return 2;
        }
        o.language = static_cast<int>(index) + 1;
    }
    const QString unitSet = optionValue(rest, QStringLiteral("--units")).toLower();
    if (!unitSet.isEmpty() && unitSet != QLatin1String("si") &&
        unitSet != QLatin1String("imperial")) {
        error = QStringLiteral("--units must be si or imperial");
        return 2;
    }
    o.imperial = unitSet == QLatin1String("imperial");
    QString folder = o.folder.isEmpty() ? programFolder : o.folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    std::unique_ptr<TUserParams> units;
    const QString unitsFile = folder + QStringLiteral("UNITS31.xxx");
    if (o.imperial)
        SetImperialUnits(units, unitsFile);
    else
        SetSIUnits(units, unitsFile);
    const Language lang(o.language);
    TCustomerSettings project(units.get(), lang);
    QString readError;
    if (!units || !ReadProjectFile(file, project, &readError)) {
        error = readError.isEmpty() ? QStringLiteral("cannot read ") + file : readError;
        return 1;
    }
    const int family = project.Record().ProductFamily;
    if (family < 1 || family > 3) {
        error = file + QStringLiteral(": no product family of this program");
        return 1;
    }
    const ProjectSelection s = RestoreSelection(project, SelectionInputs(), kCommandSeparator);
    o.family = s.Family;
    o.inputs = s.Inputs;
    // The supply entry of the project's text, in whichever language it was saved.
    o.inputs.SupplyIndex = 0;
    for (const Language l : {lang, Language::German(), Language::English(), Language::French()}) {
        const qsizetype index = SupplyList(s.Family, l).indexOf(s.Supply);
        if (index >= 0) {
            o.inputs.SupplyIndex = static_cast<int>(index);
            break;
        }
    }
    return 0;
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
    if (args.contains(QLatin1String("--project"))) {
        if (const int code = projectOptions(args, ctx.programFolder, o, error); code != 0) {
            ctx.err << error.toStdString() << "\n";
            return code;
        }
    } else if (!ParseSelectOptions(args, o, error)) {
        ctx.err << error.toStdString() << "\n" << kTenderUsage;
        return 2;
    }
    if (!outputs.wanted()) {
        ctx.err << "tender needs --rtf FILE, --txt FILE or --pdf FILE\n" << kTenderUsage;
        return 2;
    }
    QString folder = o.folder.isEmpty() ? ctx.programFolder : o.folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const ProgramPaths paths = ProgramPaths::inFolder(folder);
    const QString unitsFile = folder + QStringLiteral("UNITS31.xxx");
    if (!QFileInfo::exists(unitsFile)) {
        ctx.err << "units definition file not found: " << unitsFile.toStdString() << "\n";
        return 1;
    }
    std::unique_ptr<TUserParams> units;
    if (o.imperial)
        SetImperialUnits(units, unitsFile);
    else
        SetSIUnits(units, unitsFile);
    const kv::refprops::FluidLibrary fluids((folder + QStringLiteral("Reflibs")).toStdString());
    const Language language(o.language);
    SelectionEngine engine(o.family,
                           SelectionContext{*units, fluids, folder + QStringLiteral("kvn"),
                                            language, kCommandSeparator});

    // The selection as `select` makes it.
    const QStringList supplies = SupplyList(o.family, language);
    SelectionInputs& in = o.inputs;
    if (in.SupplyIndex < 0 || in.SupplyIndex >= supplies.size() ||
        supplies[in.SupplyIndex] == "-") {
        ctx.err << "--supply names no entry of the supply list (see select --help)\n";
        return 2;
    }
    if (!o.frequencyGiven)
        in.Frequency =
            SupplyFrequencyText(o.family, in.SupplyIndex, QString(), *units, kCommandSeparator);
    in.FrequencyCheckVisible = isSpeedControlled(in.SupplyIndex);
    double frequencyHz = 50;
    NumberFormat::parse(in.Frequency, frequencyHz, false, kCommandSeparator);
    const LoadOutcome loaded = engine.loadModels(in.Refrigerant, in.SupplyIndex, supplies, o.medium,
                                                 o.economiser, frequencyHz);
    if (loaded.ReadFailed)
        ctx.err << loaded.failureLine(language).toStdString() << "\n";
    in.ModelIndex = engine.modelCount() > 0 ? 0 : -1;
    if (!o.model.isEmpty()) {
        in.ModelIndex = engine.findModel(o.model);
        if (in.ModelIndex < 0) {
            ctx.err << "no model " << o.model.toStdString() << " for "
                    << in.Refrigerant.toStdString() << " and this supply\n";
            return 2;
        }
    }
    if (!engine.calculate(in)) {
        for (const auto& line : engine.messageLines())
            ctx.err << line.toStdString() << "\n";
        return 2;
    }
    const SelectionView view = engine.showSelection(in);
    const CompoundView compound = engine.compound(in, view);
    const QStringList notes = engine.notes(in, view, compound.Visible);
    const SelectionSnapshot snapshot =
        MakeSnapshot(engine, in, view, compound, notes, !notes.isEmpty());
    if (!snapshot.hasSelection()) {
        ctx.err << "no model was selected\n";
        return 2;
    }

    // The text as the editor generates it.
    TenderSource source;
    source.Model = MakeTenderModel(snapshot, engine);
    source.Selection = snapshot;
    const IniFile settings(paths.settingsFile);
    source.Sender = PersonalData::read(settings);
    const TenderTemplate::Lines text = TenderTemplate::load(folder, settings, language);
    if (!text.error.isEmpty())
        ctx.err << "template not read: " << text.error.toStdString() << "\n";
    source.TemplateLines = text.lines;
    TextList descriptions;
    TextList comments;
    ErrorOutput messages(ctx.err);
    LoadDescriptionTexts(paths.dataFolder, language, descriptions, comments, messages);
    source.Descriptions = &descriptions;
    source.Comments = &comments;
    source.Lang = language;
    source.Separator = kCommandSeparator;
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
        job.setDocumentName(language.text(251));
        if (job.beginPdfFile(outputs.pdf))
            PrintTender(document, job);
        if (!job.end()) {
            ctx.err << job.errorText().toStdString() << "\n";
            code = 1;
        }
    }
    return code;
}
