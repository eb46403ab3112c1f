// An independent RTF reader (unrtf, when installed) finds the same text in what we write as
// our own plain text.
#include "richtext/PlainText.h"
#include "richtext/RtfWriter.h"
#include "richtext/SampleDocument.h"

#include "support/RtfText.h"
#include "support/TempDir.h"

#include <QTextDocument>

#include <gtest/gtest.h>

TEST(RtfUnrtf, IndependentReaderFindsOurPlainText) {
    const QString unrtf = kvtest::unrtfProgram();
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";

    QTextDocument document;
    richtexttest::FillSampleDocument(document);
    kvtest::TempDir dir;
    const auto file = dir.write("tender.rtf", RtfWriter::write(document).toStdString());
    const kvtest::UnrtfReading read =
        kvtest::readWithUnrtf(unrtf, QString::fromStdString(file.string()));
    ASSERT_TRUE(read.finished);
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(kvtest::wordsOf(read.text), kvtest::wordsOf(DocumentPlainText(document)));
}
