#include "cli/DatasheetCommand.h"

#include "cli/CommandText.h"
#include "cli/ModelDataSheet.h"
#include "cli/OutputFiles.h"
#include "cli/PrintOptions.h"
#include "datasheet/DataSheetDocument.h"
#include "datasheet/DataSheetPrintout.h"
#include "datasheet/DataSheetTexts.h"
#include "pictures/PictureFiles.h"
#include "platform/MessageService.h"
#include "shell/ProgramPaths.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"

#include <QMap>

namespace {

const char* const kDatasheetUsage =
    "usage: kryonvel-cli datasheet --pdf FILE [--sections "
    "perf,curves,limits,sketch,tech,acc,notes]\n"
    "    the model options of table: --family tc|sc|cu --refrigerant R134a --supply N\n"
    "    --model NAME (--suction-temp X | --superheat X) --useful-superheat X\n"
    "    (--liquid-temp X | --subcooling X) [--frequency X] [--t0 X --tc X]\n"
    "    [--folder DIR] [--language de|en|fr] [--units si|imperial] [--medium air|water]\n";

// The sections by their names on the command line and their boxes in the print dialog.
const QMap<QString, int> kSections = {
    {QStringLiteral("perf"), DataSheetPrintout::Performance},
    {QStringLiteral("curves"), DataSheetPrintout::Curves},
    {QStringLiteral("limits"), DataSheetPrintout::Limits},
    {QStringLiteral("sketch"), DataSheetPrintout::Dimensions},
    {QStringLiteral("tech"), DataSheetPrintout::TechnicalData},
    {QStringLiteral("acc"), DataSheetPrintout::Accessories},
    {QStringLiteral("notes"), DataSheetPrintout::Notes},
};

bool takeSections(QStringList& args, QList<int>& sections, QString& error) {
    const qsizetype i = args.indexOf(QStringLiteral("--sections"));
    if (i < 0) {
        sections = kSections.values();
        return true;
    }
    if (i + 1 >= args.size()) {
        error = QStringLiteral("--sections needs a list such as perf,tech");
        return false;
    }
    for (const QString& name : args[i + 1].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = name.trimmed().toLower();
        if (!kSections.contains(key)) {
            error = QStringLiteral(
                        "unknown section %1 (perf, curves, limits, sketch, tech, acc, notes)")
                        .arg(name);
            return false;
        }
        if (!sections.contains(kSections[key]))
            sections << kSections[key];
    }
    args.remove(i, 2);
    if (sections.isEmpty()) {
        error = QStringLiteral("--sections names no section");
        return false;
    }
    return true;
}

} // namespace

int runDatasheetCommand(const QStringList& given, CliContext& ctx) {
    if (given.contains(QLatin1String("--help"))) {
        ctx.out << kDatasheetUsage << kTableOptionsUsage << kPrintOptionsUsage;
        return 0;
    }
    QStringList args = given;
    QString error;
    PrintOptions print;
    TableOptions table;
    QList<int> sections;
    if (!TakePrintOptions(args, print, error) || !takeSections(args, sections, error) ||
        !TakeTableOptions(args, table, error)) {
        ctx.err << error.toStdString() << "\n" << kDatasheetUsage;
        return 2;
    }
    if (!print.wanted()) {
        ctx.err << "datasheet needs --pdf FILE\n" << kDatasheetUsage;
        return 2;
    }
    // The table is calculated only when it or its curves are printed.
    table.calculate = sections.contains(DataSheetPrintout::Performance) ||
                      sections.contains(DataSheetPrintout::Curves);
    ModelDataSheet sheet;
    const int code = PrepareModelDataSheet(args, table, ctx.programFolder, sheet, error);
    if (code != 0) {
        ctx.err << error.toStdString() << "\n";
        return code;
    }
    if (!CheckOutputFiles({{"--pdf", print.pdfFile}}, {ctx.programFolder, sheet.folder}, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }
    for (const QString& note : sheet.notes)
        ctx.err << note.toStdString() << "\n";

    const ProgramPaths paths = ProgramPaths::inFolder(sheet.folder);
    TextList descriptions;
    TextList comments;
    ErrorOutput messages(ctx.err);
    LoadDescriptionTexts(paths.dataFolder, sheet.language, descriptions, comments, messages);
    const PerformancePage& page = *sheet.page;
    const DataSheetTexts texts = BuildDataSheetTexts(page.request(), descriptions, comments,
                                                     sheet.language, QLatin1Char('.'));
    // Pictures as the dialog loads them; a missing one prints as the placeholder.
    const DataSheetRequest& r = page.request();
    const bool unit = r.traits().IsUnit && r.Unit;
    const QSize placeholder(640, 480);
    const QSize dialog(1000, 700);
    const ProductPicture limits = PictureFiles::loadOrPlaceholder(
        paths.imageFolder, unit ? r.Unit->Unit.UnitLimitsPicture : r.Compressor.LimitsPicture,
        placeholder, dialog);
    const ProductPicture sketch = PictureFiles::loadOrPlaceholder(
        paths.imageFolder, unit ? r.Unit->Unit.UnitDimensionPicture : r.Compressor.DimensionPicture,
        placeholder, dialog);
    const DataSheetDocument document = MakeDataSheetDocument(page, texts, limits, sketch);

    PrintDialogData data;
    if (!ResolvePrintData(print, sheet.folder, sheet.language, data, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }
    data.sections = 0;
    for (const int box : sections)
        data.setSection(box, true);
    const LetterheadData letterhead = CliLetterhead(sheet.folder, sheet.language, print);
    if (!PrintDataSheetToPdf(document, letterhead, data, print.pdfFile, &error)) {
        ctx.err << error.toStdString() << "\n";
        return 1;
    }
    return 0;
}
