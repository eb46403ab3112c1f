// An independent RTF reader (unrtf, when installed) finds the same text in what we write as
// our own plain text.
#include "richtext/PlainText.h"
#include "richtext/RtfWriter.h"
#include "richtext/SampleDocument.h"

#include "support/TempDir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Words in order; layout (unrtf turns a tab into spaces and a line end) does not count.
QStringList words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{2028}\\x{2029}]+")),
                      Qt::SkipEmptyParts);
}

} // namespace

TEST(RtfUnrtf, IndependentReaderFindsOurPlainText) {
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";

    QTextDocument document;
    richtexttest::FillSampleDocument(document);
    kvtest::TempDir dir;
    const auto file = dir.write("tender.rtf", RtfWriter::write(document).toStdString());
    QProcess process;
    // HTML output keeps every character (text output maps them to Latin-1).
    process.start(unrtf, {QStringLiteral("--html"), QStringLiteral("--nopict"),
                          QString::fromStdString(file.string())});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QTextDocument html;
    html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));

    const QStringList expected = words(DocumentPlainText(document));
    const QStringList actual = words(html.toPlainText());
    EXPECT_EQ(actual.join(u' ').toStdString(), expected.join(u' ').toStdString());
}
