#pragma once

#include "productdata/ProductFamily.h"
#include "selection/ResultRow.h"
#include "texts/Language.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

namespace kv::refprops {
class PropertyLibrary;
}
class DataFileCache;
class TUserParams;
class DischargeCalculation;

// What the selection needs from the program: the user's unit set, the property library, the
// data folder (kvn), the language of its texts and the decimal separator of its numbers.
struct SelectionContext {
    TUserParams& Units;
    const kv::refprops::PropertyLibrary& Properties;
    QString DataFolder;
    Language Lang;
    QChar Separator;
    // The data files already read, for a caller that runs many selections; null: every load
    // reads its file.
    DataFileCache* Files = nullptr;
};

// What loading the models of a refrigerant needs to know.
struct LoadRequest {
    QString Refrigerant;
    int SupplyIndex = 0;     // entry of the window's supply list
    QStringList SupplyList;  // the entries of that list
    int CoolingMedium = 0;   // condensing units: 0 air, 1 water
    bool Economiser = false; // screw compressors with economiser
    double FrequencyHz = 50; // screw compressors choose their supply entry by it
};

struct LoadOutcome {
    bool ReadFailed = false;
    QString FailedPath;
    // The "IO-" line of a read failure.
    QString failureLine(Language language) const;
};

// The design conditions of one calculation in the units the calculations work in.
struct DesignPoint {
    double T0 = 0;         // evaporating temperature, °C
    double Tc = 0;         // condensing temperature (condensing units: cooling medium inlet), °C
    double Superheat = 0;  // suction gas superheat, K
    double Useful = 0;     // useful evaporator superheat, K
    double Subcooling = 0; // liquid subcooling, K
    double Frequency = 0;  // operating frequency in the user's unit
    double RequiredW = 0;  // required capacity, W (only read with SpeedAdjust)
    bool SpeedAdjust = false;
    // shared by the models of one calculation, which start from each other; nullptr: each
    // model on its own
    DischargeCalculation* Discharge = nullptr;
};

// One model's results by row kind in base units (W, A, kg/s, °C; the frequency in the user's
// unit); -1 where a value could not be computed, NaN for rows the family does not have.
using RowValues = std::array<double, kResultRowCount>;
