#pragma once

#include "project/CustomerRecord.h"
#include "texts/Language.h"

#include <QString>
#include <QStringList>

class TCustomerSettings;
class TUserParams;
struct SelectionSnapshot;

// What the opening selection window hands to the inquiry (its own fields are its business):
// product family and text, the chosen model, the refrigerant, the supply choices, the frequency
// input and the capacity worth asking for.
struct InquirySource {
    int family = 1; // 1 separating hood compressors, 2 screw compressors, 3 condensing units
    QString productText;
    QString model; // empty when none is selected
    QString refrigerant = QStringLiteral("R134a");
    QStringList supplies;
    // The entry to choose: by its text, ignoring case (separating hood compressors and
    // condensing units), or by its index (screw compressors, whose list is copied whole).
    QString supplyText;
    int supplyIndex = -1;
    QString frequency;
    // No model at all was loaded: the comment asks for the product instead.
    bool noModels = false;
    // The required capacity (selection by capacity) or the chosen model's capacity.
    QString capacity;
    // Fallback design values in the user's units, shown only when there are no project settings.
    double evaporating = 0.0;
    double condensing = 40.0;
    double suction = 25.0;
    double liquid = 40.0;
    // Condensing units: the selected unit's condensing temperature as the result shows it
    // (empty without a result); the inlet temperature the window shows as ambient temperature.
    bool hasUnitResult = false;
    QString unitCondensing;
    QString ambientCaption;
    QString ambientText;
};

// The inquiry as its fields show it: texts as typed, numbers in the user's units, and the unit
// labels as shown beside them.
struct InquiryFields {
    int family = 1;
    QString subject;
    QString product;
    QString model;
    QString pieces = QStringLiteral("1");
    QString refrigerant;
    QString supply;
    QString capacity;
    QString evaporating;
    QString condensing;
    QString suction;
    QString liquid; // condensing units: the ambient temperature
    QString frequency;
    QString capacityUnit;
    QString evaporatingUnit;
    QString condensingUnit;
    QString suctionUnit;
    QString liquidUnit;
    QString frequencyUnit;
    // Caption of the liquid line: the liquid temperature, or for condensing units the ambient
    // temperature (with its ":").
    QString liquidCaption;
    QStringList comment;
    // The comment is the notice that no product was found (shown in red).
    bool commentIsNotice = false;
};

// The customer an inquiry names: none, or a register entry (or the project's own customer).
struct InquiryCustomer {
    bool include = false;
    bool selected = false; // an entry is chosen
    CustomerRecord record;

    bool shown() const { return include && selected; }
};

// The inquiry of the selection a snapshot shows, with the opener's steps: the selected model,
// the family's product text, the supply list (separating hood compressors and condensing units
// from the fifth entry on, with the selected model's supply chosen; screw compressors the whole
// list and the same entry), the frequency, the capacity (required in selection by capacity,
// else the marked model's) and the fallback design values. `noModels`: the window loaded no
// model at all.
InquirySource InquirySourceOf(const SelectionSnapshot& snapshot, bool noModels);

// The inquiry of a project file's selection as stored: its family, model, refrigerant, supply
// (a text of another language offered as it was saved) and design capacity.
InquirySource InquirySourceOfProject(const TCustomerSettings& project, Language language,
                                     QChar separator);

// The supply entry the inquiry starts with: the source's index, else the first entry equal to
// its text without regard to case, else the first entry (-1 for an empty list).
int InquirySupplyIndex(const InquirySource& source);

// The fields as the window fills them once when it opens: from the project settings when there
// are any (values in the user's units, and the subject, pieces and comment an earlier inquiry
// stored), else from the source's fallback values.
InquiryFields InitialInquiryFields(const InquirySource& source, const TCustomerSettings* settings,
                                   TUserParams* units, Language language, QChar separator);
