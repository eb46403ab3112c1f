#pragma once

#include "refprops/Fluid.h"

// Refrigerant states of one compression at evaporating temperature t0 and condensing temperature
// tc (dew points, °C), with the suction and liquid conditions at which a catalogue is rated.
// Everything in SI units (K, Pa, J/kg, m³/kg).
struct CycleState {
    double p0 = 0;           // suction (dew) pressure
    double pc = 0;           // discharge (dew) pressure
    double v1 = 0;           // specific volume at the compressor inlet
    double h1 = 0;           // enthalpy at the compressor inlet
    double hL = 0;           // enthalpy of the liquid before the expansion valve
    double wIs = 0;          // isentropic compression work p0 → pc
    double hLEco = 0;        // liquid enthalpy after an economiser subcooler
    double ecoMassRatio = 0; // economiser vapour flow per unit of suction flow
    double wIsEco = 0;       // isentropic work of the economiser vapour p_i → pc
};

// Rating conditions of a data file: suction gas either as superheat (K) or as a fixed suction
// gas temperature (°C); liquid subcooling in K.
struct RatingConditions {
    bool suctionIsSuperheat = true;
    double suction = 10.0;
    double subcooling = 0.0;
};

class CycleThermo {
public:
    CycleThermo(const kv::refprops::Fluid& fluid, RatingConditions rating)
        : m_fluid(fluid), m_rating(rating) {}

    // Throws RefpropsError when a state cannot be formed (outside the fluid's range).
    CycleState state(double t0, double tc, bool withEconomiser) const;

    const RatingConditions& rating() const { return m_rating; }

private:
    // Work of an isentropic compression from (p, h) to pEnd: dh = v dp, integrated in ln p.
    double isentropicWork(double p, double h, double pEnd) const;

    const kv::refprops::Fluid& m_fluid;
    RatingConditions m_rating;
};
