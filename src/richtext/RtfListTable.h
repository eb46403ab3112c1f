#pragma once

#include <QString>
#include <QTextListFormat>

#include <optional>
#include <vector>

// The list definitions of an RTF document (\listtable) and the numbers paragraphs use to name
// them (\listoverridetable, \ls). Word and LibreOffice mark list paragraphs this way; the
// marker text they also write before each item (\listtext) is only for older readers.
class RtfListTable {
public:
    struct Level {
        int numberFormat = 0; // \levelnfc
        QString text;         // \leveltext: length character, text, level placeholders
        int font = -1;
    };

    void beginList();
    void setListId(int id);
    void beginLevel();
    void setNumberFormat(int format);
    void setLevelFont(int font);
    void beginLevelText();
    void appendLevelText(const QString& text);

    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideNumber(int number);

    // The level that paragraphs with \ls `override` and \ilvl `level` show; null when the
    // document does not define it.
    const Level* level(int override, int level) const;

    // How Qt shows a level: bullet shape or number style with the text around the number.
    // No value for levels without a number ("none").
    static std::optional<QTextListFormat> listFormat(const Level& level, bool symbolFont);

    // The bullet shape a marker character stands for (Symbol and Wingdings code points
    // included, as Word writes them).
    static QTextListFormat::Style bulletStyle(QChar marker, bool symbolFont);

    static constexpr int kMaxLevels = 9;
    static constexpr int kMaxLists = 4096;

private:
    struct List {
        int id = 0;
        std::vector<Level> levels;
    };
    struct Override {
        int listId = 0;
        int number = 0;
    };

    Level* currentLevel();

    std::vector<List> m_lists;
    std::vector<Override> m_overrides;
    bool m_levelTextOpen = false;
};
