#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Reads printed PDF files back with poppler's pdftotext, so tests check what a document says.
namespace kvtest {

// A word of a PDF as pdftotext -bbox reports it, in millimetres from the top left paper corner.
struct PdfWord {
    int page = 0; // from 0
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PdfPageWords {
    double widthMm = 0;
    double heightMm = 0;
    std::vector<PdfWord> words;
    // The first word equal to `text`, or null.
    const PdfWord* find(const QString& text) const;
    QString allText() const;
};

// The text of every page in reading order; empty when pdftotext cannot read the file.
QString pdfText(const QString& pdfFile);
// The text as laid out on the paper (pdftotext -layout): one printed line per text line.
QString pdfLayoutText(const QString& pdfFile);
QStringList pdfLayoutLines(const QString& pdfFile);

// The words of every page with their boxes, one entry per page; empty when pdftotext cannot
// read the file.
std::vector<PdfPageWords> readPdfWords(const QString& pdfFile);

// The words of a page that share a baseline, top to bottom, each line left to right.
std::vector<std::vector<PdfWord>> printedLines(const PdfPageWords& page);

} // namespace kvtest
