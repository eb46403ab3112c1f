#pragma once

#include <QString>

class QTextDocument;

namespace richtexttest {

// A tender-like document that uses every formatting feature the RTF writer knows: fonts,
// sizes, styles, colours, raised and lowered text, alignments, indents, spacing, line
// spacing, tab stops of each kind, page breaks, bulleted and numbered lists, special and
// non-Latin characters.
void FillSampleDocument(QTextDocument& document);

// Differences between two documents in text and in the effective formatting of every
// character and paragraph, one line each; empty when they show the same.
QString CompareDocuments(const QTextDocument& expected, const QTextDocument& actual);

} // namespace richtexttest
