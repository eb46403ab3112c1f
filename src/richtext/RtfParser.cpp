#include "richtext/RtfParser.h"

#include "richtext/RtfTokenizer.h"
#include "richtext/RtfUnits.h"

#include <QTextDocument>

#include <algorithm>

RtfParser::RtfParser(QTextDocument& document, const RtfReadOptions& options)
    : m_document(document), m_options(options), m_builder(document) {
    m_options.maxDepth = std::max(1, m_options.maxDepth);
}

QStringList RtfParser::parse(QByteArrayView input) {
    RtfTokenizer tokenizer(input);
    while (!m_stopped) {
        const RtfToken token = tokenizer.next();
        if (token.type == RtfToken::Type::End)
            break;
        if (m_skipDepth > 0) {
            if (token.type == RtfToken::Type::GroupStart) {
                ++m_skipDepth;
            } else if (token.type == RtfToken::Type::GroupEnd && --m_skipDepth == 0 &&
                       m_skipOwnsFrame) {
                m_state = m_stack.back();
                m_stack.pop_back();
                m_stopped = m_stack.empty();
            }
            continue;
        }
        // "\*" marks only the control word that follows it; blanks between them are no text.
        if (m_ignorable && token.type == RtfToken::Type::Text && token.text.trimmed().isEmpty())
            continue;
        if (token.type != RtfToken::Type::ControlWord)
            m_ignorable = false;
        switch (token.type) {
        case RtfToken::Type::GroupStart:
            groupStart();
            break;
        case RtfToken::Type::GroupEnd:
            groupEnd();
            break;
        case RtfToken::Type::Text:
            addBytes(token.text);
            break;
        case RtfToken::Type::HexByte:
            if (m_fallbackToSkip > 0)
                --m_fallbackToSkip;
            else
                m_bytes.append(static_cast<char>(token.byte));
            break;
        case RtfToken::Type::Binary:
            // Binary data belongs to pictures and objects; it is never text.
            if (m_fallbackToSkip > 0)
                --m_fallbackToSkip;
            break;
        case RtfToken::Type::ControlWord:
            flushBytes();
            if (m_fallbackToSkip > 0)
                --m_fallbackToSkip;
            else
                controlWord(token.text, token.hasParam, token.param);
            break;
        case RtfToken::Type::ControlSymbol:
            flushBytes();
            if (m_fallbackToSkip > 0)
                --m_fallbackToSkip;
            else
                controlSymbol(token.symbol);
            break;
        case RtfToken::Type::End:
            break;
        }
    }
    finish();
    return m_warnings;
}

void RtfParser::warn(const QString& text) {
    if (!m_warnings.contains(text))
        m_warnings.append(text);
}

void RtfParser::groupStart() {
    flushBytes();
    m_fallbackToSkip = 0;
    if (static_cast<int>(m_stack.size()) >= m_options.maxDepth) {
        warn(QStringLiteral("Groups nested more than %1 deep were left out.")
                 .arg(m_options.maxDepth));
        m_skipDepth = 1;
        m_skipOwnsFrame = false;
        return;
    }
    m_stack.push_back(m_state);
}

void RtfParser::groupEnd() {
    flushBytes();
    m_fallbackToSkip = 0;
    if (m_stack.empty())
        return;
    if (m_stack.size() == 1) {
        // The document's closing brace: its last paragraph may lack a \par, and whatever
        // follows the brace is not part of the document.
        if (m_state.destination == RtfDestination::Body && m_builder.hasText())
            endParagraph();
        m_stopped = true;
        return;
    }
    const RtfGroupState closed = std::move(m_state);
    m_state = std::move(m_stack.back());
    m_stack.pop_back();
    finishGroup(closed);
}

void RtfParser::finishGroup(const RtfGroupState& closed) {
    if (closed.destination == RtfDestination::FontTable)
        commitFont();
    if (closed.destination == RtfDestination::Numbering &&
        m_state.destination != RtfDestination::Numbering)
        finishNumbering(m_state.paragraph);
}

void RtfParser::skipGroup() {
    m_bytes.clear();
    m_skipDepth = 1;
    m_skipOwnsFrame = true;
}

void RtfParser::controlWord(QByteArrayView name, bool hasParam, int param) {
    const RtfWord word = LookUpRtfWord(name);
    const bool ignorable = std::exchange(m_ignorable, false);
    if (word == RtfWord::SkipDestination) {
        skipGroup();
        return;
    }
    if (destinationWord(word))
        return;
    if (ignorable) {
        // "\*" marks a destination an older reader may skip: so do we, unless we know it.
        skipGroup();
        return;
    }
    if (tableWord(word, hasParam, param) || numberingWord(word, hasParam, param) ||
        textWord(word, hasParam, param) || characterWord(word, hasParam, param))
        return;
    paragraphWord(word, hasParam, param);
}

void RtfParser::controlSymbol(char symbol) {
    switch (symbol) {
    case '*':
        m_ignorable = true;
        break;
    case '\\':
    case '{':
    case '}':
        addText(QString(QLatin1Char(symbol)));
        break;
    case '~':
        addText(QString(QChar(0x00A0)));
        break;
    case '-':
        addText(QString(QChar(0x00AD)));
        break;
    case '_':
        addText(QString(QChar(0x2011)));
        break;
    case '\t':
        addText(QStringLiteral("\t"));
        break;
    case '\n':
        if (m_state.destination == RtfDestination::Body)
            endParagraph();
        break;
    default:
        break; // index and formula symbols and anything unknown
    }
}

void RtfParser::addBytes(QByteArrayView bytes) {
    if (m_fallbackToSkip > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_fallbackToSkip, bytes.size());
        m_fallbackToSkip -= static_cast<int>(skipped);
        bytes = bytes.sliced(skipped);
    }
    m_bytes.append(bytes);
}

void RtfParser::flushBytes() {
    if (m_bytes.isEmpty())
        return;
    const QString text = m_decoder.decode(codePageForText(), m_bytes);
    m_bytes.clear();
    addText(text);
}

int RtfParser::codePageForText() const {
    if (m_state.destination == RtfDestination::FontTable)
        return m_fontEntry.codePage > 0 ? m_fontEntry.codePage : m_ansiCodePage;
    if (m_state.destination == RtfDestination::Body) {
        const Font* f = font(m_state.chars.font < 0 ? m_defaultFont : m_state.chars.font);
        if (f && f->codePage > 0)
            return f->codePage;
    }
    return m_ansiCodePage;
}

void RtfParser::addUnicode(int value) {
    if (value < 0)
        value += 65536; // writers give code points above 32767 as negative 16-bit numbers
    if (value <= 0 || value > 0xFFFF) {
        m_highSurrogate = 0;
        return;
    }
    const auto unit = static_cast<char16_t>(value);
    if (QChar::isHighSurrogate(unit)) {
        m_highSurrogate = unit;
        return;
    }
    if (QChar::isLowSurrogate(unit)) {
        if (m_highSurrogate != 0) {
            const QChar pair[2] = {QChar(m_highSurrogate), QChar(unit)};
            addText(QString(pair, 2));
        }
        m_highSurrogate = 0;
        return;
    }
    addText(QString(QChar(unit)));
}

void RtfParser::addText(const QString& text) {
    m_highSurrogate = 0;
    switch (m_state.destination) {
    case RtfDestination::Body:
        addBodyText(text);
        break;
    case RtfDestination::FontTable:
        addFontName(text);
        break;
    case RtfDestination::ColorTable:
        addColorText(text);
        break;
    case RtfDestination::LevelText:
        m_lists.appendLevelText(text);
        break;
    case RtfDestination::NumberingBefore:
        if (m_numbering.before.size() < 32)
            m_numbering.before.append(text);
        break;
    case RtfDestination::NumberingAfter:
        if (m_numbering.after.size() < 32)
            m_numbering.after.append(text);
        break;
    default:
        break;
    }
}

void RtfParser::addBodyText(const QString& text) {
    if (m_state.chars.hidden || text.isEmpty())
        return;
    // Characters that would break the document's structure (paragraph and frame marks,
    // controls, lone surrogates) are not text.
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean.append(c);
            clean.append(text[++i]);
            continue;
        }
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u < 0xA0 && u != 0x85) || c.isSurrogate() ||
            u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC || u >= 0xFFFE)
            continue;
        clean.append(u == 0x85 ? QChar(0x2026) : c);
    }
    if (clean.isEmpty())
        return;
    if (m_pendingCell) {
        m_pendingCell = false;
        m_builder.appendText(QStringLiteral("\t"), charFormat(m_state.chars));
    }
    m_builder.appendText(clean, charFormat(m_state.chars));
}

void RtfParser::endParagraph() {
    flushBytes();
    if (m_builder.paragraphCount() >= m_options.maxParagraphs) {
        warn(QStringLiteral("The document was read up to paragraph %1 only.")
                 .arg(m_options.maxParagraphs));
        m_stopped = true;
        m_truncated = true;
        return;
    }
    const RtfParagraphState& paragraph = m_state.paragraph;
    // Numbered paragraphs of older writers form one list while they follow each other in
    // the same style.
    const RtfNumbering& numbering = paragraph.numbering;
    if (numbering.style == QTextListFormat::ListStyleUndefined ||
        numbering.style != m_lastNumbering.style || numbering.before != m_lastNumbering.before ||
        numbering.after != m_lastNumbering.after)
        ++m_numberingRun;
    m_lastNumbering = numbering;
    const std::optional<RtfListMembership> list = listMembership(paragraph);
    QTextBlockFormat format = blockFormat(paragraph, list);
    if (std::exchange(m_pageBreakPending, false))
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    m_builder.endParagraph(format, charFormat(m_state.chars), list);
    m_pendingCell = false;
}

void RtfParser::pageBreak() {
    if (m_builder.hasText())
        endParagraph();
    m_pageBreakPending = true;
}

void RtfParser::finish() {
    if (!m_stopped && !m_stack.empty())
        warn(QStringLiteral("The document ends before all its groups are closed."));
    if (!m_truncated) {
        // An unfinished document keeps the text read so far, in the formats last set.
        flushBytes();
        if (m_builder.hasText())
            endParagraph();
    }
    if (const Font* f = font(m_defaultFont); f && !f->name.isEmpty()) {
        QFont defaultFont = m_document.defaultFont();
        defaultFont.setFamilies({f->name});
        m_document.setDefaultFont(defaultFont);
    }
}
