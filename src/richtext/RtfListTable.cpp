#include "richtext/RtfListTable.h"

#include "richtext/RtfNames.h"

#include <algorithm>

namespace {

constexpr int kMaxLevelText = 64;

bool isPlaceholder(QChar c) {
    return c.unicode() < RtfListTable::kMaxLevels;
}

} // namespace

void RtfListTable::beginList() {
    if (static_cast<int>(m_lists.size()) < kMaxLists)
        m_lists.emplace_back();
}

void RtfListTable::setListId(int id) {
    if (!m_lists.empty())
        m_lists.back().id = id;
}

void RtfListTable::beginLevel() {
    if (!m_lists.empty() && static_cast<int>(m_lists.back().levels.size()) < kMaxLevels)
        m_lists.back().levels.emplace_back();
    m_levelTextOpen = false;
}

RtfListTable::Level* RtfListTable::currentLevel() {
    if (m_lists.empty() || m_lists.back().levels.empty())
        return nullptr;
    return &m_lists.back().levels.back();
}

void RtfListTable::setNumberFormat(int format) {
    if (Level* level = currentLevel())
        level->numberFormat = format;
}

void RtfListTable::setLevelFont(int font) {
    if (Level* level = currentLevel())
        level->font = font;
}

void RtfListTable::beginLevelText() {
    if (Level* level = currentLevel())
        level->text.clear();
    m_levelTextOpen = true;
}

void RtfListTable::appendLevelText(const QString& text) {
    Level* level = currentLevel();
    if (!level || !m_levelTextOpen)
        return;
    // The text ends at ";"; what follows in the group is not part of it.
    const qsizetype end = text.indexOf(u';');
    level->text.append(end < 0 ? text : text.left(end));
    if (end >= 0)
        m_levelTextOpen = false;
    if (level->text.size() > kMaxLevelText)
        level->text.truncate(kMaxLevelText);
}

void RtfListTable::beginOverride() {
    if (static_cast<int>(m_overrides.size()) < kMaxLists)
        m_overrides.emplace_back();
}

void RtfListTable::setOverrideListId(int id) {
    if (!m_overrides.empty())
        m_overrides.back().listId = id;
}

void RtfListTable::setOverrideNumber(int number) {
    if (!m_overrides.empty())
        m_overrides.back().number = number;
}

const RtfListTable::Level* RtfListTable::level(int override, int level) const {
    for (const Override& o : m_overrides) {
        if (o.number != override)
            continue;
        for (const List& list : m_lists) {
            if (list.id != o.listId || list.levels.empty())
                continue;
            const auto index = static_cast<std::size_t>(
                std::clamp(level, 0, static_cast<int>(list.levels.size()) - 1));
            return &list.levels[index];
        }
        return nullptr;
    }
    return nullptr;
}

QTextListFormat::Style RtfListTable::bulletStyle(QChar marker, bool symbolFont) {
    switch (marker.unicode()) {
    case u'o':
    case 0x25E6: // white bullet
    case 0x25CB: // white circle
    case 0xF06F:
        return QTextListFormat::ListCircle;
    case 0x25AA: // small black square
    case 0x25A0: // black square
    case 0x25FE:
    case 0xF0A7: // Wingdings square
    case 0xF06E:
        return QTextListFormat::ListSquare;
    case 0xA7:
    case u'n':
        return symbolFont ? QTextListFormat::ListSquare : QTextListFormat::ListDisc;
    default:
        return QTextListFormat::ListDisc;
    }
}

std::optional<QTextListFormat> RtfListTable::listFormat(const Level& level, bool symbolFont) {
    QTextListFormat format;
    switch (level.numberFormat) {
    case 255: // no number: the paragraph only carries the indent
        return std::nullopt;
    case 23: {
        QChar marker = u'\x2022';
        for (qsizetype i = 1; i < level.text.size(); ++i) {
            if (!isPlaceholder(level.text[i])) {
                marker = level.text[i];
                break;
            }
        }
        format.setStyle(bulletStyle(marker, symbolFont));
        return format;
    }
    case 1:
        format.setStyle(QTextListFormat::ListUpperRoman);
        break;
    case 2:
        format.setStyle(QTextListFormat::ListLowerRoman);
        break;
    case 3:
        format.setStyle(QTextListFormat::ListUpperAlpha);
        break;
    case 4:
        format.setStyle(QTextListFormat::ListLowerAlpha);
        break;
    default:
        format.setStyle(QTextListFormat::ListDecimal);
        break;
    }
    // Text before the first and after the last level number, e.g. "(" and ")".
    const QString text = level.text.mid(1);
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isPlaceholder(text[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first >= 0) {
        format.setNumberPrefix(RtfListLabel(text.left(first)));
        format.setNumberSuffix(RtfListLabel(text.mid(last + 1)));
    }
    return format;
}
