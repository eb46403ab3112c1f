#pragma once

#include <QString>

#include <vector>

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

// Reads the words of every page of a PDF file (poppler's pdftotext); empty when it cannot.
std::vector<PdfPageWords> ReadPdfWords(const QString& pdfFile);
