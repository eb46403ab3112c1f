// The body of an RTF file: one paragraph per block with its formatting and text runs.
#include "richtext/RtfWriter.h"

#include "richtext/ListMarker.h"
#include "richtext/RtfUnits.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <optional>

namespace {

int blockTwips(double pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels * RtfUnits::kTwipsPerPixel)),
                      -RtfUnits::kMaxTwips, RtfUnits::kMaxTwips);
}

} // namespace

void RtfWriter::writeBlock(const QTextBlock& block) {
    writeParagraphFormat(block);
    const QTextList* list = block.textList();
    // Each run of equal formatting is a group of its own: some readers (LibreOffice) take
    // raised text outside a group for a note mark.
    std::optional<CharStyle> current;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const CharStyle s = style(fragment.charFormat());
        if (list && !current)
            writeListText(block, s);
        if (!current || !(*current == s)) {
            if (current)
                m_out.close();
            m_out.open();
            writeCharStyle(s);
            current = s;
        }
        m_out.text(fragment.text());
    }
    if (current) {
        m_out.close();
    } else {
        current = style(block.charFormat());
        if (list)
            writeListText(block, *current);
    }
    // The paragraph mark takes the format of the last run (of the block, when empty): Word
    // sizes the last line and an empty paragraph by it. A raised mark means nothing and
    // would read as a note mark in LibreOffice.
    current->vertical = QTextCharFormat::AlignNormal;
    writeCharStyle(*current);
    m_out.word("par");
    m_out.newline();
}

void RtfWriter::writeListText(const QTextBlock& block, const CharStyle& style) {
    // The marker as text for readers that do not know list tables.
    m_out.open();
    m_out.word("listtext");
    m_out.word("pard");
    writeCharStyle(style);
    m_out.text(ListMarkerText(block));
    m_out.word("tab");
    m_out.close();
}

void RtfWriter::writeParagraphFormat(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    const QTextList* list = block.textList();
    m_out.word("pard");
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out.word("pagebb");

    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        m_out.word("qc");
    else if (alignment & Qt::AlignJustify)
        m_out.word("qj");
    else if (alignment & Qt::AlignRight)
        m_out.word("qr");

    const int step = blockTwips(m_document.indentWidth());
    const int steps =
        std::max(0, format.indent()) + (list ? std::clamp(list->format().indent(), 1, 9) : 0);
    const int left = std::clamp(blockTwips(std::max(0.0, format.leftMargin())) + steps * step, 0,
                                RtfUnits::kMaxTwips);
    const int first = blockTwips(format.textIndent()) - (list ? RtfUnits::kListHangTwips : 0);
    const int right = blockTwips(std::max(0.0, format.rightMargin()));
    const int before = blockTwips(std::max(0.0, format.topMargin()));
    const int after = blockTwips(std::max(0.0, format.bottomMargin()));
    if (first != 0)
        m_out.word("fi", first);
    if (left != 0)
        m_out.word("li", left);
    if (right != 0)
        m_out.word("ri", right);
    if (before != 0)
        m_out.word("sb", before);
    if (after != 0)
        m_out.word("sa", after);

    const double height = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (height > 0 && std::lround(height * 2.4) != 240) {
            m_out.word("sl", std::clamp(static_cast<int>(std::lround(height * 2.4)), 1,
                                        RtfUnits::kMaxTwips));
            m_out.word("slmult", 1);
        }
        break;
    case QTextBlockFormat::MinimumHeight:
        if (blockTwips(height) > 0) {
            m_out.word("sl", blockTwips(height));
            m_out.word("slmult", 0);
        }
        break;
    case QTextBlockFormat::FixedHeight:
        if (blockTwips(height) > 0) {
            m_out.word("sl", -blockTwips(height));
            m_out.word("slmult", 0);
        }
        break;
    default:
        break;
    }

    QList<QTextOption::Tab> tabs = format.tabPositions();
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                         return a.position < b.position;
                     });
    int written = 0;
    int last = -1;
    for (const QTextOption::Tab& tab : tabs) {
        const int position = blockTwips(tab.position);
        if (position < 0 || position == last || written == RtfUnits::kMaxTabStops)
            continue;
        last = position;
        ++written;
        if (tab.type == QTextOption::RightTab)
            m_out.word("tqr");
        else if (tab.type == QTextOption::CenterTab)
            m_out.word("tqc");
        else if (tab.type == QTextOption::DelimiterTab)
            m_out.word("tqdec");
        m_out.word("tx", position);
    }

    if (list) {
        m_out.word("ls", listIndex(list));
        m_out.word("ilvl", std::clamp(list->format().indent(), 1, 9) - 1);
    }
}

void RtfWriter::writeCharStyle(const CharStyle& s) {
    m_out.word("plain");
    m_out.word("f", fontIndex(s.family));
    m_out.word("fs", s.halfPoints);
    if (s.bold)
        m_out.word("b");
    if (s.italic)
        m_out.word("i");
    if (s.underline)
        m_out.word("ul");
    if (s.strike)
        m_out.word("strike");
    if (s.vertical == QTextCharFormat::AlignSuperScript)
        m_out.word("super");
    else if (s.vertical == QTextCharFormat::AlignSubScript)
        m_out.word("sub");
    if (s.foreground.isValid())
        m_out.word("cf", colorIndex(s.foreground));
    if (s.background.isValid())
        m_out.word("highlight", colorIndex(s.background));
}
