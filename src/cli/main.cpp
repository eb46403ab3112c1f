// kryonvel-cli: the selection programme's calculations without windows, for scripts and checks.
#include "cli/BatchCommand.h"
#include "cli/CliCommand.h"
#include "cli/CompareCommand.h"
#include "cli/CurvesCommand.h"
#include "cli/DatasheetCommand.h"
#include "cli/InquiryCommand.h"
#include "cli/ModelsCommand.h"
#include "cli/PictureCommand.h"
#include "cli/PropsCommand.h"
#include "cli/SelectCommand.h"
#include "cli/TableCommand.h"
#include "cli/TenderCommand.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeDir.h"
#include "shell/ProgramPaths.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <vector>

namespace {

std::vector<CliCommand> commands() {
    return {
        {"batch", "batch --in POINTS.csv [--out RESULTS.csv] [--format csv|json]",
         "select a model for every design point of a CSV file (see batch --help)", runBatchCommand},
        {"compare",
         "compare --family tc --model NAME [--refrigerants A,B,C] --supply 0 --t0 -10 ...\n"
         "        [--format table|csv|json]",
         "one model for several refrigerants side by side, with glide and GWP (compare --help)",
         runCompareCommand},
        {"curves",
         "curves --family tc --refrigerant R134a --model NAME ... --png OUT [--width W]\n"
         "        [--svg OUT]",
         "the performance curves of a model as the data sheet draws them (curves --help)",
         runCurvesCommand},
        {"datasheet",
         "datasheet --family tc --refrigerant R134a --model NAME ... --pdf FILE\n"
         "        [--sections perf,curves,limits,sketch,tech,acc,notes]",
         "print the data sheet of a model into a PDF file (see datasheet --help)",
         runDatasheetCommand},
        {"inquiry",
         "inquiry --family tc --refrigerant R134a ... | --project FILE\n"
         "        [--pieces N] [--subject TEXT] [--comment TEXT] [--customer N]\n"
         "        (--body | --mail-args | --pdf FILE [--fax]) [--date YYYY-MM-DD]",
         "the inquiry to the maker as the inquiry window mails or prints it (inquiry --help)",
         runInquiryCommand},
        {"models", "models <TC|SC|CU> <refrigerant> [--supply N] [--imperial]",
         "list the models of a data file as the selection windows load them", runModelsCommand},
        {"picture", "picture FILE --png OUT [--width W]",
         "render a JPEG picture or Windows metafile as the program draws it", runPictureCommand},
        {"props", "props <refrigerant> <call> <arguments...>  (e.g. props R134a P_D 273.15)",
         "one call of the refrigerant property library at full precision (props --help)",
         [](const QStringList& args, CliContext& context) {
             std::vector<std::string> list;
             for (const QString& a : args)
                 list.push_back(a.toStdString());
             return runPropsCommand(list, context.out, context.err,
                                    ProgramPaths::reflibsIn(context.programFolder).toStdString());
         }},
        {"select",
         "select --family tc --refrigerant R134a --supply 0 --t0 -10 --tc 40 --superheat 10\n"
         "        --useful-superheat 7 --subcooling 0 --capacity 10 [--format table|csv|json]",
         "select a model as the selection windows do (see select --help)", runSelectCommand},
        {"table",
         "table --family tc --refrigerant R134a --model NAME ... --t0-range -30:0:5\n"
         "        --tc-range 30:50:5 [--rating-conditions] [--format table|csv|json]",
         "the performance table of a model as the data sheet calculates it (table --help)",
         runTableCommand},
        {"tender",
         "tender --family tc --refrigerant R134a --model NAME ... (--rtf FILE | --txt FILE)\n"
         "        [--pdf FILE] [--project FILE]",
         "the tender text of a model as the tender editor generates it (tender --help)",
         runTenderCommand},
    };
}

void printHelp(std::ostream& out) {
    out << "kryonvel-cli - KRYONVEL Selection Programme on the command line\n\n"
           "usage: kryonvel-cli <command> [arguments]\n\ncommands:\n";
    for (const auto& c : commands())
        out << "  " << c.name << "\t" << c.summary << "\n      kryonvel-cli " << c.usage << "\n";
    out << "\n  --help     this text\n  --version  the program version\n";
}

} // namespace

int main(int argc, char** argv) {
    // Printouts and pictures need fonts and paint devices, never a display: the offscreen
    // platform serves every command on machines with and without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureRuntimeDir();
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") ||
        args[0] == QLatin1String("help")) {
        printHelp(std::cout);
        return args.isEmpty() ? 2 : 0;
    }
    if (args[0] == QLatin1String("--version")) {
        std::cout << "kryonvel-cli " << KV_VERSION << "\n";
        return 0;
    }
    CliContext context{FileSystem::programFolder(), std::cout, std::cerr};
    const QString name = args.takeFirst();
    for (const auto& c : commands()) {
        if (name == QLatin1String(c.name))
            return c.run(args, context);
    }
    std::cerr << "unknown command: " << name.toStdString() << " (see kryonvel-cli --help)\n";
    return 2;
}
