#include "cli/BatchCommand.h"

#include "cli/BatchOutput.h"
#include "cli/CommandOptions.h"
#include "cli/OutputFiles.h"
#include "platform/AtomicWrite.h"

#include <iostream>

#include <unistd.h>

namespace {

const char* const kBatchUsage =
    "usage: kryonvel-cli batch --in POINTS.csv [--out RESULTS.csv] [--format csv|json]\n"
    "    [--folder DIR] [--language de|en|fr] [--units si|imperial] [--threads N]\n"
    "Selects a model for every row of POINTS.csv as select does. Its header row names the\n"
    "columns after the select options: family, refrigerant, supply, t0, tc, suction_temp or\n"
    "superheat, useful_superheat, liquid_temp or subcooling, capacity or model, frequency,\n"
    "medium, economiser (1 or 0), units, language; a missing column or an empty field takes the\n"
    "value a new selection window starts with (--language and --units: the options' values).\n"
    "The results (CSV, or JSON with --format json) go to RESULTS.csv or the standard output.\n"
    "--threads N runs N points at a time (default: one per core). Exit status 2 when a row was\n"
    "refused, after every row was written.\n";

constexpr int kMaxThreads = 1024;
constexpr int kBarWidth = 40;

bool checkBatchFormat(const QString& value, QString& error) {
    if (QStringList{"csv", "json"}.contains(value.toLower()))
        return true;
    error = QStringLiteral("--format must be csv or json");
    return false;
}

const QList<CommandOption>& batchTable() {
    static const QList<CommandOption> table = {
        {"--in", true, {}, QStringLiteral("a file of design points")},
        {"--out", true, {}, QStringLiteral("a file for the results")},
        {"--format", true, checkBatchFormat},
        {"--folder"},
        {"--language", true, CheckWith(&ParseLanguageOption)},
        {"--units", true, CheckWith(&ParseUnitsOption)},
        {"--threads", true, WholeNumber("--threads", 0, kMaxThreads)},
    };
    return table;
}

// "[#####     ]  12/200" redrawn in place on a terminal.
void drawProgress(std::ostream& err, int done, int total) {
    const int filled = total > 0 ? done * kBarWidth / total : kBarWidth;
    err << "\r[" << std::string(static_cast<size_t>(filled), '#')
        << std::string(static_cast<size_t>(kBarWidth - filled), ' ') << "] " << done << "/" << total
        << std::flush;
    if (done == total)
        err << "\n";
}

} // namespace

int runBatchCommand(const QStringList& args, CliContext& ctx) {
    if (args.contains(QLatin1String("--help"))) {
        ctx.out << kBatchUsage;
        return 0;
    }
    QStringList rest = args;
    GivenOptions g;
    QString error;
    if (!TakeOptions(rest, batchTable(), g, error) || !NoArgumentsLeft(rest, error) ||
        (!g.has(QStringLiteral("--in")) && (error = "--in is required", true))) {
        ctx.err << error.toStdString() << "\n" << kBatchUsage;
        return 2;
    }
    Language language;
    bool imperial = false;
    if (g.has(QStringLiteral("--language")))
        ParseLanguageOption(g.value(QStringLiteral("--language")), language, error);
    if (g.has(QStringLiteral("--units")))
        ParseUnitsOption(g.value(QStringLiteral("--units")), imperial, error);
    const QString folder =
        ProgramFolderOption(g.value(QStringLiteral("--folder")), ctx.programFolder);
    const QString out = g.value(QStringLiteral("--out"));
    if (!CheckOutputFiles({{"--out", out}}, {ctx.programFolder, folder}, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }
    int threads = 0;
    if (g.has(QStringLiteral("--threads")))
        ParsePlainWholeNumber(g.value(QStringLiteral("--threads")), threads);

    const BatchPoints points = ReadBatchFile(g.value(QStringLiteral("--in")),
                                             BatchBaseRequest(folder, language, imperial));
    if (!points.Ok) {
        ctx.err << points.Error.toStdString() << "\n";
        return 2;
    }
    // The bar only where someone watches it: a file or pipe gets the results alone.
    const bool terminal = &ctx.err == &std::cerr && isatty(STDERR_FILENO) == 1;
    const QList<BatchOutcome> outcomes =
        RunBatch(points, threads,
                 terminal ? [&ctx](int done, int total) { drawProgress(ctx.err, done, total); }
                          : std::function<void(int, int)>());
    const QByteArray results =
        g.value(QStringLiteral("--format")).toLower() == QLatin1String("json")
            ? BatchResultsJson(points, outcomes)
            : BatchResultsCsv(points, outcomes);
    if (out.isEmpty()) {
        ctx.out << results.toStdString();
    } else if (const AtomicWriteResult written = writeFileAtomically(out, results); !written.ok()) {
        ctx.err << written.message(out).toStdString() << "\n";
        return 1;
    }
    return BatchStatus(outcomes);
}
