#pragma once

#include "units/TUniMes4.h"

// The user's unit set: the fifteen quantities the program displays, each with the unit chosen
// for it, on top of the converter. Parameter indexes are fixed (see the enum); the named
// accessors reach a parameter directly.
class TUserParams : public TUniMes4 {
public:
    enum Index {
        DummyIndex = 0,
        PowerInputIndex,
        CapacityIndex,
        MassFlowIndex,
        VolumeFlowIndex,
        DisplacementIndex,
        TemperatureIndex,
        TempDifferenceIndex,
        PressureIndex,
        SpeedIndex,
        FrequencyIndex,
        CurrentIndex,
        MassIndex,
        VolumeIndex,
        LengthIndex,
        IndexCount
    };

    explicit TUserParams(const QString& fileName, MessageService* messages = nullptr);
    explicit TUserParams(const UnitsFileContent& content, MessageService* messages = nullptr);

    pUserParam& DummyParam() { return Param(DummyIndex); }
    pUserParam& PowerInput() { return Param(PowerInputIndex); }
    pUserParam& Capacity() { return Param(CapacityIndex); }
    pUserParam& MassFlow() { return Param(MassFlowIndex); }
    pUserParam& VolumeFlow() { return Param(VolumeFlowIndex); }
    pUserParam& Displacement() { return Param(DisplacementIndex); }
    pUserParam& Temperature() { return Param(TemperatureIndex); }
    pUserParam& TempDifference() { return Param(TempDifferenceIndex); }
    pUserParam& Pressure() { return Param(PressureIndex); }
    pUserParam& Speed() { return Param(SpeedIndex); }
    pUserParam& Frequency() { return Param(FrequencyIndex); }
    pUserParam& Current() { return Param(CurrentIndex); }
    pUserParam& Mass() { return Param(MassIndex); }
    pUserParam& Volume() { return Param(VolumeIndex); }
    pUserParam& Length() { return Param(LengthIndex); }

private:
    void addParams();
};
