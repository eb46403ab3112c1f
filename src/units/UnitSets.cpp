#include "units/UnitSets.h"

#include "platform/IniFile.h"
#include "units/UnitsFile.h"

#include <algorithm>

#include <array>

namespace {

constexpr int Unset = -1;
using UnitSet = std::array<int, TUserParams::IndexCount>;

// Unit index per parameter; the dummy parameter and the current keep theirs.
constexpr UnitSet SIUnitSet = {Unset, 1, 1, 0, 3, 2, 1, 0, 3, 1, 0, Unset, 0, 3, 1};
constexpr UnitSet ImperialUnitSet = {Unset, 1, 8, 3, 6, 4, 2, 2, 11, 1, 0, Unset, 2, 5, 3};

void applyUnitSet(std::unique_ptr<TUserParams>& units, const QString& unitsFile,
                  MessageService* messages, const UnitSet& set) {
    if (!units)
        units = std::make_unique<TUserParams>(unitsFile, messages);
    for (int i = 0; i < TUserParams::IndexCount; ++i) {
        if (set[i] != Unset && units->IsParamIndex(i))
            units->Param(i).unit = set[i];
    }
}

} // namespace

bool HasEveryUnit(const TUniMes4& units) {
    for (int i = 0; i < TUserParams::IndexCount; ++i) {
        const int needed = std::max(SIUnitSet[i], ImperialUnitSet[i]);
        if (needed == Unset)
            continue;
        if (!units.IsParamIndex(i))
            return false;
        const int kind = units.ParamKind(i);
        if (kind <= 0 || kind >= units.KindCount() || needed >= units.Kinds()[kind].count)
            return false;
    }
    return true;
}

bool UnitsFileIsComplete(const QString& unitsFile) {
    // A file cut inside its last record still counts when the whole records before hold
    // everything; that failure is reported when the units are loaded.
    return HasEveryUnit(TUserParams(UnitsFile::read(unitsFile)));
}

void SetSIUnits(std::unique_ptr<TUserParams>& units, const QString& unitsFile,
                MessageService* messages) {
    applyUnitSet(units, unitsFile, messages, SIUnitSet);
}

void SetImperialUnits(std::unique_ptr<TUserParams>& units, const QString& unitsFile,
                      MessageService* messages) {
    applyUnitSet(units, unitsFile, messages, ImperialUnitSet);
}

void LoadUserUnits(std::unique_ptr<TUserParams>& units, const QString& unitsFile,
                   const QString& settingsFile, MessageService* messages) {
    SetSIUnits(units, unitsFile, messages);
    const IniFile settings(settingsFile);
    for (int k = 1; k <= TUserParams::FrequencyIndex; ++k) {
        const int unit = settings.readInteger(QStringLiteral("Units"), QString::number(k), -1);
        if (unit < 0)
            continue;
        // An index the units file does not know would show values unconverted under an empty
        // unit name; such a hand-edited value keeps the SI unit instead.
        const int kind = units->ParamKind(k);
        if (kind >= units->KindCount() || unit >= units->Kinds()[kind].count)
            continue;
        units->Param(k).unit = unit;
    }
}

void CopyUserParams(TUserParams* destination, const TUserParams* source, int what) {
    if (!destination || !source)
        return;
    for (int i = TUserParams::PowerInputIndex; i <= TUserParams::FrequencyIndex; ++i) {
        if (!destination->IsParamIndex(i) || !source->IsParamIndex(i))
            continue;
        pUserParam& to = destination->Param(i);
        const pUserParam& from = source->Param(i);
        switch (what) {
        case 1:
            to.name = from.name;
            break;
        case 2:
            to.unit = from.unit;
            break;
        case 3:
            to.kind = from.kind;
            break;
        default:
            to = from;
            break;
        }
    }
}

QString ParamUnitName(TUniMes4* converter, int parameter) {
    if (!converter)
        return QString();
    converter->SetKind(converter->ParamKind(parameter));
    converter->SetUnit(converter->ParamUnit(parameter));
    return converter->UnitName();
}

void SetParamTexts(TUserParams& units, const std::function<QString(int)>& text) {
    constexpr int FirstText = 199; // parameter k is named by text 199 + k
    for (int k = TUserParams::PowerInputIndex; k < TUserParams::IndexCount; ++k) {
        if (k != TUserParams::CurrentIndex && units.IsParamIndex(k))
            units.Param(k).name = text(FirstText + k);
    }
}
