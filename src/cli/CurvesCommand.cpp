#include "cli/CurvesCommand.h"

#include "cli/ModelDataSheet.h"
#include "cli/OutputFiles.h"
#include "datasheet/CurvePainter.h"
#include "datasheet/PerformanceCurves.h"
#include "platform/AtomicWrite.h"
#include "platform/NumberFormat.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace {

constexpr int kMaxWidth = 8000;

const char* const kCurvesUsage =
    "usage: kryonvel-cli curves (--png OUT [--width W] | --svg OUT | both)\n"
    "    the model options of table: --family tc|sc|cu --refrigerant R134a --supply N\n"
    "    --model NAME (--suction-temp X | --superheat X) --useful-superheat X\n"
    "    (--liquid-temp X | --subcooling X) [--frequency X] [--t0 X --tc X]\n"
    "    [--folder DIR] [--language de|en|fr] [--units si|imperial] [--medium air|water]\n"
    "  draws the refrigerating capacity and the COP of the performance table over the\n"
    "  condensing (condensing units: ambient) temperature; the PNG is W pixels wide\n"
    "  (default 800), the SVG 800 x 1000 pixels in vectors\n";

// Takes `--name VALUE` out of `args`; false with the reason when the value is missing.
bool takeValue(QStringList& args, const QString& name, QString& value, QString& error) {
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return true;
    if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
        error = name + QStringLiteral(" needs a value");
        return false;
    }
    value = args[i + 1];
    args.remove(i, 2);
    return true;
}

QByteArray pngOf(const PerformanceCurves& curves, int width, QString& error) {
    const QImage image = CurvePainter::render(curves, width);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&png, "PNG")) {
        error = QStringLiteral("the image cannot be drawn or encoded");
        return {};
    }
    return png.data();
}

QByteArray svgOf(const PerformanceCurves& curves, const QString& title) {
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    const QSize size = CurvePainter::kNaturalSize.toSize();
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    CurvePainter::paint(painter, QRectF(QPointF(0, 0), CurvePainter::kNaturalSize), curves,
                        CurvePainter::kNaturalSize.width());
    painter.end();
    return svg.data();
}

} // namespace

int runCurvesCommand(const QStringList& given, CliContext& ctx) {
    if (given.contains(QLatin1String("--help"))) {
        ctx.out << kCurvesUsage << kTableOptionsUsage;
        return 0;
    }
    QStringList args = given;
    QString error, pngFile, svgFile, widthText;
    TableOptions table;
    if (!takeValue(args, QStringLiteral("--png"), pngFile, error) ||
        !takeValue(args, QStringLiteral("--svg"), svgFile, error) ||
        !takeValue(args, QStringLiteral("--width"), widthText, error) ||
        !TakeTableOptions(args, table, error)) {
        ctx.err << error.toStdString() << "\n" << kCurvesUsage;
        return 2;
    }
    if (pngFile.isEmpty() && svgFile.isEmpty()) {
        ctx.err << "curves needs --png OUT or --svg OUT\n" << kCurvesUsage;
        return 2;
    }
    int width = static_cast<int>(CurvePainter::kNaturalSize.width());
    if (!widthText.isEmpty() &&
        (!NumberFormat::parseInt(widthText, width) || width < 100 || width > kMaxWidth)) {
        ctx.err << "--width needs a whole number of pixels from 100 to " << kMaxWidth << "\n";
        return 2;
    }
    if (!widthText.isEmpty() && pngFile.isEmpty()) {
        ctx.err << "--width goes with --png\n" << kCurvesUsage;
        return 2;
    }
    ModelDataSheet sheet;
    if (const int code = PrepareCommandDataSheet(args, table, ctx, kCurvesUsage, sheet); code != 0)
        return code;
    if (!CheckOutputFiles({{"--png", pngFile}, {"--svg", svgFile}},
                          {ctx.programFolder, sheet.folder}, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }
    for (const QString& note : sheet.notes)
        ctx.err << note.toStdString() << "\n";
    const PerformancePage& page = *sheet.page;
    const PerformanceCurves curves = MakePerformanceCurves(page);
    if (!curves.hasData()) {
        ctx.err << "no curves to draw: the table has no values";
        if (!page.view().Error.isEmpty())
            ctx.err << " (" << page.view().Error.toStdString() << ")";
        ctx.err << "\n";
        return 1;
    }
    const auto write = [&](const QString& file, const QByteArray& bytes) {
        const AtomicWriteResult written = writeFileAtomically(file, bytes);
        if (!written.ok())
            ctx.err << "cannot write " << written.message(file).toStdString() << "\n";
        return written.ok();
    };
    if (!pngFile.isEmpty()) {
        const QByteArray png = pngOf(curves, width, error);
        if (png.isEmpty()) {
            ctx.err << "cannot write " << pngFile.toStdString() << ": " << error.toStdString()
                    << "\n";
            return 1;
        }
        if (!write(pngFile, png))
            return 1;
    }
    if (!svgFile.isEmpty() && !write(svgFile, svgOf(curves, curves.Caption + QStringLiteral(" ") +
                                                                page.request().ProductName)))
        return 1;
    return 0;
}
