#pragma once
// The simple saturation equations of a fluid file, in the forms
//   exponential:  y = yr exp(f sum n_i theta^t_i),  f = Tr/T (usingTauR) or 1
//   linear:       y = yr (1 + sum n_i theta^t_i)
// with theta = 1 - T/Tr. For the pseudo-pure blends they define the bubble and dew pressures.
#include <vector>

namespace kv::refprops {

class SaturationAncillary {
public:
    enum class Form { Exponential, Linear };

    Form form = Form::Exponential;
    bool usingTauR = false;
    double Tr = 0;       // K
    double reducing = 0; // Pa or mol/m3
    double Tmin = 0, Tmax = 0;
    std::vector<double> n, t;

    bool empty() const { return n.empty(); }
    // Value at T (NaN above Tr).
    double operator()(double T) const;
    // ln of the value of an exponential form and its temperature derivative.
    double logValue(double T, double* dlndT) const;
};

} // namespace kv::refprops
