#pragma once

#include "productdata/RecordLines.h"
#include "texts/Language.h"

#include <QList>
#include <QString>

class RecordItemTexts;
struct CompressorRecord;
struct TVC1;

// What the data sheet and the tender text list of a model's record, in one order with one
// precision for both: the record alone, without the operating point of a selection.
struct RecordSource {
    // A condensing unit with its compressor; when null, `Compressor` is the model.
    const TVC1* Unit = nullptr;
    const CompressorRecord* Compressor = nullptr;
    // The supply line: the caption as the document shows it elsewhere, and the supply text.
    QString SupplyCaption;
    QString Supply;
    // The tender's own forms: a value-only text falls back to the item's name (the data sheet:
    // to its text), and the lubricant is repeated on a line of its own with the details in
    // brackets (the data sheet appends them to the lubricant line).
    bool TenderForm = false;
};

// A section heading: the text without "&" and ":", with one ":" appended.
QString RecordHeading(Language language, int number);

// Compressors: mechanical and electrical data, and the lubricant when the record names one.
// Condensing units: mechanical data, compressor, condenser (water-cooled, or air-cooled with
// its fan) and receiver. No sections without a record.
QList<RecordSection> RecordSections(const RecordSource& source, const RecordItemTexts& texts);
