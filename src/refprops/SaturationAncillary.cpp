#include "refprops/SaturationAncillary.h"

#include <cmath>
#include <limits>

namespace kv::refprops {

double SaturationAncillary::operator()(double T) const {
    const double theta = 1.0 - T / Tr;
    if (!(theta >= 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    double s = 0;
    if (theta > 0) {
        const double lt = std::log(theta);
        for (std::size_t i = 0; i < n.size(); ++i)
            s += n[i] * std::exp(t[i] * lt);
    } else {
        for (std::size_t i = 0; i < n.size(); ++i)
            s += t[i] == 0 ? n[i] : 0.0;
    }
    if (form == Form::Linear)
        return reducing * (1.0 + s);
    return reducing * std::exp((usingTauR ? Tr / T : 1.0) * s);
}

double SaturationAncillary::logValue(double T, double* dlndT) const {
    const double theta = 1.0 - T / Tr;
    if (!(theta > 0.0)) {
        if (dlndT)
            *dlndT = std::numeric_limits<double>::quiet_NaN();
        return theta == 0.0 ? std::log(reducing) : std::numeric_limits<double>::quiet_NaN();
    }
    const double lt = std::log(theta);
    double s = 0, ds = 0; // sum and d sum / d theta
    for (std::size_t i = 0; i < n.size(); ++i) {
        const double p = n[i] * std::exp(t[i] * lt);
        s += p;
        ds += t[i] * p / theta;
    }
    const double f = usingTauR ? Tr / T : 1.0;
    const double dfdT = usingTauR ? -Tr / (T * T) : 0.0;
    if (dlndT)
        *dlndT = dfdT * s + f * ds * (-1.0 / Tr);
    return std::log(reducing) + f * s;
}

} // namespace kv::refprops
