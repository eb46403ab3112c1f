#pragma once

#include "texts/Language.h"

#include <QString>

class TenderItemLines;
class TenderText;
struct CompressorRecord;
struct TVC1;

// The record sections of a tender text: each starts with an empty line and a heading.
namespace TenderRecordLines {

// A section heading: the text without "&" and ":", with one ":" appended.
QString heading(Language language, int number);

// Compressors: mechanical and electrical data, and the lubricant when the record names one.
void compressor(TenderText& text, TenderItemLines& items, const CompressorRecord& record,
                const QString& supply, Language language);

// Condensing units: mechanical data, compressor, condenser (water-cooled, or air-cooled with
// its fan) and receiver.
void condensingUnit(TenderText& text, TenderItemLines& items, const TVC1& unit,
                    const QString& supply, Language language);

} // namespace TenderRecordLines
