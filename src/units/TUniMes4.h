#pragma once

#include "units/UnitTypes.h"
#include "units/UnitsFile.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class MessageService;

// The units of measure known to the program, loaded from the units definition file, and the
// conversion of values between them. Conversions work on the selected kind and unit, which stay
// selected afterwards: callers select, convert and read back in one go.
//
// Error codes: 0 none, 1 units file unreadable, 2 units file holds data outside the tables
// (ignored), 7 selected unit out of range; ErrorText gives the message of each.
class TUniMes4 {
public:
    // Loads the units definition file. A file that cannot be read raises error 1 with a message
    // box (through `messages`, when given); whatever was read stays usable.
    explicit TUniMes4(const QString& fileName, MessageService* messages = nullptr);
    // Builds the converter from records already read (e.g. from a buffer).
    explicit TUniMes4(const UnitsFileContent& content, MessageService* messages = nullptr);
    virtual ~TUniMes4() = default;
    TUniMes4(const TUniMes4&) = delete;
    TUniMes4& operator=(const TUniMes4&) = delete;

    void SetKind(int kind);
    void SetUnit(int unit);
    void CheckUnit();
    int UnitCount() const;
    QString UnitName() const;

    double ToBase(double value);
    double FromBase(double value);
    double Convert(int kind, int fromUnit, int toUnit, double value);
    bool FindUnit(const QString& unitName, int& kind, int& unit);

    int AddParam(const QString& name, const QString& symbol, int kind, int unit);
    bool IsParamIndex(int index) const;
    void SelectParam(int index);
    QString ParamName(int index) const;
    int ParamKind(int index) const;
    int ParamUnit(int index) const;

    static QString ErrorText(int code);
    void SetError(int code, bool show);

    const std::vector<pParamItems>& Kinds() const { return m_kinds; }
    int KindCount() const { return static_cast<int>(m_kinds.size()); }
    int CurrentKind() const { return m_currentKind; }
    int CurrentUnit() const { return m_currentUnit; }
    int ErrorCode() const { return m_errorCode; }
    int ParamCount() const { return static_cast<int>(m_params.size()); }
    int CurrentParam() const { return m_currentParam; }

    // Parameters by index; the reference stays valid for the life of the object. Throws
    // std::out_of_range for an invalid index.
    pUserParam& Param(int index);
    const pUserParam& Param(int index) const;

    // Descriptions of what was wrong with the units file and has been ignored; empty for a
    // sound file.
    const QStringList& loadProblems() const { return m_loadProblems; }

    void setMessageService(MessageService* messages) { m_messages = messages; }

private:
    void load(const UnitsFileContent& content);
    const pParamItems& currentKindItems() const { return m_kinds[m_currentKind]; }

    MessageService* m_messages = nullptr;
    std::vector<pParamItems> m_kinds;
    int m_currentKind = 0;
    int m_currentUnit = 0;
    int m_errorCode = 0;
    // A deque keeps references to parameters valid when more are added.
    std::deque<pUserParam> m_params;
    int m_currentParam = 0;
    QStringList m_loadProblems;
};
