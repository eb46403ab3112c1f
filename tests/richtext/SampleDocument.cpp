#include "richtext/SampleDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace richtexttest {

namespace {

QTextCharFormat font(const QString& family, double points) {
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
}

QString describeChar(const QTextCharFormat& format, const QFont& defaultFont) {
    const QFont f = format.font().resolve(defaultFont);
    QString text =
        QStringLiteral("%1 %2pt").arg(f.families().value(0, f.family())).arg(f.pointSizeF());
    if (f.weight() >= QFont::DemiBold)
        text += QStringLiteral(" bold");
    if (f.italic())
        text += QStringLiteral(" italic");
    if (f.underline())
        text += QStringLiteral(" underline");
    if (f.strikeOut())
        text += QStringLiteral(" strike");
    if (format.verticalAlignment() != QTextCharFormat::AlignNormal)
        text += QStringLiteral(" valign%1").arg(format.verticalAlignment());
    if (format.foreground().style() != Qt::NoBrush)
        text += QStringLiteral(" fg") + format.foreground().color().name();
    if (format.background().style() != Qt::NoBrush)
        text += QStringLiteral(" bg") + format.background().color().name();
    return text;
}

QString describeBlock(const QTextBlock& block, const QTextDocument& document) {
    const QTextBlockFormat f = block.blockFormat();
    // Indents as the eye sees them: list steps and the block's own margin together.
    double left = f.leftMargin() + f.indent() * document.indentWidth();
    QString list;
    if (const QTextList* l = block.textList()) {
        left += l->format().indent() * document.indentWidth();
        list = QStringLiteral(" list%1 %2 '%3' '%4' item%5")
                   .arg(l->format().style())
                   .arg(l->format().indent())
                   .arg(l->format().numberPrefix(), l->itemText(block))
                   .arg(l->itemNumber(block));
    }
    QString tabs;
    for (const QTextOption::Tab& tab : f.tabPositions())
        tabs += QStringLiteral(" tab%1@%2").arg(tab.type).arg(tab.position);
    const double lineHeight = f.lineHeightType() == QTextBlockFormat::SingleHeight ||
                                      (f.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
                                       f.lineHeight() == 100)
                                  ? 0
                                  : f.lineHeight();
    return QStringLiteral("align%1 left%2 right%3 first%4 before%5 after%6 line%7/%8 break%9%10%11")
        .arg(int(f.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute))
        .arg(left)
        .arg(f.rightMargin())
        .arg(f.textIndent())
        .arg(f.topMargin())
        .arg(f.bottomMargin())
        .arg(lineHeight == 0 ? 0 : f.lineHeightType())
        .arg(lineHeight)
        .arg(int(f.pageBreakPolicy()))
        .arg(tabs, list);
}

} // namespace

void FillSampleDocument(QTextDocument& document) {
    document.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    QTextCursor c(&document);

    QTextBlockFormat title;
    title.setAlignment(Qt::AlignHCenter);
    title.setBottomMargin(8);
    c.setBlockFormat(title);
    QTextCharFormat heading = font(QStringLiteral("DejaVu Serif"), 16);
    heading.setFontWeight(QFont::Bold);
    heading.setFontUnderline(true);
    c.insertText(QStringLiteral("Ausschreibung – Verflüssigungssatz"), heading);

    QTextBlockFormat data;
    data.setTabPositions({QTextOption::Tab(13.333333333333334, QTextOption::LeftTab),
                          QTextOption::Tab(266.6666666666667, QTextOption::RightTab),
                          QTextOption::Tab(306.6666666666667, QTextOption::CenterTab),
                          QTextOption::Tab(400, QTextOption::DelimiterTab, u'.')});
    const QTextCharFormat plain = font(QStringLiteral("MS Sans Serif"), 10);
    c.insertBlock(data, plain);
    c.insertText(QStringLiteral("\tKältemittel:\tR404A\t"), plain);
    QTextCharFormat value = plain;
    value.setFontItalic(true);
    value.setForeground(QColor(0, 115, 198));
    c.insertText(QStringLiteral("12.5 kW"), value);
    c.insertBlock(data, plain);
    c.insertText(QStringLiteral("\tTemperatur:\t−10 °C\t"), plain);
    QTextCharFormat raised = plain;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), raised);
    QTextCharFormat lowered = plain;
    lowered.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText(QStringLiteral("0"), lowered);

    QTextBlockFormat indented;
    indented.setLeftMargin(48);
    indented.setRightMargin(24);
    indented.setTextIndent(-16);
    indented.setTopMargin(6);
    indented.setBottomMargin(4);
    indented.setAlignment(Qt::AlignJustify);
    indented.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    c.insertBlock(indented, plain);
    QTextCharFormat marked = font(QStringLiteral("Liberation Mono"), 9.5);
    marked.setFontStrikeOut(true);
    marked.setBackground(QColor(255, 255, 0));
    c.insertText(QStringLiteral("Braces {and} back\\slash, € ½ Œ “quotes” "), plain);
    c.insertText(QStringLiteral("struck"), marked);
    c.insertText(QStringLiteral(" Ω Ж 中 😀 non\u00A0breaking soft\u00ADhyphen "
                                "line\u2028break"),
                 plain);

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLineHeight(20, QTextBlockFormat::FixedHeight);
    c.insertBlock(right, plain);
    c.insertText(QStringLiteral("Rechts"), plain);

    QTextBlockFormat minimum;
    minimum.setLineHeight(18, QTextBlockFormat::MinimumHeight);
    c.insertBlock(minimum, font(QStringLiteral("MS Sans Serif"), 14));

    QTextBlockFormat bullet;
    c.insertBlock(bullet, plain);
    c.insertText(QStringLiteral("Erster Punkt"), plain);
    QTextListFormat disc;
    disc.setStyle(QTextListFormat::ListDisc);
    QTextList* bullets = c.createList(disc);
    c.insertBlock(bullet, plain);
    c.insertText(QStringLiteral("Zweiter Punkt"), plain);
    bullets->add(c.block());

    QTextListFormat circle;
    circle.setStyle(QTextListFormat::ListCircle);
    circle.setIndent(2);
    c.insertBlock(bullet, plain);
    c.insertText(QStringLiteral("Unterpunkt"), plain);
    c.createList(circle);

    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(breakBefore, plain);
    c.insertText(QStringLiteral("Neue Seite"), plain);

    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText(QStringLiteral("Eins"), plain);
    QTextList* numbers = c.createList(numbered);
    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText(QStringLiteral("Zwei"), plain);
    numbers->add(c.block());

    QTextListFormat letters;
    letters.setStyle(QTextListFormat::ListLowerAlpha);
    letters.setNumberPrefix(QStringLiteral("("));
    letters.setNumberSuffix(QStringLiteral(")"));
    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText(QStringLiteral("Buchstabe"), plain);
    c.createList(letters);

    QTextListFormat square;
    square.setStyle(QTextListFormat::ListSquare);
    c.insertBlock(QTextBlockFormat(), plain);
    c.createList(square); // an empty list item

    QTextListFormat roman;
    roman.setStyle(QTextListFormat::ListUpperRoman);
    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText(QStringLiteral("Römisch"), plain);
    c.createList(roman);

    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText(QStringLiteral("Ende"), plain);
}

QString CompareDocuments(const QTextDocument& expected, const QTextDocument& actual) {
    QString out;
    if (expected.blockCount() != actual.blockCount())
        out +=
            QStringLiteral("blocks %1 != %2\n").arg(expected.blockCount()).arg(actual.blockCount());
    QTextBlock a = expected.begin();
    QTextBlock b = actual.begin();
    for (int n = 0; a.isValid() && b.isValid(); a = a.next(), b = b.next(), ++n) {
        if (a.text() != b.text())
            out += QStringLiteral("block %1 text '%2' != '%3'\n").arg(n).arg(a.text(), b.text());
        const QString fa = describeBlock(a, expected);
        const QString fb = describeBlock(b, actual);
        if (fa != fb)
            out += QStringLiteral("block %1 format %2 != %3\n").arg(n).arg(fa, fb);
        if (a.length() <= 1) {
            const QString ca = describeChar(a.charFormat(), expected.defaultFont());
            const QString cb = describeChar(b.charFormat(), actual.defaultFont());
            if (ca != cb)
                out += QStringLiteral("block %1 mark %2 != %3\n").arg(n).arg(ca, cb);
        }
        for (int i = 0; i + 1 < a.length() && i + 1 < b.length(); ++i) {
            QTextCursor ca(a);
            ca.setPosition(a.position() + i + 1);
            QTextCursor cb(b);
            cb.setPosition(b.position() + i + 1);
            const QString da = describeChar(ca.charFormat(), expected.defaultFont());
            const QString db = describeChar(cb.charFormat(), actual.defaultFont());
            if (da != db) {
                out += QStringLiteral("block %1 char %2 %3 != %4\n").arg(n).arg(i).arg(da, db);
                break;
            }
        }
    }
    return out;
}

} // namespace richtexttest
