#include "units/TUniMes4.h"

#include "platform/MessageService.h"

#include <array>
#include <cmath>

namespace {

constexpr int TemperatureKind = 1;
constexpr int TemperatureDifferenceKind = 2;
constexpr double FiveNinths = 0.5555555555555556;
constexpr double CelsiusOffset = 273.15;

} // namespace

TUniMes4::TUniMes4(const QString& fileName, MessageService* messages) : m_messages(messages) {
    load(UnitsFile::read(fileName));
}

TUniMes4::TUniMes4(const UnitsFileContent& content, MessageService* messages)
    : m_messages(messages) {
    load(content);
}

void TUniMes4::load(const UnitsFileContent& content) {
    m_errorCode = 0;
    m_params.clear();
    if (content.readFailed) {
        m_loadProblems << QStringLiteral("The units file could not be read completely: %1")
                              .arg(content.failure);
        SetError(1, true);
    }

    const int count = static_cast<int>(content.records.size());
    m_kinds.assign(count + 1, pParamItems{});
    m_kinds[0] = pParamItems{QStringLiteral("None"), {pPars{QString(), 1.0}}, 1};

    // Whatever does not fit the tables is left out; the rest of the file stays usable.
    bool outOfBounds = content.ignoredRecords > 0;
    if (content.ignoredRecords > 0)
        m_loadProblems << QStringLiteral("The units file holds more than %1 records; %2 ignored.")
                              .arg(UnitsFile::MaxRecords)
                              .arg(content.ignoredRecords);
    std::vector<bool> defined(count + 1, false);
    for (int i = 0; i < count; ++i) {
        const UnitDefinitionRecord& record = content.records[i];
        const int kind = record.kindNumber;
        if (kind < 1 || kind > count) {
            m_loadProblems << QStringLiteral("Record %1: kind number %2 is outside 1..%3; the "
                                             "record is ignored.")
                                  .arg(i + 1)
                                  .arg(kind)
                                  .arg(count);
            outOfBounds = true;
            continue;
        }
        if (defined[kind])
            m_loadProblems << QStringLiteral("Record %1: kind number %2 is defined twice; the "
                                             "later record is used.")
                                  .arg(i + 1)
                                  .arg(kind);
        defined[kind] = true;
        int units = record.unitCount;
        if (units > UnitDefinitionRecord::MaxUnits) {
            m_loadProblems << QStringLiteral("Record %1: %2 units given, only %3 are read.")
                                  .arg(i + 1)
                                  .arg(units)
                                  .arg(UnitDefinitionRecord::MaxUnits);
            units = UnitDefinitionRecord::MaxUnits;
            outOfBounds = true;
        }
        pParamItems& item = m_kinds[kind];
        item.name = record.kindName;
        item.count = units;
        item.Units.clear();
        for (int j = 0; j < units; ++j)
            item.Units.push_back(pPars{record.unitNames[j], record.factors[j]});
    }
    // One message is enough: an unreadable file has already said so.
    if (outOfBounds && !content.readFailed)
        SetError(2, true);
}

void TUniMes4::SetKind(int kind) {
    if (kind < 0 || kind > KindCount() - 1)
        kind = 0;
    m_currentKind = kind;
    CheckUnit();
}

void TUniMes4::SetUnit(int unit) {
    m_currentUnit = unit < 0 ? 0 : unit;
    CheckUnit();
}

void TUniMes4::CheckUnit() {
    m_errorCode = 0;
    if (m_currentUnit >= UnitCount())
        m_errorCode = 7;
}

int TUniMes4::UnitCount() const {
    return currentKindItems().count;
}

QString TUniMes4::UnitName() const {
    const std::vector<pPars>& units = currentKindItems().Units;
    if (m_currentUnit < 0 || m_currentUnit >= static_cast<int>(units.size()))
        return QString();
    return units[m_currentUnit].name;
}

double TUniMes4::ToBase(double x) {
    if (m_errorCode == 7)
        return x;
    m_errorCode = 0;
    const int u = m_currentUnit;
    switch (m_currentKind) {
    case TemperatureKind:
        switch (u) {
        case 1:
            return x + CelsiusOffset;
        case 2:
            return CelsiusOffset + (x - 32.0) * FiveNinths;
        case 3:
            return x * FiveNinths;
        default:
            return x;
        }
    case TemperatureDifferenceKind:
        return u == 2 || u == 3 ? x * FiveNinths : x;
    default: {
        // The selection is checked on every change, but a code set from outside could hide an
        // invalid unit: never read past the unit table.
        const std::vector<pPars>& units = currentKindItems().Units;
        if (u < 0 || u >= static_cast<int>(units.size()))
            return x;
        return x * units[u].factor;
    }
    }
}

double TUniMes4::FromBase(double x) {
    if (m_errorCode == 7)
        return x;
    m_errorCode = 0;
    const int u = m_currentUnit;
    switch (m_currentKind) {
    case TemperatureKind:
        switch (u) {
        case 1:
            return x - CelsiusOffset;
        case 2:
            return (x - CelsiusOffset) * 1.8 + 32.0;
        case 3:
            return x * 1.8;
        default:
            return x;
        }
    case TemperatureDifferenceKind:
        return u == 2 || u == 3 ? 9.0 * x / 5.0 : x;
    default: {
        const std::vector<pPars>& units = currentKindItems().Units;
        if (u < 0 || u >= static_cast<int>(units.size()))
            return x;
        return x / units[u].factor;
    }
    }
}

double TUniMes4::Convert(int kind, int fromUnit, int toUnit, double value) {
    SetKind(kind);
    SetUnit(fromUnit);
    if (fromUnit == toUnit)
        return value;
    // A unit the kind does not have fails the conversion: the value comes back as passed,
    // never half converted.
    if (m_errorCode == 7) {
        SetUnit(toUnit);
        return value;
    }
    const double base = fromUnit > 0 ? ToBase(value) : value;
    SetUnit(toUnit);
    if (m_errorCode == 7)
        return value;
    const double result = FromBase(base);
    // Nor may a zero or absurd factor in the file turn a value into infinity or NaN.
    if (std::isfinite(value) && !std::isfinite(result))
        return value;
    return result;
}

bool TUniMes4::FindUnit(const QString& unitName, int& kind, int& unit) {
    SetKind(0);
    SetUnit(0);
    if (unitName.isEmpty() || unitName == QLatin1String("-")) {
        kind = 0;
        unit = 0;
        return true;
    }
    const QString wanted = unitName.toUpper();
    for (int k = 0; k < KindCount(); ++k) {
        const std::vector<pPars>& units = m_kinds[k].Units;
        for (int u = 0; u < static_cast<int>(units.size()); ++u) {
            if (units[u].name.toUpper() == wanted) {
                kind = k;
                unit = u;
                SetKind(k);
                SetUnit(u);
                return true;
            }
        }
    }
    return false;
}

int TUniMes4::AddParam(const QString& name, const QString& symbol, int kind, int unit) {
    int index = 0;
    while (index < ParamCount() &&
           QString::compare(m_params[index].name, name, Qt::CaseInsensitive) != 0)
        ++index;
    if (index == ParamCount())
        m_params.emplace_back();
    m_params[index] = pUserParam{kind, unit, name, symbol};
    return index;
}

bool TUniMes4::IsParamIndex(int index) const {
    return index >= 0 && index < ParamCount();
}

void TUniMes4::SelectParam(int index) {
    if (!IsParamIndex(index))
        return;
    m_currentParam = index;
    SetKind(m_params[index].kind);
    SetUnit(m_params[index].unit);
}

QString TUniMes4::ParamName(int index) const {
    return IsParamIndex(index) ? m_params[index].name : QString();
}

int TUniMes4::ParamKind(int index) const {
    return IsParamIndex(index) ? m_params[index].kind : 0;
}

int TUniMes4::ParamUnit(int index) const {
    return IsParamIndex(index) ? m_params[index].unit : 0;
}

pUserParam& TUniMes4::Param(int index) {
    return m_params.at(index);
}

const pUserParam& TUniMes4::Param(int index) const {
    return m_params.at(index);
}

QString TUniMes4::ErrorText(int code) {
    static const std::array<const char*, 9> texts = {
        "",
        "UnitCon: Error at reading file UNITS3.MSI!",
        "UnitCon: Out of bounds error",
        "UnitCon: Invalid kind of parameter!",
        "UnitCon: Invalid font index!",
        "UnitCon: Invalid parameter index!",
        "UnitCon: Invalid NSI_Unit symbol!",
        "UnitCon: Invalid unit index!",
        "",
    };
    if (code < 0 || code >= static_cast<int>(texts.size()))
        return QString();
    return QString::fromLatin1(texts[code]);
}

void TUniMes4::SetError(int code, bool show) {
    m_errorCode = code;
    if (code > 0 && show && m_messages)
        m_messages->error(ErrorText(code));
}
