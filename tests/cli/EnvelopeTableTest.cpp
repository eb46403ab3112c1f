// The table's within_limits against an envelope file of our own: false exactly where a point
// lies outside the polygon, in both unit sets; without the file every point inside the
// rectangle of the record's limits counts.
#include "TestConfig.h"
#include "cli/TableCommand.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class EnvelopeTable : public ::testing::Test {
protected:
    EnvelopeTable() {
        kvtest::linkDemoEntries(dir.path(), {"kvn", "Reflibs", "UNITS31.xxx", "Kryonvel.ini"});
        std::filesystem::create_directory(dir.file("Image"));
    }
    QJsonArray points(const QString& units) {
        const QStringList args = {
            "--family",     "tc",       "--refrigerant", "R404A", "--supply",           "1",
            "--model",      "2KH3-5.2", "--superheat",   "10",    "--useful-superheat", "10",
            "--subcooling", "0",        "--units",       units,   "--format",           "json"};
        const kvtest::CommandRun table = kvtest::runCommand(
            runTableCommand, args, QString::fromStdString(dir.str()) + QLatin1Char('/'));
        EXPECT_EQ(table.code, 0) << table.err;
        lastErrors = table.err;
        return table.json().value(QStringLiteral("points")).toArray();
    }
    kvtest::TempDir dir;
    std::string lastErrors;
};

TEST_F(EnvelopeTable, WithinLimitsExactlyInsideTheEnvelopePolygon) {
    // A triangle over the model's range: inside where (t0 + 40) + (tc - 15) <= 40 °C.
    dir.write("Image/LimTC404A.env", "# test\n-40 15\n0 15\n-40 55\n");
    for (const QString& units : {QStringLiteral("si"), QStringLiteral("imperial")}) {
        const QJsonArray table = points(units);
        ASSERT_GT(table.size(), 20) << units.toStdString();
        int outside = 0;
        for (const QJsonValue& v : table) {
            const QJsonObject p = v.toObject();
            double t0 = p.value("t0").toDouble(), tc = p.value("tc").toDouble();
            if (units == QLatin1String("imperial")) {
                t0 = (t0 - 32) / 1.8;
                tc = (tc - 32) / 1.8;
            }
            const bool inside = (t0 + 40) + (tc - 15) <= 40 + 1e-9;
            EXPECT_EQ(p.value("within_limits").toBool(), inside)
                << units.toStdString() << " " << t0 << " " << tc;
            outside += inside ? 0 : 1;
            // Outside points are still calculated.
            if (!inside && tc - t0 > 2) {
                EXPECT_GT(p.value("capacity").toDouble(), 0);
            }
        }
        EXPECT_GT(outside, 5);
    }
}

TEST_F(EnvelopeTable, WithoutAFileTheRectangleAloneCounts) {
    for (const QJsonValue& v : points(QStringLiteral("si")))
        EXPECT_TRUE(v.toObject().value("within_limits").toBool());
    // A damaged file counts as none, and says so.
    dir.write("Image/LimTC404A.env", "-40 15\n0 15\n");
    for (const QJsonValue& v : points(QStringLiteral("si")))
        EXPECT_TRUE(v.toObject().value("within_limits").toBool());
    EXPECT_NE(lastErrors.find("2 corners, at least 3 needed"), std::string::npos) << lastErrors;
}

} // namespace
