#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>

namespace kvtest {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// Words whose baselines differ by less than this stand on one printed line.
constexpr double kBaselineToleranceMm = 0.6;

double attribute(const QString& tag, const QString& name) {
    const QRegularExpression re(name + QStringLiteral("=\"([-0-9.]+)\""));
    return re.match(tag).captured(1).toDouble() * kMmPerPoint;
}

// pdftotext's output for `options`, or empty when it fails.
QString runPdfToText(QStringList options, const QString& pdfFile) {
    options << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdfFile << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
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

QString pdfText(const QString& pdfFile) {
    return runPdfToText({}, pdfFile);
}

QString pdfLayoutText(const QString& pdfFile) {
    return runPdfToText({QStringLiteral("-layout")}, pdfFile);
}

QStringList pdfLayoutLines(const QString& pdfFile) {
    const QString text = pdfLayoutText(pdfFile);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

std::vector<PdfPageWords> readPdfWords(const QString& pdfFile) {
    const QString html = runPdfToText({QStringLiteral("-bbox")}, pdfFile);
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

std::vector<std::vector<PdfWord>> printedLines(const PdfPageWords& page) {
    std::vector<PdfWord> words = page.words;
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.bottom - b.bottom) > kBaselineToleranceMm ? a.bottom < b.bottom
                                                                    : a.left < b.left;
    });
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& w : words) {
        if (lines.empty() ||
            std::abs(lines.back().front().bottom - w.bottom) > kBaselineToleranceMm)
            lines.emplace_back();
        lines.back().push_back(w);
    }
    return lines;
}

} // namespace kvtest
