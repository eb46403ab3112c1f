// Turning the RTF reader's group state into Qt's character, block and list formats.
#include "richtext/RtfParser.h"

#include "richtext/RtfNames.h"
#include "richtext/RtfUnits.h"

#include <QList>
#include <QTextDocument>

#include <algorithm>

namespace {

double pixels(int twips) {
    return twips / RtfUnits::kTwipsPerPixel;
}

} // namespace

const RtfParser::Font* RtfParser::font(int number) const {
    const auto found = m_fonts.find(number);
    return found == m_fonts.end() ? nullptr : &found->second;
}

QTextCharFormat RtfParser::charFormat(const RtfCharState& chars) {
    if (m_cacheValid && chars == m_cachedChars)
        return m_cachedFormat;
    QTextCharFormat format;
    const Font* f = font(chars.font < 0 ? m_defaultFont : chars.font);
    if (!f)
        f = font(m_defaultFont);
    if (f && !f->name.isEmpty())
        format.setFontFamilies({f->name});
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    if (chars.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(chars.vertical);
    const auto color = [this](int index) {
        return index > 0 && index < static_cast<int>(m_colors.size())
                   ? m_colors[static_cast<std::size_t>(index)]
                   : QColor();
    };
    if (const QColor fg = color(chars.foreground); fg.isValid())
        format.setForeground(fg);
    if (const QColor bg = color(chars.background); bg.isValid())
        format.setBackground(bg);
    m_cachedChars = chars;
    m_cachedFormat = format;
    m_cacheValid = true;
    return format;
}

std::optional<RtfListMembership>
RtfParser::listMembership(const RtfParagraphState& paragraph) const {
    if (paragraph.listOverride > 0) {
        RtfListMembership list{{paragraph.listOverride, paragraph.listLevel}, {}};
        if (const RtfListTable::Level* level =
                m_lists.level(paragraph.listOverride, paragraph.listLevel)) {
            const Font* f = font(level->font);
            const std::optional<QTextListFormat> format =
                RtfListTable::listFormat(*level, f && f->symbol);
            if (!format)
                return std::nullopt;
            list.format = *format;
        } else {
            // A list number without a list table: the writer meant a list; show bullets.
            list.format.setStyle(QTextListFormat::ListDisc);
        }
        list.format.setIndent(paragraph.listLevel + 1);
        return list;
    }
    const RtfNumbering& n = paragraph.numbering;
    if (n.style == QTextListFormat::ListStyleUndefined)
        return std::nullopt;
    RtfListMembership list{{-1 - m_numberingRun, n.level}, {}};
    list.format.setStyle(n.style);
    if (n.style != QTextListFormat::ListDisc && n.style != QTextListFormat::ListCircle &&
        n.style != QTextListFormat::ListSquare) {
        list.format.setNumberPrefix(RtfListLabel(n.before));
        list.format.setNumberSuffix(RtfListLabel(n.after));
    }
    list.format.setIndent(n.level + 1);
    return list;
}

QTextBlockFormat RtfParser::blockFormat(const RtfParagraphState& paragraph,
                                        const std::optional<RtfListMembership>& list) const {
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    int left = paragraph.leftIndent;
    int first = paragraph.firstIndent;
    if (list) {
        // Qt indents list items by whole indent steps and hangs the marker in that space;
        // what the paragraph has beyond those steps stays as its own margin.
        const double step = m_document.indentWidth() * RtfUnits::kTwipsPerPixel;
        left = std::max(0, left - static_cast<int>(list->format.indent() * step));
        first += RtfUnits::kListHangTwips;
    }
    format.setLeftMargin(pixels(std::max(0, left)));
    format.setRightMargin(pixels(std::max(0, paragraph.rightIndent)));
    format.setTextIndent(pixels(first));
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    if (paragraph.lineSpacing > 0 && paragraph.lineMultiple)
        format.setLineHeight(paragraph.lineSpacing / 2.4, QTextBlockFormat::ProportionalHeight);
    else if (paragraph.lineSpacing > 0)
        format.setLineHeight(pixels(paragraph.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (paragraph.lineSpacing < 0)
        format.setLineHeight(pixels(-paragraph.lineSpacing), QTextBlockFormat::FixedHeight);

    if (!paragraph.tabs.empty()) {
        std::vector<RtfTabStop> stops = paragraph.tabs;
        std::stable_sort(stops.begin(), stops.end(), [](const RtfTabStop& a, const RtfTabStop& b) {
            return a.twips < b.twips;
        });
        QList<QTextOption::Tab> tabs;
        int last = -1;
        for (const RtfTabStop& stop : stops) {
            if (stop.twips == last)
                continue;
            last = stop.twips;
            const QChar delimiter =
                stop.type == QTextOption::DelimiterTab ? m_options.decimalSeparator : QChar();
            tabs.append(QTextOption::Tab(pixels(stop.twips), stop.type, delimiter));
        }
        format.setTabPositions(tabs);
    }
    if (paragraph.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}
