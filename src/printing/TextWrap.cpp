#include "printing/TextWrap.h"

#include "printing/TSimpleTabPrint.h"

namespace {

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

QStringList explicitLines(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineBreak(c)) {
            line += c;
            continue;
        }
        // CR LF and LF CR are one break each.
        if (i + 1 < text.size() && isLineBreak(text[i + 1]) && text[i + 1] != c)
            ++i;
        lines << line;
        line.clear();
    }
    lines << line;
    return lines;
}

// Where to break `piece`, which is wider than the line: after the longest prefix that fits,
// but keeping more than `least` characters so that every piece makes progress.
qsizetype breakPoint(const QString& piece, qsizetype least,
                     const std::function<bool(const QString&)>& fits) {
    qsizetype n = piece.size() - 1;
    while (n > least + 1 && (piece[n].isLowSurrogate() || !fits(piece.left(n))))
        --n;
    if (piece[n].isLowSurrogate())
        ++n;
    return n;
}

QStringList wrapLine(const QString& line, const std::function<bool(const QString&)>& fits) {
    if (fits(line))
        return {line};
    qsizetype indent = 0;
    while (indent < line.size() && line[indent] == QLatin1Char(' '))
        ++indent;
    const QString lead = line.left(indent);

    QStringList pieces;
    QString piece; // empty until the first word is placed
    qsizetype i = indent;
    while (i < line.size()) {
        const qsizetype blanks = i;
        while (i < line.size() && line[i] == QLatin1Char(' '))
            ++i;
        if (i == line.size())
            break; // blanks at the end show nothing
        const QString separator = line.mid(blanks, i - blanks);
        const qsizetype start = i;
        while (i < line.size() && line[i] != QLatin1Char(' '))
            ++i;
        const QString word = line.mid(start, i - start);

        if (!piece.isEmpty()) {
            const QString candidate = piece + separator + word;
            if (fits(candidate)) {
                piece = candidate;
                continue;
            }
            pieces << piece;
        }
        piece = lead + word;
        while (!fits(piece) && piece.size() > indent + 1) {
            const qsizetype cut = breakPoint(piece, indent, fits);
            if (cut >= piece.size())
                break;
            pieces << piece.left(cut);
            piece = lead + piece.mid(cut);
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    if (pieces.isEmpty())
        pieces << QString(); // a line of blanks only is still a line
    return pieces;
}

} // namespace

QStringList wrapText(const QString& text, double width, const TextMeasure& measure) {
    const auto fits = [&](const QString& s) { return measure(s) <= width; };
    QStringList out;
    for (const QString& line : explicitLines(text))
        out << wrapLine(line, fits);
    return out;
}

QStringList wrapText(const TSimpleTabPrint& print, const QString& text, double width) {
    return wrapText(text, width, [&](const QString& s) { return print.TextWidth(s); });
}

QStringList wrapText(const TSimpleTabPrint& print, const QString& text, double width,
                     const QString& fontName, double heightMm, int style) {
    return wrapText(text, width, [&](const QString& s) {
        return print.TextWidth(s, fontName, heightMm, style);
    });
}
