// The four metafiles LibreOffice wrote, against LibreOffice's own renderings: wherever the
// reference shows a region of one colour, ours must show that colour too. Edges, hairlines and
// glyphs (where fonts and anti-aliasing differ) are left out by that rule.
#include "WmfBuilder.h"

#include "TestConfig.h"
#include "support/FileContents.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString dataFile(const QString& name) {
    return QStringLiteral(KV_TEST_DATA_DIR "/wmf/") + name;
}

bool uniformAround(const QImage& image, int x, int y, int radius) {
    const QRgb c = image.pixel(x, y);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (!kvtest::near(image.pixel(x + dx, y + dy), c, 12))
                return false;
    return true;
}

struct Comparison {
    int compared = 0;
    int agreeing = 0;
    int colouredCompared = 0; // regions that are not white
    int colouredAgreeing = 0;
};

Comparison compare(const QImage& ours, const QImage& reference) {
    Comparison c;
    const int r = 3;
    for (int y = r; y < reference.height() - r; y += 3)
        for (int x = r; x < reference.width() - r; x += 3) {
            if (!uniformAround(reference, x, y, r))
                continue;
            const QRgb want = reference.pixel(x, y);
            const bool same = kvtest::near(ours.pixel(x, y), want, 60);
            ++c.compared;
            c.agreeing += same ? 1 : 0;
            if (!kvtest::near(want, qRgb(255, 255, 255), 20)) {
                ++c.colouredCompared;
                c.colouredAgreeing += same ? 1 : 0;
            }
        }
    return c;
}

// True when `p` is `colour` or `colour` partly covering white (an anti-aliased edge or hairline).
bool tintOf(QRgb p, QRgb colour) {
    const double c[3] = {255.0 - qRed(colour), 255.0 - qGreen(colour), 255.0 - qBlue(colour)};
    const double v[3] = {255.0 - qRed(p), 255.0 - qGreen(p), 255.0 - qBlue(p)};
    const double cc = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    const double t = (v[0] * c[0] + v[1] * c[1] + v[2] * c[2]) / cc;
    double residual = 0;
    for (int i = 0; i < 3; ++i)
        residual = std::max(residual, std::abs(v[i] - t * c[i]));
    return t >= 0.4 && residual <= 24;
}

// The bounding box of the pixels in one colour.
QRect colourBox(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (tintOf(image.pixel(x, y), colour))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace

TEST(WmfReference, RegionsMatchLibreOfficesRendering) {
    const struct {
        const char* name;
        double minimumColoured; // share of coloured sample points that must agree
    } files[] = {{"02-polygons", 0.98}, {"07-text", 0.9}, {"09-image", 0.97}, {"13-cad-side", 0.9}};
    for (const auto& f : files) {
        const QString name = QString::fromLatin1(f.name);
        const QImage reference(dataFile(name + QStringLiteral(".png")));
        ASSERT_FALSE(reference.isNull()) << f.name;
        const QImage ours = kvtest::renderWmf(
            kvtest::fileBytes(dataFile(name + QStringLiteral(".wmf"))), reference.size());
        const Comparison c = compare(ours, reference.convertToFormat(QImage::Format_RGB32));
        ASSERT_GT(c.compared, 1000) << f.name;
        EXPECT_GT(double(c.agreeing) / c.compared, 0.99) << f.name;
        if (c.colouredCompared > 0) {
            EXPECT_GE(double(c.colouredAgreeing) / c.colouredCompared, f.minimumColoured)
                << f.name << ": " << c.colouredAgreeing << " of " << c.colouredCompared;
        }
    }
}

TEST(WmfReference, ShapesOfThePolygonFile) {
    const QImage ours = kvtest::renderWmf(
        kvtest::fileBytes(dataFile(QStringLiteral("02-polygons.wmf"))), QSize(600, 415));
    const struct {
        QPoint at;
        QRgb colour;
        const char* what;
    } probes[] = {
        {{150, 300}, qRgb(255, 204, 0), "triangle"},
        {{410, 250}, qRgb(204, 0, 0), "star"},
        {{280, 375}, qRgb(0, 153, 0), "hexagon"},
        {{530, 200}, qRgb(0, 51, 204), "frame"},
        {{552, 280}, qRgb(255, 255, 255), "hole of the frame (even-odd fill)"},
        {{460, 38}, qRgb(204, 0, 0), "thick polyline drawn as a polygon"},
        {{150, 60}, qRgb(255, 255, 255), "inside the open zigzag"},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(kvtest::near(ours.pixel(p.at), p.colour, 50))
            << p.what << ": " << std::hex << ours.pixel(p.at);
}

TEST(WmfReference, TextAndDimensionsSitWhereLibreOfficePutsThem) {
    // Each colour is one text line (07) or the dimensioning and the marker (13). Positions must
    // agree within a few pixels; widths within what different fonts may make of them.
    const struct {
        const char* file;
        QRgb colour;
        const char* what;
    } cases[] = {
        {"07-text", qRgb(0, 48, 208), "Ölkühler line"},
        {"07-text", qRgb(208, 0, 0), "bold serif line"},
        {"07-text", qRgb(0, 128, 0), "italic line with signs"},
        {"07-text", qRgb(128, 0, 128), "text turned by 30 degrees"},
        {"13-cad-side", qRgb(0, 0, 255), "dimension lines, arrows and texts"},
        {"13-cad-side", qRgb(255, 0, 0), "marker and centre lines"},
        {"13-cad-side", qRgb(0, 255, 0), "circle"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.file);
        const QImage reference =
            QImage(dataFile(name + QStringLiteral(".png"))).convertToFormat(QImage::Format_RGB32);
        const QImage ours = kvtest::renderWmf(
            kvtest::fileBytes(dataFile(name + QStringLiteral(".wmf"))), reference.size());
        const QRect want = colourBox(reference, c.colour);
        const QRect got = colourBox(ours, c.colour);
        ASSERT_FALSE(want.isEmpty()) << c.what;
        ASSERT_FALSE(got.isEmpty()) << c.what;
        const int slack = std::max(4, want.width() / 12);
        EXPECT_NEAR(got.left(), want.left(), 4) << c.what;
        EXPECT_NEAR(got.top(), want.top(), slack) << c.what;
        EXPECT_NEAR(got.bottom(), want.bottom(), 4) << c.what;
        EXPECT_NEAR(got.right(), want.right(), slack) << c.what;
    }
}
