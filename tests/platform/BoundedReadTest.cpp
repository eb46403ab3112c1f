/*
 * Exercises opening and reading files under a size cap, using real pipes, devices, folders and
 * links in a temporary folder. Refusals must come with a reason, and reading past the cap is a
 * refusal, not a truncated result.
 */
#include "platform/BoundedRead.h"
#include "support/TempDir.h"

#include "support/QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

using kvtest::TempDir;

namespace {
QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}
} // namespace

TEST(BoundedRead, RefusesWhatIsNotARegularFileAtOnceAndSaysWhat) {
    TempDir dir;
    struct Case {
        std::filesystem::path path;
        const char* kind;
    };
    const Case cases[] = {
        {dir.makeFifo("fifo.ini"), "pipe"},
        {dir.endlessDevice("zero.ini"), "device"},
        {dir.path(), "folder"},
    };
    // Both entry points are tried on each path, since open() and readAll() must refuse alike. A
    // blocking open of the pipe would hang here, as it has no writer.
    for (const Case& c : cases) {
        QFile file;
        QString reason;
        EXPECT_FALSE(BoundedRead::open(file, q(c.path), &reason)) << c.path;
        EXPECT_FALSE(file.isOpen());
        EXPECT_TRUE(reason.contains(QLatin1String(c.kind))) << reason.toStdString();
        const BoundedRead::Content content = BoundedRead::readAll(q(c.path), 1024);
        EXPECT_FALSE(content.ok);
        EXPECT_TRUE(content.reason.contains(QLatin1String(c.kind)));
    }
    QString reason;
    QFile missing;
    EXPECT_FALSE(BoundedRead::open(missing, q(dir.file("missing.ini")), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(BoundedRead, ReadsRegularFilesAndLinksToThemUpToTheCap) {
    TempDir dir;
    const auto file = dir.write("a.txt", "12345");
    dir.link("b.txt", file);
    for (const char* name : {"a.txt", "b.txt"}) {
        // The cap is inclusive: 5 bytes pass with a cap of 5. With a cap of 4 the result is empty
        // rather than "1234", so callers can't mistake a part for the whole.
        const BoundedRead::Content exact = BoundedRead::readAll(q(dir.file(name)), 5);
        EXPECT_TRUE(exact.ok) << name;
        EXPECT_EQ(exact.bytes, QByteArray("12345"));
        const BoundedRead::Content over = BoundedRead::readAll(q(dir.file(name)), 4);
        EXPECT_FALSE(over.ok);
        EXPECT_TRUE(over.bytes.isEmpty());
        EXPECT_EQ(over.reason, BoundedRead::tooLargeReason(4));
    }
    QFile opened;
    ASSERT_TRUE(BoundedRead::open(opened, q(file)));
    EXPECT_EQ(opened.readAll(), QByteArray("12345"));
}
