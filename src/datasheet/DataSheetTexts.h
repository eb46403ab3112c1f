#pragma once

#include "datasheet/DataSheetRequest.h"
#include "productdata/RecordLines.h"

#include <QList>
#include <QStringList>

class RecordItemTexts;
class TextList;

// The descriptive pages of a data sheet as text, filled once when the sheet opens: the
// technical data and accessories as rows of two cells (label, value), the notes and the
// dimension legend as lines.
struct DataSheetTexts {
    QList<QStringList> TechnicalData;
    QList<QStringList> Accessories;
    QStringList Notes;
    QStringList Legend;
};

DataSheetTexts BuildDataSheetTexts(const DataSheetRequest& request, const TextList& descriptions,
                                   const TextList& comments, Language language, QChar separator);

// The pages one by one. The captions of the header bar are passed as they read there.
QList<QStringList> TechnicalDataRows(const DataSheetRequest& request, const RecordItemTexts& texts);
QList<QStringList> AccessoryRows(const DataSheetRequest& request, const RecordItemTexts& texts);
QStringList NotesLines(const DataSheetRequest& request, const RecordItemTexts& texts);
// The legend of the dimension sketch: designation, description, value and unit in columns.
QStringList DimensionLegend(const DataSheetRequest& request, const RecordItemTexts& texts);

// Record lines in the two columns of the sheet: the label set in by its indent, the value.
QList<QStringList> DataSheetRows(const QList<RecordLine>& lines);
