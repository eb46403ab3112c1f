#include "tender/TenderGenerator.h"

#include "platform/IniFile.h"
#include "productdata/RecordItemTexts.h"
#include "productdata/RecordSections.h"
#include "selection/SelectionPrintout.h"
#include "shell/ProgramPaths.h"
#include "tender/TenderTemplate.h"
#include "tender/TenderText.h"
#include "texts/TextList.h"
#include "texts/Texts.h"

#include <QTextDocument>

#include <algorithm>

namespace {

QString heading(Language l, int number) {
    return RecordHeading(l, number);
}

// The sender block: captions at 10 points, values at 110 points (a line without a caption
// keeps its value there as well).
const QList<double> kSenderTabs = {10, 110};

void addSender(TenderText& text, const PersonalData& sender, Language l) {
    text.setTabStops(kSenderTabs);
    const auto line = [&](const QString& caption, const QString& value) {
        text.AddLine({QString(), caption, value});
    };
    line(heading(l, TextId::Name), sender.name);
    line(heading(l, TextId::Company), sender.company);
    for (qsizetype i = 0; i < sender.postLines.size(); ++i)
        line(i == 0 ? heading(l, TextId::Address) : QString(), sender.postLines[i]);
    line(heading(l, TextId::Phone), sender.phone);
    line(heading(l, TextId::Fax), sender.fax);
    line(heading(l, TextId::EMail), sender.email);
    text.AddLine();
}

// The design conditions, the result of the chosen model, the message lines and the compound
// set, as the opening window showed them.
void addSelection(TenderText& text, const TenderModel& model, const SelectionSnapshot& s,
                  Language l) {
    text.AddLine();
    text.AddHeading(heading(l, TextId::Type), TenderText::Style::Bold);
    text.AddLine({QString(), heading(l, model.traits().ProductText), model.ModelName});

    text.AddLine();
    text.AddHeading(heading(l, TextId::OperatingPoint), TenderText::Style::BoldItalic);
    text.AddLine({QString(), heading(l, TextId::Refrigerant), model.Refrigerant});
    QList<int> shown = {ShownInput::Evaporating, ShownInput::Suction, ShownInput::UsefulSuperheat,
                        ShownInput::Condensing};
    if (model.traits().HasLiquidInput)
        shown << ShownInput::Liquid;
    for (int index : shown) {
        if (index >= s.Shown.size())
            continue;
        const SnapshotInput& input = s.Shown[index];
        text.AddLine({QString(),
                      WithUnit(RemoveChars(input.Caption, QStringLiteral("&:")), input.Unit),
                      input.Text});
    }

    for (qsizetype row = 1; row < s.RowLabels.size(); ++row)
        text.AddLine({QString(), s.RowLabels[row], s.Selected.text(static_cast<int>(row))});

    if (!model.traits().IsUnit) {
        // The screw compressor window keeps the empty lines of its message box.
        const bool keepEmpty = model.traits().KeepsEmptyNoteLines;
        for (const QString& line : s.MessageLines)
            if (keepEmpty || !line.isEmpty())
                text.AddLine({QString(), line});
    }

    if (model.traits().OffersCompound && s.CompoundShown) {
        text.AddLine();
        text.AddHeading(heading(l, TextId::CompoundCompressors), TenderText::Style::BoldItalic);
        text.AddLine({QString(),
                      RemoveChars(l.text(TextId::Number), QStringLiteral("&:")) +
                          QStringLiteral(" (") + s.CompoundModel + QStringLiteral("):"),
                      QString::number(s.CompoundCount)});
        for (qsizetype i = 0; i < s.CompoundCaptions.size(); ++i)
            text.AddLine({QString(), RemoveChars(s.CompoundCaptions[i], QStringLiteral("&:")),
                          s.CompoundValues.value(i)});
    }
}

// The record's sections, each after an empty line under its heading; data lines are tab,
// label, tab, value, the label set in by the blanks its indent has beyond the usual four.
void addRecord(TenderText& text, const QList<RecordSection>& sections) {
    for (const RecordSection& section : sections) {
        text.AddLine();
        text.AddHeading(section.Heading, TenderText::Style::BoldItalic);
        for (const RecordLine& line : section.Lines) {
            const QString label =
                line.Label.isEmpty()
                    ? QString()
                    : QString(std::max(0, line.Indent - 4), QLatin1Char(' ')) + line.Label;
            if (line.Caption)
                text.AddLine({QString(), label});
            else
                text.AddLine({QString(), label, line.Value});
        }
    }
}

} // namespace

TenderSource MakeTenderSource(const TenderModel& model,
                              const std::optional<SelectionSnapshot>& selection,
                              const ProgramPaths& paths, const TextList& descriptions,
                              const TextList& comments, Language language, QChar separator,
                              QString& templateError) {
    TenderSource source;
    source.Model = model;
    source.Selection = selection;
    const IniFile settings(paths.settingsFile);
    source.Sender = PersonalData::read(settings);
    const TenderTemplate::Lines text =
        TenderTemplate::load(paths.programFolder, settings, language);
    templateError = text.error;
    source.TemplateLines = text.lines;
    source.Descriptions = &descriptions;
    source.Comments = &comments;
    source.Lang = language;
    source.Separator = separator;
    return source;
}

void GenerateTender(const TenderSource& source, QTextDocument& document) {
    const Language l = source.Lang;
    TenderText text(document);

    text.AddHeading(l.text(TextId::InvitationForTenders), TenderText::Style::BoldUnderlined);
    text.AddLine();
    addSender(text, source.Sender, l);
    for (const QString& line : source.TemplateLines)
        text.AddLine({line});

    // French captions are longer: the values stand further right.
    const double valueTab = l.index() == 3 ? 250 : 200;
    text.setTabStops({10, valueTab, valueTab + 30});

    const TenderModel& model = source.Model;
    if (source.Selection)
        addSelection(text, model, *source.Selection, l);

    static const TextList none;
    const RecordItemTexts texts(source.Descriptions ? *source.Descriptions : none,
                                source.Comments ? *source.Comments : none, l, source.Separator);
    RecordSource record;
    if (model.traits().IsUnit)
        record.Unit = model.Unit ? &*model.Unit : nullptr;
    else
        record.Compressor = model.Compressor ? &*model.Compressor : nullptr;
    record.SupplyCaption = heading(l, TextId::ElectricalSupply);
    record.Supply = model.Supply;
    record.TenderForm = true;
    addRecord(text, RecordSections(record, texts));
}
