#pragma once

#include "richtext/PlainText.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"
#include "selection/SupplyList.h"
#include "support/DemoCatalogue.h"
#include "support/MessageRecorder.h"
#include "tender/TenderGenerator.h"
#include "tender/TenderModel.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"
#include "units/UnitSets.h"

#include <QTextDocument>

#include <memory>

namespace kvtest {

// A selection the engine made on the demonstration catalogue, with the description and comment
// texts of its language: what a selection window hands to the tender.
struct DemoSelection {
    std::unique_ptr<TUserParams> units;
    std::unique_ptr<SelectionEngine> engine;
    SelectionSnapshot snapshot;
    TextList descriptions;
    TextList comments;
    Language language;
    QChar separator;

    DemoSelection(ProductFamily family, const QString& refrigerant, Language l)
        : language(l), separator(l.index() == 2 ? QLatin1Char('.') : QLatin1Char(',')) {
        SetSIUnits(units, demoUnitsFile());
        engine = std::make_unique<SelectionEngine>(
            family, SelectionContext{*units, fluids(), demoCatalogue(), l, separator});
        engine->loadModels(refrigerant, 0, SupplyList(family, l));
        SelectionInputs in;
        in.Refrigerant = refrigerant;
        in.SelectionMode = 1;
        in.ModelIndex = 1;
        in.EvaporatingTemperature = "-10";
        in.CondensingTemperature = "35";
        in.SuctionMode = 1;
        in.Suction = "10";
        in.UsefulSuperheat = "5";
        in.LiquidMode = 1;
        in.Liquid = "0";
        if (engine->modelCount() > 1 && engine->calculate(in)) {
            const SelectionView view = engine->showSelection(in);
            const CompoundView compound = engine->compound(in, view);
            snapshot = MakeSnapshot(*engine, in, view, compound,
                                    engine->notes(in, view, compound.Visible), true);
        }
        MessageRecorder messages;
        LoadDescriptionTexts(demoCatalogue(), l, descriptions, comments, messages);
    }

    bool ready() const { return snapshot.hasSelection(); }

    TenderSource source() const {
        TenderSource s;
        s.Model = MakeTenderModel(snapshot, *engine);
        s.Selection = snapshot;
        s.Descriptions = &descriptions;
        s.Comments = &comments;
        s.Lang = language;
        s.Separator = separator;
        return s;
    }
};

inline QStringList tenderLines(const TenderSource& source) {
    QTextDocument document;
    GenerateTender(source, document);
    return DocumentPlainText(document).split(QLatin1Char('\n'));
}

} // namespace kvtest
