#include "cli/InquiryCommand.h"

#include "cli/CommandText.h"
#include "cli/PrintOptions.h"
#include "cli/SelectOptions.h"
#include "inquiry/InquiryLetter.h"
#include "inquiry/InquiryText.h"
#include "inquiry/MailCommand.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "project/CustomerRegister.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "refprops/FluidLibrary.h"
#include "selection/ProjectMapping.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"
#include "selection/SupplyList.h"
#include "shell/ProgramPaths.h"
#include "shell/ProgramSettings.h"
#include "texts/Texts.h"
#include "units/UnitSets.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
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
    QString project;
    QString subject;
    bool subjectGiven = false;
    QString pieces;
    QString comment;
    bool commentGiven = false;
    int customer = 0;
};

// Takes the inquiry's own options out of `args`; the select options stay.
bool takeOptions(QStringList& args, InquiryOptions& o, QString& error) {
    QStringList rest;
    int outputs = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const bool takesValue = a == "--pdf" || a == "--date" || a == "--project" ||
                                a == "--subject" || a == "--pieces" || a == "--comment" ||
                                a == "--customer";
        QString value;
        if (takesValue) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            value = args[++i];
        }
        if (a == "--body") {
            o.output = InquiryOptions::Output::Body;
            ++outputs;
        } else if (a == "--mail-args") {
            o.output = InquiryOptions::Output::MailArgs;
            ++outputs;
        } else if (a == "--pdf") {
            o.output = InquiryOptions::Output::Pdf;
            o.pdfFile = value;
            ++outputs;
        } else if (a == "--fax") {
            o.fax = true;
        } else if (a == "--date") {
            o.date = QDate::fromString(value, Qt::ISODate);
            if (!o.date.isValid()) {
                error = QStringLiteral("--date must be a date written YYYY-MM-DD");
                return false;
            }
        } else if (a == "--project") {
            o.project = value;
        } else if (a == "--subject") {
            o.subject = value;
            o.subjectGiven = true;
        } else if (a == "--pieces") {
            int pieces = 0;
            if (!NumberFormat::parseInt(value, pieces) || pieces < 1) {
                error = QStringLiteral("--pieces must be a whole number from 1");
                return false;
            }
            o.pieces = QString::number(pieces);
        } else if (a == "--comment") {
            o.comment = value;
            o.commentGiven = true;
        } else if (a == "--customer") {
            if (!NumberFormat::parseInt(value, o.customer) || o.customer < 1) {
                error = QStringLiteral("--customer needs the number of a register entry, from 1");
                return false;
            }
        } else {
            rest << a;
        }
    }
    if (outputs != 1) {
        error = QStringLiteral("give one of --body, --mail-args and --pdf FILE");
        return false;
    }
    if (o.fax && o.output != InquiryOptions::Output::Pdf) {
        error = QStringLiteral("--fax goes with --pdf");
        return false;
    }
    args = rest;
    return true;
}

QString valueOf(const QStringList& args, const char* option) {
    const qsizetype i = args.indexOf(QLatin1String(option));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

// Everything the inquiry is made from.
struct InquiryRun {
    QString folder;
    Language language;
    std::unique_ptr<TUserParams> units;
    std::unique_ptr<TCustomerSettings> project;
    InquirySource source;
};

// The inquiry of a project file: its selection, and what an earlier inquiry stored in it.
int fromProject(const QStringList& args, const InquiryOptions& o, InquiryRun& run, QString& error) {
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--")) && a != "--folder" && a != "--language" &&
            a != "--units") {
            error = QStringLiteral("with --project only --folder, --language and --units ") +
                    QStringLiteral("of the select options apply, not ") + a;
            return 2;
        }
    }
    const QString language = valueOf(args, "--language").toLower();
    const QStringList languages{"de", "en", "fr"};
    if (!language.isEmpty() && !languages.contains(language)) {
        error = QStringLiteral("--language must be de, en or fr");
        return 2;
    }
    run.language = Language(std::max(1, static_cast<int>(languages.indexOf(language)) + 1));
    const QString units = valueOf(args, "--units").toLower();
    if (!units.isEmpty() && units != "si" && units != "imperial") {
        error = QStringLiteral("--units must be si or imperial");
        return 2;
    }
    const QString unitsFile = run.folder + QStringLiteral("UNITS31.xxx");
    if (!QFileInfo::exists(unitsFile)) {
        error = QStringLiteral("units definition file not found: ") + unitsFile;
        return 1;
    }
    if (units == "imperial")
        SetImperialUnits(run.units, unitsFile);
    else
        SetSIUnits(run.units, unitsFile);
    run.project = std::make_unique<TCustomerSettings>(run.units.get(), run.language);
    if (!ReadProjectFile(o.project, *run.project, &error))
        return 1;
    const ProjectRecord& r = run.project->Record();
    if (r.ProductFamily < 1 || r.ProductFamily > 3) {
        error = o.project + QStringLiteral(": no product family of this program");
        return 1;
    }
    InquirySource& s = run.source;
    s.family = r.ProductFamily;
    s.productText = StripAmpersands(run.language.text(9 + s.family));
    s.model = r.Model;
    s.refrigerant = r.Refrigerant;
    const QStringList supplies = SupplyList(static_cast<ProductFamily>(s.family), run.language);
    s.supplies = s.family == 2 ? supplies : supplies.mid(4);
    s.supplyText = r.Supply;
    if (!s.supplies.isEmpty() && !r.Supply.isEmpty() && !s.supplies.contains(r.Supply))
        s.supplies.prepend(r.Supply); // saved in another language: shown as it was saved
    s.capacity =
        NumberFormat::FormatGeneral(run.project->DesignCapacity(), 4, 1, kCommandSeparator);
    return 0;
}

// The inquiry of the selection the select options name, as a window shows it.
int fromSelection(const QStringList& args, InquiryRun& run, QString& error) {
    SelectOptions o;
    if (!ParseSelectOptions(args, o, error))
        return 2;
    run.language = Language(o.language);
    if (!o.folder.isEmpty())
        run.folder = o.folder.endsWith('/') ? o.folder : o.folder + '/';
    const QString unitsFile = run.folder + QStringLiteral("UNITS31.xxx");
    if (!QFileInfo::exists(unitsFile)) {
        error = QStringLiteral("units definition file not found: ") + unitsFile;
        return 1;
    }
    if (o.imperial)
        SetImperialUnits(run.units, unitsFile);
    else
        SetSIUnits(run.units, unitsFile);
    const kv::refprops::FluidLibrary fluids((run.folder + QStringLiteral("Reflibs")).toStdString());
    SelectionEngine engine(o.family,
                           SelectionContext{*run.units, fluids, run.folder + QStringLiteral("kvn"),
                                            run.language, kCommandSeparator});
    const QStringList supplies = SupplyList(o.family, run.language);
    SelectionInputs& in = o.inputs;
    if (in.SupplyIndex < 0 || in.SupplyIndex >= supplies.size() ||
        supplies[in.SupplyIndex] == "-") {
        error = QStringLiteral("--supply must be one of:");
        for (int i = 0; i < supplies.size(); ++i)
            if (supplies[i] != QLatin1String("-"))
                error += QStringLiteral("\n  %1  %2").arg(i).arg(supplies[i]);
        return 2;
    }
    if (!o.frequencyGiven)
        in.Frequency =
            SupplyFrequencyText(o.family, in.SupplyIndex, QString(), *run.units, kCommandSeparator);
    in.FrequencyCheckVisible = isSpeedControlled(in.SupplyIndex);
    double frequencyHz = 50;
    NumberFormat::parse(in.Frequency, frequencyHz, false, kCommandSeparator);
    engine.loadModels(in.Refrigerant, in.SupplyIndex, supplies, o.medium, o.economiser,
                      frequencyHz);
    const bool noModels = engine.modelCount() == 0;
    in.ModelIndex = noModels ? -1 : 0;
    if (!o.model.isEmpty() && !noModels) {
        in.ModelIndex = engine.findModel(o.model);
        if (in.ModelIndex < 0) {
            error =
                QStringLiteral("no model %1 for %2 and this supply").arg(o.model, in.Refrigerant);
            return 2;
        }
    }
    // A refrigerant without models still gets its inquiry: that is what it is for.
    if (!engine.calculate(in) && !noModels) {
        error = engine.messageLines().join(QLatin1Char('\n'));
        return 2;
    }
    const SelectionView view = engine.showSelection(in);
    const CompoundView compound = engine.compound(in, view);
    const SelectionSnapshot snapshot =
        MakeSnapshot(engine, in, view, compound, engine.notes(in, view, compound.Visible), true);
    run.project = std::make_unique<TCustomerSettings>(run.units.get(), run.language);
    StoreSelection(*run.project, SelectionForProject(engine, in, view), run.language,
                   kCommandSeparator);
    run.source = InquirySourceOf(snapshot, noModels);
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
    run.folder = valueOf(args, "--folder");
    if (run.folder.isEmpty())
        run.folder = ctx.programFolder;
    if (!run.folder.endsWith(QLatin1Char('/')))
        run.folder += QLatin1Char('/');
    const int code =
        o.project.isEmpty() ? fromSelection(args, run, error) : fromProject(args, o, run, error);
    if (code != 0) {
        ctx.err << error.toStdString() << "\n";
        return code;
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
    const ProjectRecord& stored = run.project->Record();
    if (!o.project.isEmpty()) {
        if (!stored.Subject.isEmpty())
            letter.fields.subject = stored.Subject;
        if (stored.Pieces > 0)
            letter.fields.pieces = QString::number(stored.Pieces);
        if (!stored.Comment.isEmpty())
            letter.fields.comment = {stored.Comment};
        if (!stored.Customer.name.isEmpty())
            letter.customer = {true, true, stored.Customer};
    }
    if (o.subjectGiven)
        letter.fields.subject = o.subject;
    if (!o.pieces.isEmpty())
        letter.fields.pieces = o.pieces;
    if (o.commentGiven) {
        letter.fields.comment = PersonalData::addressLines(o.comment);
        letter.fields.commentIsNotice = false;
    }
    if (o.customer > 0) {
        CustomerRegister customers(CustomerRegister::fileIn(run.folder));
        customers.load();
        if (o.customer > customers.count()) {
            ctx.err << "the customer register has no entry " << o.customer << "\n";
            return 2;
        }
        letter.customer = {true, true, customers.entries()[o.customer - 1]};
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
            ctx.err << l.text(911).toStdString() << "\n";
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
