#include "richtext/RichTextFile.h"
#include "richtext/PlainText.h"
#include "richtext/SampleDocument.h"

#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <QDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QString path(const kvtest::TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name).string());
}

} // namespace

TEST(RichTextFile, SavesEachTypeAndOpensItAgain) {
    kvtest::TempDir dir;
    QTextDocument original;
    richtexttest::FillSampleDocument(original);
    for (const TenderFileType type :
         {TenderFileType::Rtf, TenderFileType::Doc, TenderFileType::Text}) {
        const QString name = TenderFileName::replaceSuffix(path(dir, "Angebot"), type);
        QString error;
        ASSERT_TRUE(RichTextFile::save(name, original, type, &error)) << error.toStdString();
        QTextDocument opened;
        opened.setPlainText(QStringLiteral("old"));
        const RichTextLoadResult result = RichTextFile::load(name, opened);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.rich, type != TenderFileType::Text);
        if (result.rich)
            EXPECT_EQ(richtexttest::CompareDocuments(original, opened).toStdString(), "");
        else
            EXPECT_EQ(opened.toPlainText(), DocumentPlainText(original));
        EXPECT_FALSE(opened.isModified());
    }
    // ".doc" holds RTF, as word processors expect of it.
    EXPECT_TRUE(kvtest::readAll(dir.file("Angebot.doc")).starts_with("{\\rtf1"));
    EXPECT_TRUE(kvtest::readAll(dir.file("Angebot.txt")).ends_with("Ende\n"));
    EXPECT_EQ(QDir(QString::fromStdString(dir.str())).entryList(QDir::Files).size(), 3);
}

TEST(RichTextFile, PlainTextEncodingsAndLineEnds) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"K\xC3\xA4ltemittel\r\nR134a\r\n", QStringLiteral("Kältemittel\nR134a")},
        {"\xEF\xBB\xBF\xE2\x82\xAC 5\n", QStringLiteral("€ 5")},
        {"K\xE4ltemittel \x80\rZeile", QStringLiteral("Kältemittel €\nZeile")},
        {"", QString()},
        {"a\n\n", QStringLiteral("a\n")},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        const RichTextLoadResult result = RichTextFile::loadBytes(c.bytes, document);
        ASSERT_TRUE(result.ok);
        EXPECT_FALSE(result.rich);
        EXPECT_EQ(document.toPlainText(), c.text) << c.bytes.toStdString();
    }
}

TEST(RichTextFile, RefusesWhatItCannotShowAndKeepsTheDocument) {
    kvtest::TempDir dir;
    const std::string word("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0", 11);
    const std::string cases[] = {word, std::string("PK\x03\x04zip", 7), std::string("a\0b", 3)};
    for (const std::string& bytes : cases) {
        const auto file = dir.write("in.doc", bytes);
        QTextDocument document;
        document.setPlainText(QStringLiteral("kept"));
        const RichTextLoadResult result =
            RichTextFile::load(QString::fromStdString(file.string()), document);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QStringLiteral("in.doc"))) << result.error.toStdString();
        EXPECT_EQ(document.toPlainText(), QStringLiteral("kept"));
    }
    // A FIFO would block the editor and /dev/zero never end.
    for (const auto& file : {dir.makeFifo("fifo.rtf"), dir.endlessDevice("zero.rtf")}) {
        QTextDocument document;
        const RichTextLoadResult result =
            RichTextFile::load(QString::fromStdString(file.string()), document);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QLatin1String("not a regular file")))
            << result.error.toStdString();
    }
    QTextDocument document;
    const RichTextLoadResult missing = RichTextFile::load(path(dir, "missing.rtf"), document);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("missing.rtf")));
}

TEST(RichTextFile, SavingNeverDamagesWhatWasThere) {
    kvtest::TempDir dir;
    QTextDocument document;
    document.setPlainText(QStringLiteral("new text"));
    QString error;

    // A write-protected file stays as it was.
    const QString protectedName = QString::fromStdString(dir.write("p.rtf", "old").string());
    ASSERT_TRUE(FileSystem::setReadOnly(protectedName, true));
    EXPECT_FALSE(RichTextFile::save(protectedName, document, TenderFileType::Rtf, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("write-protected")));
    EXPECT_EQ(kvtest::readAll(dir.file("p.rtf")), "old");

    // A folder that does not exist: an error, no file.
    EXPECT_FALSE(RichTextFile::save(path(dir, "no/such/folder/x.rtf"), document,
                                    TenderFileType::Rtf, &error));
    EXPECT_FALSE(error.isEmpty());

    // An existing file is replaced whole, and no temporary file is left behind.
    const QString name =
        QString::fromStdString(dir.write("o.txt", std::string(5000, 'x')).string());
    ASSERT_TRUE(RichTextFile::save(name, document, TenderFileType::Text, &error));
    EXPECT_EQ(kvtest::readAll(dir.file("o.txt")), "new text\n");
    EXPECT_EQ(QDir(QString::fromStdString(dir.str())).entryList(QDir::Files | QDir::Hidden).size(),
              2);
}
