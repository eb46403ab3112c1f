#include "PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

double attribute(const QString& tag, const QString& name) {
    const QRegularExpression re(name + QStringLiteral("=\"([-0-9.]+)\""));
    return re.match(tag).captured(1).toDouble() * kMmPerPoint;
}

} // namespace

const PdfWord* PdfPageWords::find(const QString& text) const {
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

QString PdfPageWords::allText() const {
    QStringList parts;
    for (const PdfWord& w : words)
        parts << w.text;
    return parts.join(QLatin1Char(' '));
}

std::vector<PdfPageWords> ReadPdfWords(const QString& pdfFile) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                   pdfFile, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());

    std::vector<PdfPageWords> pages;
    static const QRegularExpression tags(QStringLiteral("<page [^>]*>|<word [^>]*>([^<]*)</word>"));
    for (auto it = tags.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString tag = m.captured(0);
        if (tag.startsWith(QLatin1String("<page"))) {
            PdfPageWords page;
            page.widthMm = attribute(tag, QStringLiteral("width"));
            page.heightMm = attribute(tag, QStringLiteral("height"));
            pages.push_back(page);
            continue;
        }
        if (pages.empty())
            continue;
        PdfWord word;
        word.page = static_cast<int>(pages.size()) - 1;
        word.text = QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText();
        word.left = attribute(tag, QStringLiteral("xMin"));
        word.top = attribute(tag, QStringLiteral("yMin"));
        word.right = attribute(tag, QStringLiteral("xMax"));
        word.bottom = attribute(tag, QStringLiteral("yMax"));
        pages.back().words.push_back(word);
    }
    return pages;
}
