#pragma once

#include "productdata/ProductItems.h"

#include <QList>
#include <QString>

class RecordItemTexts;

// One line of a record as documents list it: a label set in by `Indent` blanks and a value.
// A caption line names the lines below it and has no value cell.
struct RecordLine {
    int Indent = 0;
    QString Label;
    QString Value;
    bool Caption = false;

    bool operator==(const RecordLine&) const = default;
};

// The lines under one heading (a heading of its own only where `Heading` is not empty).
struct RecordSection {
    QString Heading;
    QList<RecordLine> Lines;
};

// The rules by which a record's items become lines: each rule adds one line, only for a
// present item unless said otherwise. Lines are set in by the current indent (four blanks at
// first) and gathered in sections.
class RecordLines {
public:
    // How a component block is introduced (see block()).
    enum class BlockForm { Heading, Titled, Plain };

    explicit RecordLines(const RecordItemTexts& texts);

    // Starts a section under `heading`.
    void section(const QString& heading);

    void setIndent(int blanks) { m_indent = blanks; }
    // Where a value-only text item has no comment line: its name (the tender) or its text.
    void setValueOnlyFallsBackToName(bool name) { m_valueOnlyName = name; }
    int indent() const { return m_indent; }

    // A line at the current indent.
    void add(const QString& label, const QString& value = QString());
    // A line that is not set in (`label` empty: an empty line).
    void addUnindented(const QString& label = QString(), const QString& value = QString());
    // A caption at the current indent.
    void caption(const QString& label);
    // Extends the value of the last line.
    void appendToLastValue(const QString& text);

    // Text (label and text), value only, text value, integer, cooling type, parameter with
    // `digits` significant digits, parameter labelled by its comment, and connection.
    void text(const TextItem& item);
    void textOnly(const TextItem& item);
    void textValue(const TextValueItem& item);
    void integer(const IntegerItem& item);
    void coolingType(const IntegerItem& item);
    void parameter(const ParameterItem& item, int digits);
    void commentParameter(const ParameterItem& item, int digits);
    void quad(const QuadTextEntry& entry);
    // A component block and its detail lines (eight blanks in); nothing when it is not present.
    void block(const ComponentBlock& block, BlockForm form, const QString& title = QString());

    const RecordItemTexts& texts() const { return m_texts; }
    const QList<RecordSection>& sections() const { return m_sections; }
    // The lines of all sections (for a listing without headings).
    QList<RecordLine> lines() const;

private:
    QString label(int descIndex, const QString& name) const;
    void push(RecordLine line);

    const RecordItemTexts& m_texts;
    int m_indent = 4;
    bool m_valueOnlyName = false;
    QList<RecordSection> m_sections;
};
