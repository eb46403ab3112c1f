#pragma once
// The refrigerant property calls the program uses, as an interface so that tests can put a
// stand-in in place of the real library (FluidLibrary).
//
// Units: temperatures in K, pressures in Pa, enthalpies in J/kg, specific volumes in m3/kg.
// Enthalpies follow the IIR reference state: saturated liquid at 0 degC (bubble point for the
// blends) has 200 kJ/kg.
//
// Errors: an unknown name, an input outside the equation's range (below the lowest temperature,
// above the critical temperature for saturation, non-positive pressure, NaN) or a state that
// cannot be formed throws RefpropsError, never a wrong number. Two exceptions, which the input
// checks rely on:
//  - TC of an unknown name returns -1000 instead of throwing;
//  - T_D and T_B at a pressure below the saturation pressure at the lowest temperature of the
//    equation's range return that lowest temperature (for example T_D(5000 Pa) of R404A, R407C,
//    R410A and R744), because T_D at 5000 Pa is taken as the lowest evaporating temperature.
#include <exception>
#include <string>

#include "refprops/VapourStart.h"

namespace kv::refprops {

class PropertyLibrary {
public:
    virtual ~PropertyLibrary() = default;

    // Loads every fluid file of the folder (replacing what was loaded before); returns how many
    // fluids are known afterwards. A missing folder or a damaged file leaves those fluids unknown.
    virtual int ILK_Set_Fluids(const std::string& folder) = 0;

    // critical temperature (the blends: their pseudo-critical temperature); -1000 if unknown
    virtual double TC(const std::string& fluid) const = 0;
    // dew point temperature at pressure p
    virtual double T_D(const std::string& fluid, double p) const = 0;
    // bubble point temperature at pressure p
    virtual double T_B(const std::string& fluid, double p) const = 0;
    // dew point pressure at temperature T
    virtual double P_D(const std::string& fluid, double T) const = 0;
    // enthalpy of saturated liquid (bubble point) at temperature T
    virtual double H_L(const std::string& fluid, double T) const = 0;
    // specific volume of the single-phase state (T, p)
    virtual double V_TP(const std::string& fluid, double T, double p) const = 0;
    // enthalpy at temperature T and specific volume v (a two-phase v gives the mixture's)
    virtual double H_TV(const std::string& fluid, double T, double v) const = 0;
    // enthalpy of the single-phase state (T, p)
    virtual double H_TP(const std::string& fluid, double T, double p) const = 0;
    // temperature of the vapour at pressure p with enthalpy h (the inverse of H_TP on the vapour
    // side; above the critical pressure of the single-phase state); an enthalpy below the dew
    // point enthalpy at p throws RefpropsError(TwoPhase)
    virtual double T_PH(const std::string& fluid, double p, double h) const = 0;
    // The same, starting from `start` and leaving the dew point and the answer in it for the next
    // call; a library without a faster way ignores it.
    virtual double T_PH(const std::string& fluid, double p, double h, VapourStart& start) const {
        (void)start;
        return T_PH(fluid, p, h);
    }
};

// Whether the library knows the refrigerant: its critical temperature is above -900 (a file that
// cannot be read leaves it unknown).
inline bool knowsFluid(const PropertyLibrary& library, const std::string& fluid) {
    try {
        return library.TC(fluid) > -900;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace kv::refprops
