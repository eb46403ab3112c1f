/*
 * Checks operating envelopes, polygons of t0/tc corners, from the geometry through the text format
 * to the file on disk. The point test runs a table of points against one concave polygon, which
 * the file test later writes and reads back. Parsing is checked on text in memory, where a result
 * carries either an envelope or the exact reason for refusing it. The disk test adds what only a
 * folder can show: how a picture's name leads to its envelope file, a missing file, and the size
 * limit.
 */
#include "productdata/EnvelopeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An L-shaped (concave) envelope: the notch at the top right is outside.
const OperatingEnvelope kConcave({{-40, 20}, {-40, 50}, {-10, 50}, {-10, 35}, {10, 35}, {10, 20}});

TEST(OperatingEnvelopeTest, PointInPolygon) {
    // The border counts as inside, edges and corners alike. The two rows that lie 0.001 outside
    // keep any tolerance in that comparison below this distance.
    const struct {
        double t0, tc;
        bool inside;
        const char* what;
    } cases[] = {
        {-20, 30, true, "inside"},
        {0, 45, false, "in the concave notch"},
        {-45, 30, false, "left of it"},
        {0, 15, false, "below it"},
        {-40, 30, true, "on a left edge"},
        {-25, 50, true, "on the top edge"},
        {0, 35, true, "on the notch edge"},
        {-10, 42, true, "on the notch's side"},
        {-40, 50, true, "on a corner"},
        {-10, 35, true, "on the concave corner"},
        {10, 20, true, "on the last corner"},
        {10.001, 20, false, "just beyond a corner"},
        {-5, 35.001, false, "just above the notch edge"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kConcave.contains(c.t0, c.tc), c.inside) << c.what;
    // The point asked for is itself one of the two corners, so the rule that a corner is inside
    // does not apply to a polygon with fewer than three.
    EXPECT_FALSE(OperatingEnvelope({{0, 0}, {1, 1}}).contains(0, 0)) << "two corners hold nothing";
}

TEST(EnvelopeFileTest, ReadsCornersWithCommentsAndRefusesBadFiles) {
    // One text mixes what the format allows: a byte order mark, both kinds of line end, a leading
    // tab, a comment after the values, an empty line, a plus sign and a number starting with its
    // decimal point.
    const EnvelopeFile::Result good =
        EnvelopeFile::parse("\xEF\xBB\xBF# series KH, R404A\r\n-40.0 15\r\n\t-40 35.5  # "
                            "left\r\n\r\n7.5 55\n+7.5 .5\n");
    ASSERT_TRUE(good.Envelope) << good.Error.toStdString();
    // The comment line and the empty line add no corners. The size is asserted because the checks
    // below index up to 3.
    ASSERT_EQ(good.Envelope->corners().size(), 4u);
    EXPECT_DOUBLE_EQ(good.Envelope->corners()[1].tc, 35.5);
    EXPECT_DOUBLE_EQ(good.Envelope->corners()[3].tc, 0.5);

    // The signs alternate and the second value is (i * 37) % 100, giving "0 0", "1 37", "-2 74",
    // "3 11". All values stay within the temperature limits, so only the number of corners can be
    // the reason for refusal.
    QByteArray hundredOne;
    for (int i = 0; i < 101; ++i)
        hundredOne +=
            QByteArray::number(i % 2 ? i : -i) + " " + QByteArray::number(i * 37 % 100) + "\n";
    // The reasons are compared as whole texts, so their wording and line numbers, counted from 1,
    // are part of the contract. Faults of a single line name it; too few corners or no area
    // concern the whole file and name none. In "10,5 0" the comma does not separate values: the
    // line has two, and the first is no number.
    const struct {
        QByteArray content;
        const char* reason;
    } bad[] = {
        {"0 0\n10 0\n", "2 corners, at least 3 needed"},
        {"# only comments\n", "0 corners, at least 3 needed"},
        {hundredOne, "line 101: more than 100 corners"},
        {"0 0\n10,5 0\n0 10\n", "line 2: not a number with a decimal point"},
        {"0 0\n1e1 0\n0 10\n", "line 2: not a number with a decimal point"},
        {"0 0\nnan 0\n0 10\n", "line 2: not a number with a decimal point"},
        {"0 0\n10 0 5\n0 10\n", "line 2: 3 values, expected \"t0 tc\""},
        {"0 0\n10\n0 10\n", "line 2: 1 values, expected \"t0 tc\""},
        {"0 -300\n10 0\n0 10\n", "line 1: temperature outside -273.15 to 1000 °C"},
        {"0 0\n5 5\n10 10\n", "the corners enclose no area"},
        {"0 0\n\xFF 0\n0 10\n", "not UTF-8 text"},
    };
    for (const auto& b : bad) {
        const EnvelopeFile::Result r = EnvelopeFile::parse(b.content);
        EXPECT_FALSE(r.Envelope) << b.reason;
        EXPECT_EQ(r.Error.toStdString(), b.reason);
    }
    // Exactly the limits are accepted.
    QByteArray hundred;
    // The outline crosses itself, for its closing edge from (99, 63) to (0, 0) cuts through the
    // zigzag; such a polygon is accepted too.
    for (int i = 0; i < 100; ++i)
        hundred += QByteArray::number(i) + " " + QByteArray::number(i * 37 % 100) + "\n";
    EXPECT_TRUE(EnvelopeFile::parse(hundred).Envelope);
    EXPECT_TRUE(EnvelopeFile::parse("0 0\n1 0\n0 1\n").Envelope);
}

TEST(EnvelopeFileTest, FileBesideThePictureReadsBackWhatWasWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    EXPECT_EQ(EnvelopeFile::nameFor(QStringLiteral("LimTC404A.jpg")), "LimTC404A.env");
    // The backslash becomes a slash, and only the dot after the last separator starts an
    // extension, so the one in "sub.d" stays.
    EXPECT_EQ(EnvelopeFile::nameFor(QStringLiteral("sub.d\\Lim")), "sub.d/Lim.env");

    // No file: no envelope and no error.
    const EnvelopeFile::Result none = EnvelopeFile::read(folder, QStringLiteral("LimX.jpg"));
    EXPECT_FALSE(none.Envelope);
    // The empty error is what tells a picture without an envelope file from one whose file was
    // refused.
    EXPECT_TRUE(none.Error.isEmpty());

    QFile file(folder + QStringLiteral("limx.ENV"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EnvelopeFile::write(kConcave, QStringLiteral("KH  R404A")));
    // Closing flushes the buffered bytes; a read before this could find an empty file.
    file.close();
    // Found without regard to case, as the pictures are.
    const EnvelopeFile::Result read = EnvelopeFile::read(folder, QStringLiteral("LimX.jpg"));
    ASSERT_TRUE(read.Envelope) << read.Error.toStdString();
    ASSERT_EQ(read.Envelope->corners().size(), kConcave.corners().size());
    for (std::size_t i = 0; i < kConcave.corners().size(); ++i) {
        EXPECT_DOUBLE_EQ(read.Envelope->corners()[i].t0, kConcave.corners()[i].t0);
        EXPECT_DOUBLE_EQ(read.Envelope->corners()[i].tc, kConcave.corners()[i].tc);
    }
    // A name that leads out of the folder gives no envelope; the error text is left open here.
    EXPECT_FALSE(EnvelopeFile::read(folder, QStringLiteral("../LimX.jpg")).Envelope);

    // A file too large for its kind is refused by its size, with the path named.
    QFile huge(folder + QStringLiteral("LimBig.env"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte above the limit, and all of it a single comment line.
    huge.write(QByteArray(EnvelopeFile::MaxFileSize + 1, '#'));
    huge.close();
    const EnvelopeFile::Result big = EnvelopeFile::read(folder, QStringLiteral("LimBig.jpg"));
    EXPECT_FALSE(big.Envelope);
    EXPECT_TRUE(big.Error.contains(QStringLiteral("LimBig.env"))) << big.Error.toStdString();
}

} // namespace
