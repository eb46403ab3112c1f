#pragma once

#include <QString>

class QTextDocument;

// The text of a document as plain text, for ".txt" files and mail bodies: one line per
// paragraph (and per manual line break), list items with their marker and a tab before the
// text, non-breaking spaces as spaces, soft hyphens and objects left out. Lines are joined
// with "\n"; there is no line end after the last.
QString DocumentPlainText(const QTextDocument& document);
