#include "pictures/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

// libjpeg's fatal errors arrive in onError, which jumps back to the setjmp of the function that
// called into libjpeg. Those functions (guarded*) own nothing with a destructor, and the frames
// the jump skips are libjpeg's own and our plain callbacks, so no C++ cleanup is lost.

namespace {

constexpr int MaxScans = 1000; // progressive files with endless scans are refused
constexpr long MaxLibraryMemory = 512L * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int warnings;
};

struct ProgressManager {
    jpeg_progress_mgr pub;
    ErrorManager* errors;
};

void onError(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    // Warnings (level -1) mean the data was damaged and repaired; nothing goes to stderr.
    if (level < 0)
        ++reinterpret_cast<ErrorManager*>(cinfo->err)->warnings;
}

void onOutputMessage(j_common_ptr) {}

void onProgress(j_common_ptr cinfo) {
    auto* progress = reinterpret_cast<ProgressManager*>(cinfo->progress);
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans) {
        std::snprintf(progress->errors->message, JMSG_LENGTH_MAX, "too many scans");
        std::longjmp(progress->errors->jump, 1);
    }
}

bool guardedCreate(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    if (setjmp(err->jump))
        return false;
    jpeg_create_decompress(cinfo);
    return true;
}

bool guardedHeader(jpeg_decompress_struct* cinfo, ErrorManager* err, const unsigned char* data,
                   unsigned long size) {
    if (setjmp(err->jump))
        return false;
    cinfo->mem->max_memory_to_use = MaxLibraryMemory;
    jpeg_mem_src(cinfo, data, size);
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
        std::snprintf(err->message, JMSG_LENGTH_MAX, "no picture in the file");
        return false;
    }
    return true;
}

bool guardedDimensions(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    if (setjmp(err->jump))
        return false;
    jpeg_calc_output_dimensions(cinfo);
    return true;
}

bool guardedPixels(jpeg_decompress_struct* cinfo, ErrorManager* err, unsigned char* bits,
                   long bytesPerLine) {
    if (setjmp(err->jump))
        return false;
    jpeg_start_decompress(cinfo);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = bits + static_cast<long>(cinfo->output_scanline) * bytesPerLine;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            break;
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

void guardedDestroy(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    if (setjmp(err->jump))
        return;
    jpeg_destroy_decompress(cinfo);
}

// CMYK as Adobe writes it (inverted) to RGB, in place in a 32-bit image.
void cmykToRgb(QImage& image, bool inverted) {
    for (int y = 0; y < image.height(); ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, p += 4) {
            int c = p[0], m = p[1], yy = p[2], k = p[3];
            if (!inverted) {
                c = 255 - c, m = 255 - m, yy = 255 - yy, k = 255 - k;
            }
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] =
                qRgb(c * k / 255, m * k / 255, yy * k / 255);
        }
    }
}

} // namespace

namespace JpegDecoder {

bool looksLikeJpeg(const QByteArray& data) {
    return data.size() >= 3 && static_cast<uchar>(data[0]) == 0xFF &&
           static_cast<uchar>(data[1]) == 0xD8 && static_cast<uchar>(data[2]) == 0xFF;
}

Result decode(const QByteArray& data, qint64 maxPixels) {
    Result result;
    if (!looksLikeJpeg(data)) {
        result.error = QStringLiteral("not a JPEG file");
        return result;
    }
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    ErrorManager err;
    std::memset(&err, 0, sizeof err);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.pub.output_message = onOutputMessage;
    ProgressManager progress;
    std::memset(&progress, 0, sizeof progress);
    progress.pub.progress_monitor = onProgress;
    progress.errors = &err;

    if (!guardedCreate(&cinfo, &err)) {
        result.error = QString::fromLocal8Bit(err.message);
        return result;
    }
    cinfo.progress = &progress.pub;
    auto fail = [&]() {
        result.error = QString::fromLocal8Bit(err.message);
        if (result.error.isEmpty())
            result.error = QStringLiteral("damaged JPEG file");
        result.image = QImage();
        guardedDestroy(&cinfo, &err);
        return result;
    };
    if (!guardedHeader(&cinfo, &err, reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<unsigned long>(data.size())))
        return fail();
    if (static_cast<qint64>(cinfo.image_width) * cinfo.image_height > maxPixels) {
        std::snprintf(err.message, JMSG_LENGTH_MAX, "picture too large (%u x %u pixels)",
                      cinfo.image_width, cinfo.image_height);
        return fail();
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    if (!guardedDimensions(&cinfo, &err))
        return fail();
    if (cinfo.output_components != 4 || cinfo.output_width == 0 || cinfo.output_height == 0) {
        std::snprintf(err.message, JMSG_LENGTH_MAX, "unsupported JPEG colour format");
        return fail();
    }
    // White where the data ends early: libjpeg leaves those rows untouched.
    result.image = QImage(static_cast<int>(cinfo.output_width),
                          static_cast<int>(cinfo.output_height), QImage::Format_RGB32);
    if (result.image.isNull()) {
        std::snprintf(err.message, JMSG_LENGTH_MAX, "not enough memory for the picture");
        return fail();
    }
    result.image.fill(Qt::white);
    if (!guardedPixels(&cinfo, &err, result.image.bits(), result.image.bytesPerLine()))
        return fail();
    if (cmyk)
        cmykToRgb(result.image, cinfo.saw_Adobe_marker);
    if (cinfo.density_unit == 1 && cinfo.X_density > 0 && cinfo.Y_density > 0) {
        result.dpiX = cinfo.X_density;
        result.dpiY = cinfo.Y_density;
    } else if (cinfo.density_unit == 2 && cinfo.X_density > 0 && cinfo.Y_density > 0) {
        result.dpiX = cinfo.X_density * 2.54;
        result.dpiY = cinfo.Y_density * 2.54;
    }
    result.repaired = err.warnings > 0;
    guardedDestroy(&cinfo, &err);
    return result;
}

} // namespace JpegDecoder
