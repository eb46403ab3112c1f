#include "cli/PictureCommand.h"

#include "cli/OutputFiles.h"
#include "pictures/PictureFiles.h"
#include "pictures/ProductPicture.h"
#include "platform/AtomicWrite.h"
#include "platform/NumberFormat.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxSide = 16000;

const char* usage() {
    return "usage: kryonvel-cli picture FILE --png OUT [--width W]\n"
           "  renders FILE (JPEG or Windows metafile) as the program draws it into the PNG file\n"
           "  OUT, W pixels wide (default: the picture's size on a 96 dpi screen)\n";
}

} // namespace

int runPictureCommand(const QStringList& args, CliContext& ctx) {
    QString input, output;
    int width = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            ctx.out << usage();
            return 0;
        }
        if (a == QLatin1String("--png") && i + 1 < args.size()) {
            output = args[++i];
        } else if (a == QLatin1String("--width") && i + 1 < args.size()) {
            if (!NumberFormat::parseInt(args[++i], width) || width < 1 || width > MaxSide) {
                ctx.err << "--width needs a whole number of pixels from 1 to " << MaxSide << "\n";
                return 2;
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            ctx.err << "unknown option or missing value: " << a.toStdString() << "\n" << usage();
            return 2;
        } else if (input.isEmpty()) {
            input = a;
        } else {
            ctx.err << "more than one picture file given\n" << usage();
            return 2;
        }
    }
    if (input.isEmpty() || output.isEmpty()) {
        ctx.err << usage();
        return 2;
    }
    if (QString error; !CheckOutputFiles({{"--png", output}}, {ctx.programFolder}, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }

    const PictureFiles::Loaded loaded = PictureFiles::loadFile(input);
    if (loaded.picture.isNull()) {
        ctx.err << "cannot read the picture " << input.toStdString() << ": "
                << loaded.error.toStdString() << "\n";
        return 1;
    }
    if (loaded.damaged)
        ctx.err << "warning: " << input.toStdString()
                << " is damaged; it is drawn as far as it can be read\n";

    const QSize natural = loaded.picture.naturalSize();
    const double aspect = static_cast<double>(natural.height()) / natural.width();
    if (width == 0) {
        // The natural size, made smaller where it would pass the surface the picture is drawn on.
        const double widest =
            std::floor(std::sqrt(static_cast<double>(ProductPicture::MaxRenderPixels) / aspect));
        width = static_cast<int>(std::clamp(std::min<double>(natural.width(), widest), 1.0,
                                            static_cast<double>(MaxSide)));
    }
    const double height = std::max(1.0, std::round(width * aspect));
    if (height > MaxSide) {
        ctx.err << "the picture would be " << height << " pixels high; choose a smaller --width\n";
        return 1;
    }
    if (width * height > static_cast<double>(ProductPicture::MaxRenderPixels)) {
        ctx.err << "the picture would be " << width << " x " << height << " pixels, more than "
                << ProductPicture::MaxRenderPixels << "; choose a smaller --width\n";
        return 1;
    }
    const QImage image = loaded.picture.render(QSize(width, static_cast<int>(height)));
    if (image.isNull()) {
        ctx.err << "cannot write " << output.toStdString() << ": no memory for the image\n";
        return 1;
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!image.save(&png, "PNG")) {
        ctx.err << "cannot write " << output.toStdString() << ": the image cannot be encoded\n";
        return 1;
    }
    const AtomicWriteResult written = writeFileAtomically(output, png.data());
    if (!written.ok()) {
        ctx.err << "cannot write " << written.message(output).toStdString() << "\n";
        return 1;
    }
    return 0;
}
