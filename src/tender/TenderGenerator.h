#pragma once

#include "selection/SelectionSnapshot.h"
#include "shell/PersonalData.h"
#include "tender/TenderModel.h"
#include "texts/Language.h"

#include <QStringList>

#include <optional>

class QTextDocument;
class TextList;

// Everything a tender text is composed of.
struct TenderSource {
    TenderModel Model;
    // What the opening selection window showed; without it the operating point, the result
    // and the notes are left out.
    std::optional<SelectionSnapshot> Selection;
    PersonalData Sender;
    // The lines of the language's template file (none without a file).
    QStringList TemplateLines;
    const TextList* Descriptions = nullptr;
    const TextList* Comments = nullptr;
    Language Lang;
    QChar Separator = QLatin1Char('.');
};

// Replaces the content of `document` with the tender text: the title, the sender's data, the
// template, the design conditions and result of the selection, and the model's mechanical,
// electrical and lubricant data (condensing units: unit, compressor, condenser and receiver).
// Data lines read tab, label, tab, value and align at the document's tab stops.
void GenerateTender(const TenderSource& source, QTextDocument& document);
