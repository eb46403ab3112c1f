#pragma once

#include "platform/NumberFormat.h"
#include "project/ProjectRecord.h"
#include "project/ProjectTrailer.h"
#include "texts/Language.h"

#include <QString>

#include <limits>
#include <optional>

class TUserParams;

// The project settings object of a selection window: one ProjectRecord, whose values stay in
// their fixed units, and the user's unit set (not owned) through which the accessors below
// convert. Without a unit set values pass through unchanged and unit names are empty.
class TCustomerSettings {
public:
    // A new project: the record's defaults, created now, item captions in `language`.
    TCustomerSettings(TUserParams* units, Language language);

    ProjectRecord& Record() { return m_record; }
    const ProjectRecord& Record() const { return m_record; }
    // What the record has no field for, kept after it in the file.
    ProjectTrailer& Trailer() { return m_trailer; }
    const ProjectTrailer& Trailer() const { return m_trailer; }

    TUserParams* Units() const { return m_units; }
    void SetUnits(TUserParams* units) { m_units = units; }

    // Values in the user's units.
    double DesignCapacity() const;
    double OperatingFrequency() const;
    double EvapTemp() const;
    double CondTemp() const;
    double SuctionGasTemp() const;
    double LiquidTemp() const;
    double EvapSuperheat() const;
    double AmbientTemp() const;
    double SuctionSuperheat() const { return SuctionGasTemp() - EvapTemp(); }
    double LiquidSubcooling() const { return CondTemp() - LiquidTemp(); }

    void SetDesignCapacity(double value);
    void SetOperatingFrequency(double value);
    void SetEvapTemp(double value);
    void SetCondTemp(double value);
    void SetSuctionGasTemp(double value);
    void SetLiquidTemp(double value);
    void SetEvapSuperheat(double value);
    void SetAmbientTemp(double value);

    // The capacity the selection was asked for, in the user's unit (the record's DesignCapacity
    // is the selected model's); nothing when the file did not keep it.
    std::optional<double> RequiredCapacity() const;
    void SetRequiredCapacity(std::optional<double> value);

    // The state of a temperature the project has no value for (a condensing unit that has no
    // balance temperature); shown as "-".
    static constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

    // The 26 project items (0 subject ... 25 ambient temperature).
    void SetItemCaption(int item, const QString& caption);
    QString ItemCaption(int item) const;
    QString ItemText(int item, QChar separator = NumberFormat::decimalSeparator()) const;

    // The caption of every item built anew from the texts of `language`.
    void LoadItemCaptions(Language language);

private:
    enum class Quantity { Capacity, Frequency, Temperature, TempDifference };
    // The unit a quantity is stored in (kind and unit of the units definition file) and the
    // parameter of the user's unit set it is shown in.
    struct FixedUnit {
        int kind;
        int unit;
        int parameter;
    };
    static FixedUnit fixedUnit(Quantity quantity);

    double toUser(Quantity quantity, double stored) const;
    double fromUser(Quantity quantity, double value) const;
    QString unitName(Quantity quantity) const;
    QString withUnit(const QString& number, Quantity quantity) const;

    ProjectRecord m_record;
    ProjectTrailer m_trailer;
    TUserParams* m_units = nullptr;
};
