#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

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

// Where T_PH starts without a previous answer: vapour states made at load time on a grid of dew
// temperatures (one kelvin apart) and superheats, each with its slopes over the enthalpy at its
// pressure. A call interpolates the superheat and the density ratio to the dew point at its
// enthalpy above the dew point (cubic between the superheats, linear between the dew
// temperatures), close enough that Newton needs about two steps.
class VapourStartTable {
public:
    static constexpr int kSuperheats = 8;
    static constexpr double kSuperheat[kSuperheats] = {0, 3, 8, 16, 30, 50, 80, 120}; // K
    static constexpr double kSpacing = 1.0;                                           // K

    // One dew temperature: per superheat the molar enthalpy above the dew point, the superheat,
    // ln(rho/rho_dew) and their slopes over that enthalpy; `count` states (up to Tmax).
    struct Node {
        double dh[kSuperheats], dT[kSuperheats], y[kSuperheats], dTdh[kSuperheats],
            dydh[kSuperheats];
        int count = 0;
    };

    double t0 = 0; // dew temperature of the first node, K
    std::vector<Node> nodes;

    bool empty() const { return nodes.empty(); }

    // Superheat and ln(rho/rho_dew) at dew temperature td for the molar enthalpy dh above the
    // dew point; false outside the table.
    bool start(double td, double dh, double& dT, double& y) const {
        if (!(dh >= 0))
            return false;
        const double x = (td - t0) / kSpacing;
        if (!(x >= 0))
            return false;
        const std::size_t k = static_cast<std::size_t>(x);
        if (k + 1 >= nodes.size())
            return false;
        const double w = x - static_cast<double>(k);
        double a0 = 0, b0 = 0, a1 = 0, b1 = 0;
        if (!at(nodes[k], dh, a0, b0) || !at(nodes[k + 1], dh, a1, b1))
            return false;
        dT = a0 + w * (a1 - a0);
        y = b0 + w * (b1 - b0);
        return true;
    }

private:
    static bool at(const Node& n, double dh, double& dT, double& y) {
        int j = 0;
        while (j + 1 < n.count && n.dh[j + 1] < dh)
            ++j;
        if (j + 1 >= n.count)
            return false;
        // cubic Hermite on [dh_j, dh_j+1]
        const double h = n.dh[j + 1] - n.dh[j], t = (dh - n.dh[j]) / h;
        const double t2 = t * t, t3 = t2 * t;
        const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2,
                     h11 = t3 - t2;
        dT = h00 * n.dT[j] + h10 * h * n.dTdh[j] + h01 * n.dT[j + 1] + h11 * h * n.dTdh[j + 1];
        y = h00 * n.y[j] + h10 * h * n.dydh[j] + h01 * n.y[j + 1] + h11 * h * n.dydh[j + 1];
        return true;
    }
};

} // namespace kv::refprops
