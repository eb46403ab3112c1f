#pragma once
// The equilibrium state of a blend at a temperature and an overall density inside its glide:
// liquid and vapour of the compositions the equilibrium gives them (they differ from the
// blend's while both exist). Successive substitution with the Rachford-Rice balance at a
// pressure, a regula falsi on the pressure for the volume, then Newton's method on the liquid's
// mole numbers and volume for the last digits.
#include "refprops/MixtureModel.h"
#include "refprops/PhaseEquilibrium.h"

namespace kv::refprops {

class IsochoricFlash {
public:
    IsochoricFlash(const MixtureModel& model, const Composition& z) : model_(model), z_(z) {}

    // Molar enthalpy (J/mol, the model's own reference) at T and overall molar density rho,
    // between the dew point (densest vapour) and the bubble point (lightest liquid) at T.
    // False when no two-phase state is found.
    bool enthalpy(double T, double rho, const SaturationPoint& dew, const SaturationPoint& bubble,
                  double& h) const;

private:
    struct Split {
        Composition lnK{}; // K = y/x
        double beta = 0;   // vapour share of the moles
        Composition x{}, y{};
        double rhoL = 0, rhoV = 0;
        double change = 1; // of ln K in the last substitution
    };
    bool flashTP(double T, double p, Split& s) const;
    bool polish(double T, double V, Split& s) const;
    double hMolar(double T, double rho, const Composition& x) const;

    const MixtureModel& model_;
    Composition z_;
};

} // namespace kv::refprops
