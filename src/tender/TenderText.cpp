#include "tender/TenderText.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {

// The document lays text out in pixels of a 96 dpi device.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

} // namespace

QString TenderText::fontFamily() {
    return QStringLiteral("Arial");
}

QTextCharFormat TenderText::plainFormat() {
    QTextCharFormat format;
    format.setFontFamilies({fontFamily()});
    format.setFontPointSize(kFontPoints);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    return format;
}

TenderText::TenderText(QTextDocument& document) : m_document(document) {
    m_document.clear();
    QFont font(fontFamily());
    font.setPointSize(kFontPoints);
    m_document.setDefaultFont(font);
}

void TenderText::setTabStops(const QList<double>& points) {
    m_tabStops = points;
}

void TenderText::AddLine(const QStringList& cells) {
    append(cells.join(QLatin1Char('\t')), plainFormat());
}

void TenderText::AddHeading(const QString& text, Style style) {
    QTextCharFormat format = plainFormat();
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(style == Style::BoldItalic);
    format.setFontUnderline(style == Style::BoldUnderlined);
    append(text, format);
}

void TenderText::append(const QString& text, const QTextCharFormat& format) {
    QTextCursor cursor(&m_document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setTextIndent(0);
    QList<QTextOption::Tab> tabs;
    for (double points : m_tabStops)
        tabs << QTextOption::Tab(points * kPixelsPerPoint, QTextOption::LeftTab);
    block.setTabPositions(tabs);
    if (m_empty) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(format);
        m_empty = false;
    } else {
        cursor.insertBlock(block, format);
    }
    // Text from records or templates may hold line breaks: each stays a line of its own.
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = line.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(block, format);
        cursor.insertText(parts[i], format);
    }
}
