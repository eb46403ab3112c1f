#pragma once

#include <QString>
#include <QStringList>

// A list of description or comment texts, indexed from 0 by the text numbers that product
// records carry. Each entry holds at most 255 characters (the capacity of a stored text);
// numbers without a text read as empty.
class TextList {
public:
    static constexpr int kEntryCapacity = 255;
    // Entry 0 of a list that could not be loaded; windows look for it to disable what needs
    // the texts.
    static inline const QString kErrorMarker = QStringLiteral("Error");

    qsizetype count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype highestIndex() const { return m_entries.size() - 1; }

    // The entry at `index`, or an empty string outside the list.
    QString at(qsizetype index) const;
    bool contains(qsizetype index) const { return index >= 0 && index < m_entries.size(); }
    // True when the list failed to load (entry 0 reads "Error").
    bool isErrorMarked() const { return !m_entries.isEmpty() && m_entries.front() == kErrorMarker; }

    // Resizes to `count` entries; new entries are empty.
    void resize(qsizetype count);
    // Sets an existing entry, cut to kEntryCapacity characters.
    void set(qsizetype index, const QString& text);
    void clear() { m_entries.clear(); }

    const QStringList& entries() const { return m_entries; }

private:
    QStringList m_entries;
};
