// The legend beside the dimension sketch: one aligned line per dimension and connection.
#include "datasheet/DataSheetTexts.h"
#include "productdata/RecordItemTexts.h"

#include <algorithm>

namespace {

struct Entry {
    QString designation;
    QString description;
    QString value;
    QString unit;
};

class Legend {
public:
    explicit Legend(const RecordItemTexts& texts) : m_texts(texts) {}

    // Compressor dimensions: the designation from the comment list, the description from the
    // description list of the value.
    void pair(const PairEntry& e, int descIndex) {
        if (e.NameItem.Present)
            add({m_texts.commentText(e.NameItem), description(descIndex), e.ValueItem.ValueText,
                 e.ValueItem.UnitText});
    }
    void textPair(const TextPairEntry& e) {
        if (e.First.Present)
            add({m_texts.commentText(e.First), description(e.Second.DescIndex),
                 m_texts.commentText(e.Second), QString()});
    }
    void quad(const QuadTextEntry& e, bool always) {
        if (always || e.Items[0].Present)
            add({m_texts.commentText(e.Items[0]), m_texts.commentLine(e.Items[1].CommentIndex),
                 m_texts.commentText(e.Items[2]), e.Items[3].Text});
    }
    // Condensing unit entries name themselves with their own texts.
    void unitPair(const PairEntry& e, int descIndex) {
        if (e.ValueItem.Present)
            add({e.NameItem.Text, description(descIndex), e.ValueItem.ValueText,
                 e.ValueItem.UnitText});
    }
    void unitQuad(const QuadTextEntry& e) {
        if (e.Items[2].Present)
            add({e.Items[0].Text, m_texts.commentLine(e.Items[1].CommentIndex), e.Items[2].Text,
                 e.Items[3].Text});
    }

    QStringList lines() const {
        int w1 = 0, w2 = 0, w3 = 0, w4 = 0;
        for (const Entry& e : m_entries) {
            w1 = std::max(w1, static_cast<int>(e.designation.size()));
            w2 = std::max(w2, static_cast<int>(e.description.size()));
            w3 = std::max(w3, static_cast<int>(e.value.size()));
            w4 = std::max(w4, static_cast<int>(e.unit.size()));
        }
        QStringList lines;
        if (w1 + w2 + w3 + w4 <= 2)
            return lines;
        w1 = std::max(w1, 3) + 1;
        ++w2;
        // Values end in one column, their units follow.
        for (const Entry& e : m_entries) {
            const QString line = e.designation.leftJustified(w1, QLatin1Char('.')) +
                                 QLatin1Char(' ') + e.description.leftJustified(w2) +
                                 e.value.rightJustified(w3) + QLatin1Char(' ') + e.unit;
            lines << line.trimmed();
        }
        return lines;
    }

private:
    QString description(int index) const { return m_texts.descriptionLine(index); }
    void add(Entry e) {
        for (QString* s : {&e.designation, &e.description, &e.value, &e.unit})
            *s = s->trimmed();
        if ((e.designation.isEmpty() && e.description.isEmpty()) ||
            (e.value.isEmpty() && e.unit.isEmpty()))
            return;
        m_entries << e;
    }

    const RecordItemTexts& m_texts;
    QList<Entry> m_entries;
};

} // namespace

QStringList DimensionLegend(const DataSheetRequest& r, const RecordItemTexts& texts) {
    Legend legend(texts);
    if (r.traits().IsUnit) {
        if (!r.Unit)
            return {};
        const CondensingUnitRecord& u = r.Unit->Unit;
        for (const PairEntry& e : u.UnitLegendA)
            legend.unitPair(e, e.ValueItem.DescIndex);
        for (std::size_t i = 0; i < u.UnitLegendC.size(); ++i) {
            // The fourth and fifth entries share the description of the second.
            const std::size_t source = i >= 3 ? 1 : i;
            legend.unitPair(u.UnitLegendC[i], u.UnitLegendC[source].ValueItem.DescIndex);
        }
        for (const QuadTextEntry& e : u.UnitConnections)
            legend.unitQuad(e);
        return legend.lines();
    }
    const CompressorRecord& c = r.Compressor;
    for (const PairEntry& e : c.LegendGroupA)
        legend.pair(e, e.ValueItem.DescIndex);
    if (c.LegendGroupBPresent) {
        for (const TextPairEntry& e : c.LegendGroupB)
            legend.textPair(e);
    }
    for (std::size_t i = 0; i < c.LegendGroupC.size(); ++i) {
        const std::size_t source = i >= 3 ? 1 : i;
        legend.pair(c.LegendGroupC[i], c.LegendGroupC[source].ValueItem.DescIndex);
    }
    for (std::size_t i = 0; i < c.ConnectionEntries.size(); ++i)
        legend.quad(c.ConnectionEntries[i], i == 2 || i == 3);
    return legend.lines();
}
