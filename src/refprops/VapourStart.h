#pragma once

namespace kv::refprops {

// Where T_PH may start: the dew point at the pressure of the previous call and the vapour state
// that call found, with its slopes over the enthalpy. A caller inverting many nearby enthalpies
// at one pressure (the discharge gas of one model after another) keeps one and passes it to each
// call, which then starts from that state moved along its slopes to the new enthalpy and needs
// two steps instead of the walk from the dew point. The answers are those of the call without it.
struct VapourStart {
    double P = 0;      // pressure of the dew point below, Pa; 0: none yet
    double Td = 0;     // dew point temperature at P, K
    double RhoDew = 0; // its molar density
    double T = 0;      // the last vapour state found at P, K; 0: none
    double Rho = 0;    // its molar density
    double H = 0;      // its enthalpy, J/kg
    double DTdH = 0;   // dT/dh at constant pressure there, K kg/J
    double DRhodH = 0; // drho/dh at constant pressure, mol kg/(m3 J)
};

} // namespace kv::refprops
