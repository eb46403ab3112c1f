// The control words of the RTF reader, by the part of the document they belong to.
#include "richtext/RtfParser.h"

#include "richtext/RtfNames.h"
#include "richtext/RtfUnits.h"

#include <algorithm>

namespace {

constexpr int kMaxFonts = 32768;
constexpr int kMaxColors = 32768;

bool flagOn(bool hasParam, int param) {
    return !hasParam || param != 0;
}

int twips(int value) {
    return std::clamp(value, -RtfUnits::kMaxTwips, RtfUnits::kMaxTwips);
}

bool isSymbolFontName(const QString& name) {
    static const QStringList names = {
        QStringLiteral("Symbol"),      QStringLiteral("Wingdings"), QStringLiteral("Wingdings 2"),
        QStringLiteral("Wingdings 3"), QStringLiteral("Webdings"),  QStringLiteral("ZapfDingbats")};
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

bool RtfParser::destinationWord(RtfWord word) {
    RtfDestination& destination = m_state.destination;
    switch (word) {
    case RtfWord::Fonttbl:
        destination = RtfDestination::FontTable;
        m_fontNumber = -1;
        return true;
    case RtfWord::Colortbl:
        destination = RtfDestination::ColorTable;
        m_colorGiven = false;
        return true;
    case RtfWord::Listtable:
        destination = RtfDestination::ListTable;
        return true;
    case RtfWord::Listoverridetable:
        destination = RtfDestination::ListOverrideTable;
        return true;
    case RtfWord::Field:
        return true; // the field group itself; its result is read, its instruction skipped
    case RtfWord::Fldinst:
        skipGroup();
        return true;
    case RtfWord::Fldrslt:
        if (destination != RtfDestination::Body)
            skipGroup();
        return true;
    case RtfWord::List:
        if (destination != RtfDestination::ListTable)
            return false;
        m_lists.beginList();
        return true;
    case RtfWord::Listlevel:
        if (destination != RtfDestination::ListTable)
            return false;
        m_lists.beginLevel();
        return true;
    case RtfWord::Leveltext:
        if (destination != RtfDestination::ListTable)
            return false;
        destination = RtfDestination::LevelText;
        m_lists.beginLevelText();
        return true;
    case RtfWord::Levelnumbers:
    case RtfWord::Listname:
        skipGroup();
        return true;
    case RtfWord::Listoverride:
        if (destination != RtfDestination::ListOverrideTable)
            return false;
        m_lists.beginOverride();
        return true;
    case RtfWord::Pn:
        if (destination != RtfDestination::Body)
            return false;
        destination = RtfDestination::Numbering;
        m_numbering = RtfNumbering();
        return true;
    case RtfWord::Pntxta:
    case RtfWord::Pntxtb:
        if (destination != RtfDestination::Numbering)
            return false;
        destination = word == RtfWord::Pntxtb ? RtfDestination::NumberingBefore
                                              : RtfDestination::NumberingAfter;
        return true;
    default:
        return false;
    }
}

bool RtfParser::tableWord(RtfWord word, bool hasParam, int param) {
    switch (m_state.destination) {
    case RtfDestination::FontTable:
        if (word == RtfWord::F && hasParam)
            beginFont(param);
        else if (word == RtfWord::Fcharset)
            m_fontEntry.codePage = RtfTextDecoder::codePageForCharset(param);
        if (word == RtfWord::Fcharset && param == 2)
            m_fontEntry.symbol = true;
        return word == RtfWord::F || word == RtfWord::Fcharset;
    case RtfDestination::ColorTable: {
        const int value = std::clamp(param, 0, 255);
        if (word == RtfWord::Red)
            m_red = value;
        else if (word == RtfWord::Green)
            m_green = value;
        else if (word == RtfWord::Blue)
            m_blue = value;
        else
            return false;
        m_colorGiven = true;
        return true;
    }
    case RtfDestination::ListTable:
        if (word == RtfWord::Listid)
            m_lists.setListId(param);
        else if (word == RtfWord::Levelnfc || word == RtfWord::Levelnfcn)
            m_lists.setNumberFormat(param);
        else if (word == RtfWord::F)
            m_lists.setLevelFont(param);
        else
            return false;
        return true;
    case RtfDestination::ListOverrideTable:
        if (word == RtfWord::Listid)
            m_lists.setOverrideListId(param);
        else if (word == RtfWord::Ls)
            m_lists.setOverrideNumber(param);
        else
            return false;
        return true;
    default:
        break;
    }
    switch (word) {
    case RtfWord::Ansi:
        m_ansiCodePage = 1252;
        return true;
    case RtfWord::Ansicpg:
        if (param > 0 && param < 65536)
            m_ansiCodePage = param;
        return true;
    case RtfWord::Mac:
        m_ansiCodePage = 10000;
        return true;
    case RtfWord::Pc:
        m_ansiCodePage = 437;
        return true;
    case RtfWord::Pca:
        m_ansiCodePage = 850;
        return true;
    case RtfWord::Deff:
        m_defaultFont = param;
        m_cacheValid = false;
        return true;
    default:
        return false;
    }
}

bool RtfParser::numberingWord(RtfWord word, bool hasParam, int param) {
    if (m_state.destination != RtfDestination::Numbering)
        return false;
    RtfNumbering& n = m_numbering;
    const auto numbered = [&n](QTextListFormat::Style style) {
        if (n.style != QTextListFormat::ListDisc)
            n.style = style;
    };
    switch (word) {
    case RtfWord::Pnlvlblt:
        n.style = QTextListFormat::ListDisc;
        break;
    case RtfWord::Pnlvlbody:
        numbered(QTextListFormat::ListDecimal);
        break;
    case RtfWord::Pnlvl:
        n.level = std::clamp(param - 1, 0, RtfListTable::kMaxLevels - 1);
        numbered(QTextListFormat::ListDecimal);
        break;
    case RtfWord::Pnlvlcont:
        n.style = QTextListFormat::ListStyleUndefined;
        break;
    case RtfWord::Pndec:
    case RtfWord::Pncard:
    case RtfWord::Pnord:
        numbered(QTextListFormat::ListDecimal);
        break;
    case RtfWord::Pnucrm:
        numbered(QTextListFormat::ListUpperRoman);
        break;
    case RtfWord::Pnlcrm:
        numbered(QTextListFormat::ListLowerRoman);
        break;
    case RtfWord::Pnucltr:
        numbered(QTextListFormat::ListUpperAlpha);
        break;
    case RtfWord::Pnlcltr:
        numbered(QTextListFormat::ListLowerAlpha);
        break;
    case RtfWord::Pnf:
        n.font = hasParam ? param : -1;
        break;
    default:
        return false;
    }
    return true;
}

void RtfParser::finishNumbering(RtfParagraphState& paragraph) {
    RtfNumbering n = m_numbering;
    if (n.style == QTextListFormat::ListDisc) {
        const Font* f = font(n.font);
        const QChar marker = n.before.isEmpty() ? QChar(0x2022) : n.before.front();
        n.style = RtfListTable::bulletStyle(marker, f && f->symbol);
        n.before.clear();
        n.after.clear();
    }
    paragraph.numbering = n;
}

bool RtfParser::characterWord(RtfWord word, bool hasParam, int param) {
    RtfCharState& c = m_state.chars;
    switch (word) {
    case RtfWord::Plain:
        c = RtfCharState();
        break;
    case RtfWord::B:
        c.bold = flagOn(hasParam, param);
        break;
    case RtfWord::I:
        c.italic = flagOn(hasParam, param);
        break;
    case RtfWord::Ul:
    case RtfWord::UlVariant:
        c.underline = flagOn(hasParam, param);
        break;
    case RtfWord::Ulnone:
        c.underline = false;
        break;
    case RtfWord::Strike:
    case RtfWord::Striked:
        c.strike = flagOn(hasParam, param);
        break;
    case RtfWord::F:
        if (hasParam)
            c.font = param;
        break;
    case RtfWord::Fs:
        // Word's sizes run from 1 to 1638 points; zero or less means "unchanged".
        if (hasParam && param > 0)
            c.halfPoints = std::min(param, 3276);
        break;
    case RtfWord::Cf:
        c.foreground = std::max(0, param);
        break;
    case RtfWord::Cb:
    case RtfWord::Highlight:
    case RtfWord::Chcbpat:
        c.background = std::max(0, param);
        break;
    case RtfWord::Super:
        c.vertical = QTextCharFormat::AlignSuperScript;
        break;
    case RtfWord::Sub:
        c.vertical = QTextCharFormat::AlignSubScript;
        break;
    case RtfWord::Nosupersub:
        c.vertical = QTextCharFormat::AlignNormal;
        break;
    case RtfWord::V:
        c.hidden = flagOn(hasParam, param);
        break;
    default:
        return false;
    }
    return true;
}

bool RtfParser::paragraphWord(RtfWord word, bool hasParam, int param) {
    RtfParagraphState& p = m_state.paragraph;
    switch (word) {
    case RtfWord::Pard:
        p = RtfParagraphState();
        break;
    case RtfWord::Ql:
        p.alignment = Qt::AlignLeft;
        break;
    case RtfWord::Qc:
        p.alignment = Qt::AlignHCenter;
        break;
    case RtfWord::Qr:
        p.alignment = Qt::AlignRight;
        break;
    case RtfWord::Qj:
    case RtfWord::Qd:
        p.alignment = Qt::AlignJustify;
        break;
    case RtfWord::Li:
        p.leftIndent = twips(param);
        break;
    case RtfWord::Ri:
        p.rightIndent = twips(param);
        break;
    case RtfWord::Fi:
        p.firstIndent = twips(param);
        break;
    case RtfWord::Sb:
        p.spaceBefore = std::max(0, twips(param));
        break;
    case RtfWord::Sa:
        p.spaceAfter = std::max(0, twips(param));
        break;
    case RtfWord::Sl:
        p.lineSpacing = twips(param);
        break;
    case RtfWord::Slmult:
        p.lineMultiple = flagOn(hasParam, param);
        break;
    case RtfWord::Tqr:
        p.nextTabType = QTextOption::RightTab;
        break;
    case RtfWord::Tqc:
        p.nextTabType = QTextOption::CenterTab;
        break;
    case RtfWord::Tqdec:
        p.nextTabType = QTextOption::DelimiterTab;
        break;
    case RtfWord::Tx:
        if (static_cast<int>(p.tabs.size()) < RtfUnits::kMaxTabStops && param >= 0)
            p.tabs.push_back({twips(param), p.nextTabType});
        p.nextTabType = QTextOption::LeftTab;
        break;
    case RtfWord::Ls:
        p.listOverride = std::max(0, param);
        break;
    case RtfWord::Ilvl:
        p.listLevel = std::clamp(param, 0, RtfListTable::kMaxLevels - 1);
        break;
    case RtfWord::Pagebb:
        p.pageBreakBefore = flagOn(hasParam, param);
        break;
    case RtfWord::Intbl:
        p.inTable = true;
        break;
    default:
        return false;
    }
    return true;
}

bool RtfParser::textWord(RtfWord word, bool hasParam, int param) {
    if (word == RtfWord::U) {
        if (hasParam)
            addUnicode(param);
        m_fallbackToSkip = m_state.unicodeSkip;
        return true;
    }
    if (word == RtfWord::Uc) {
        m_state.unicodeSkip = std::clamp(param, 0, 64);
        return true;
    }
    const bool body = m_state.destination == RtfDestination::Body;
    char16_t character = 0;
    switch (word) {
    case RtfWord::Par:
    case RtfWord::Sect:
    case RtfWord::Row:
    case RtfWord::Nestrow:
        if (body)
            endParagraph();
        return true;
    case RtfWord::Cell:
    case RtfWord::Nestcell:
        // Table cells become tab-separated text: the content stays readable in a tender.
        if (body)
            m_pendingCell = true;
        return true;
    case RtfWord::Page:
        if (body)
            pageBreak();
        return true;
    case RtfWord::Line:
        character = 0x2028;
        break;
    case RtfWord::Tab:
        character = u'\t';
        break;
    case RtfWord::Emdash:
        character = 0x2014;
        break;
    case RtfWord::Endash:
        character = 0x2013;
        break;
    case RtfWord::Bullet:
        character = 0x2022;
        break;
    case RtfWord::Lquote:
        character = 0x2018;
        break;
    case RtfWord::Rquote:
        character = 0x2019;
        break;
    case RtfWord::Ldblquote:
        character = 0x201C;
        break;
    case RtfWord::Rdblquote:
        character = 0x201D;
        break;
    case RtfWord::Emspace:
        character = 0x2003;
        break;
    case RtfWord::Enspace:
        character = 0x2002;
        break;
    case RtfWord::Qmspace:
        character = 0x2005;
        break;
    case RtfWord::Zwj:
        character = 0x200D;
        break;
    case RtfWord::Zwnj:
        character = 0x200C;
        break;
    default:
        return false;
    }
    addText(QString(QChar(character)));
    return true;
}

void RtfParser::beginFont(int number) {
    commitFont();
    m_fontNumber = number;
    m_fontEntry = Font();
}

void RtfParser::addFontName(const QString& text) {
    if (m_fontNumber < 0)
        return;
    const qsizetype end = text.indexOf(u';');
    if (m_fontEntry.name.size() < 256)
        m_fontEntry.name.append(end < 0 ? text : text.left(end));
    if (end >= 0)
        commitFont();
}

void RtfParser::commitFont() {
    if (m_fontNumber < 0)
        return;
    m_fontEntry.name = RtfFontName(m_fontEntry.name);
    m_fontEntry.symbol = m_fontEntry.symbol || isSymbolFontName(m_fontEntry.name);
    if (static_cast<int>(m_fonts.size()) < kMaxFonts || m_fonts.contains(m_fontNumber))
        m_fonts[m_fontNumber] = m_fontEntry;
    m_fontNumber = -1;
    m_fontEntry = Font();
    m_cacheValid = false;
}

void RtfParser::addColorText(const QString& text) {
    for (const QChar c : text) {
        if (c != u';')
            continue;
        if (static_cast<int>(m_colors.size()) < kMaxColors)
            m_colors.push_back(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colorGiven = false;
        m_cacheValid = false;
    }
}
