#pragma once

#include "selection/SelectionSnapshot.h"
#include "shell/PersonalData.h"
#include "tender/TenderModel.h"
#include "texts/Language.h"

#include <QStringList>

#include <optional>

class QTextDocument;
class TextList;
struct ProgramPaths;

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

// The source as the tender editor fills itself: the model and what the opening window showed,
// the sender's data of the settings file, the template of `language` (a template that cannot
// be read leaves its reason in `templateError` and no lines), the description and comment texts.
TenderSource MakeTenderSource(const TenderModel& model,
                              const std::optional<SelectionSnapshot>& selection,
                              const ProgramPaths& paths, const TextList& descriptions,
                              const TextList& comments, Language language, QChar separator,
                              QString& templateError);

// Replaces the content of `document` with the tender text: the title, the sender's data, the
// template, the design conditions and result of the selection, and the model's mechanical,
// electrical and lubricant data (condensing units: unit, compressor, condenser and receiver).
// Data lines read tab, label, tab, value and align at the document's tab stops.
void GenerateTender(const TenderSource& source, QTextDocument& document);
