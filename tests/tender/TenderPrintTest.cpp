// The printed tender: every word of the text once, over as many pages as it needs,
// inside the margins of 25 mm left and top and 15 mm right and bottom.
#include "tender/TenderPrint.h"
#include "TenderFixture.h"
#include "printing/PrintJob.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(TenderPrint, EveryWordOnceInsideTheMargins) {
    kvtest::DemoSelection demo(ProductFamily::CondensingUnit, "R404A", Language::French());
    ASSERT_TRUE(demo.ready());
    TenderSource source = demo.source();
    for (int i = 0; i < 40; ++i)
        source.TemplateLines << QStringLiteral("Ligne %1 du modèle, assez longue pour remplir la "
                                               "largeur de la page et passer à la ligne suivante")
                                    .arg(i);
    QTextDocument document;
    GenerateTender(source, document);

    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("tender.pdf").string());
    PrintJob job(Language::French());
    ASSERT_TRUE(job.beginPdfFile(pdf));
    EXPECT_TRUE(PrintTender(document, job));
    ASSERT_TRUE(job.end()) << job.errorText().toStdString();

    const std::vector<kvtest::PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_GE(pages.size(), 2u);
    QStringList printed;
    for (const kvtest::PdfPageWords& page : pages) {
        for (const kvtest::PdfWord& word : page.words) {
            printed << word.text;
            EXPECT_GE(word.left, 25.0 - 0.5) << word.text.toStdString();
            EXPECT_GE(word.top, 25.0 - 0.5) << word.text.toStdString();
            EXPECT_LE(word.right, page.widthMm - 15.0 + 0.5) << word.text.toStdString();
            EXPECT_LE(word.bottom, page.heightMm - 15.0 + 0.5) << word.text.toStdString();
        }
    }
    // The reader orders words by columns, not by lines: each word counts, not its place.
    QStringList expected = DocumentPlainText(document).split(
        QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    expected.sort();
    printed.sort();
    EXPECT_EQ(printed.join(u' ').toStdString(), expected.join(u' ').toStdString());
}
