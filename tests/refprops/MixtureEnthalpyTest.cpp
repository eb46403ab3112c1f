// Enthalpies of the blends of the mixture model against identities of the model built from its
// components: the ideal-gas mixture, the limit of one component, and the heat capacity from the
// Helmholtz energy itself.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "refprops/Fluid.h"
#include "refprops/MixtureSupport.h"

namespace kv::refprops::test {
namespace {

// Molar ideal-gas enthalpy of an equation at its own temperature T, J/mol (its own reference).
double idealGasEnthalpy(const HelmholtzEos& e, double T) {
    return e.R * T * (1.0 + e.idealTauDeriv(e.Tr / T));
}

// The multi-fluid model evaluates a component's ideal part at tau_i = Tc_i/T: its equation
// then sees the temperature T Tr_i/Tc_i. Its share of the blend's ideal-gas enthalpy at T, J/mol,
// from its own ideal-gas enthalpy there, without the R_i T of its gas law.
double componentIdealShare(const HelmholtzEos& e, double T) {
    const double seen = T * e.Tr / e.Tc;
    return idealGasEnthalpy(e, seen) * (T / seen) - e.R * T;
}

TEST(MixtureEnthalpy, IdealGasIsTheComponentsAtTheirCriticalTemperatures) {
    // Guards against the components' ideal parts taken with the blend's gas constant, or at
    // their equations' reducing temperatures: either tilts every blend enthalpy over
    // temperature against the reference implementation of the model.
    const FluidLibrary& lib = programLibrary();
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const Fluid& blend = lib.get(name);
        const BlendSaturation& lines = *blend.mixture();
        const MixtureModel& m = lines.model();
        Composition other{}; // another composition, as a phase of the glide has it
        double sum = 0;
        for (std::size_t i = 0; i < m.size(); ++i)
            sum += other[i] = lines.z()[i] * (1.0 + 0.3 * static_cast<double>(i));
        for (std::size_t i = 0; i < m.size(); ++i)
            other[i] /= sum;
        for (double T : {200.0, 253.15, 273.15, 343.15, 450.0}) {
            double h = m.R * T, M = 0, hOther = m.R * T;
            for (std::size_t i = 0; i < m.size(); ++i) {
                const HelmholtzEos& pure = lib.get(m.components[i].name).eos;
                h += lines.z()[i] * componentIdealShare(pure, T);
                M += lines.z()[i] * pure.M;
                hOther += other[i] * componentIdealShare(pure, T);
            }
            // per kilogram with the blend's molar mass, J/kg
            EXPECT_NEAR(idealGasEnthalpy(blend.eos, T) / blend.eos.M, h / M, 1e-12 * h / M) << T;
            EXPECT_NEAR(m.R * T * m.idealEnthalpyRT(T, other), hOther, 1e-12 * hOther) << T;
        }
    }
}

TEST(MixtureEnthalpy, IdealPartsAsTheReferenceImplementationHasThem) {
    // Every component's ideal part with the blend's gas constant and at its equation's reducing
    // temperature (R134a's is 374.18 K; its file's critical temperature, where the reference
    // implementation evaluates it, is 374.21 K) gave blend enthalpies that differed from the
    // reference implementation's by these amounts (J/kg, from 0 degC, rounded as they were
    // found); the model must now account for exactly that difference.
    const FluidLibrary& lib = programLibrary();
    struct Case {
        const char* blend;
        double T, difference, tolerance;
    };
    for (const Case c :
         {Case{"R513A", 343.15, 1.3, 0.05}, Case{"R513A", 253.15, -0.34, 0.005},
          Case{"R407C.mix", 343.15, 1.5, 0.05}, Case{"R449A", 343.15, 0.74, 0.005}}) {
        SCOPED_TRACE(std::string(c.blend) + " " + std::to_string(c.T));
        const Fluid& f = lib.get(c.blend);
        const MixtureModel& m = f.mixture()->model();
        MixtureModel before = m;
        for (MixtureComponent& component : before.components) {
            component.eos.Tc = component.eos.Tr;
            component.eos.R = m.R;
        }
        const Composition& z = f.mixture()->z();
        auto fromZero = [&](const MixtureModel& model) {
            return model.R *
                   (c.T * model.idealEnthalpyRT(c.T, z) -
                    273.15 * model.idealEnthalpyRT(273.15, z)) /
                   f.eos.M;
        };
        EXPECT_NEAR(fromZero(before) - fromZero(m), c.difference, c.tolerance);
    }
}

TEST(MixtureEnthalpy, OneComponentMixtureIsThePureFluid) {
    // A component mixed with itself: every mixing rule must give back the pure fluid at any
    // split, but for its ideal part sitting at its critical temperature (R134a, 374.21 K against
    // its reducing 374.18 K; R1234yf has both equal and is its pure fluid exactly).
    const MixtureDefinition def = blendDefinition("R513A");
    for (const MixtureComponent& c : def.model.components) {
        SCOPED_TRACE(c.name);
        MixtureModel m;
        m.components = {c, c};
        m.pairs = {MixturePair{}};
        m.pairs[0].i = 0;
        m.pairs[0].j = 1;
        m.R = c.eos.R;
        m.finish();
        const HelmholtzEos& pure = c.eos;
        for (double x1 : {0.2, 0.7}) {
            const Composition x = fractions(std::to_string(x1) + " " + std::to_string(1 - x1));
            const HelmholtzEos mixed = m.fixedComposition(x);
            // liquid, vapour and supercritical states
            for (auto [T, rho] : {std::pair{250.0, 13500.0}, {300.0, 500.0}, {420.0, 6000.0}}) {
                const double tau = pure.Tr / T;
                const ResidualDerivs r = pure.residual(tau, rho / pure.rhor);
                const double h = pure.R * T * (1.0 + pure.idealTauDeriv(pure.Tc / T) + r.t1 + r.m1);
                if (pure.Tc == pure.Tr) {
                    EXPECT_DOUBLE_EQ(h, pure.enthalpy(T, tau, r));
                }
                const double tauM = mixed.Tr / T;
                EXPECT_NEAR(mixed.enthalpy(T, tauM, mixed.residual(tauM, rho / mixed.rhor)), h,
                            1e-10 * std::abs(h))
                    << x1 << " " << T;
                EXPECT_NEAR(m.R * T * (m.idealEnthalpyRT(T, x) + m.residualEnthalpyRT(T, rho, x)),
                            h, 1e-10 * std::abs(h))
                    << x1 << " " << T;
            }
        }
    }
}

// Molar Helmholtz energy a(T, rho) of the blend, J/mol, up to a term linear in T, from the
// components' own equations and the departure functions: the ideal-gas part of each component
// at its tau_i = Tc_i/T with its own gas constant, the gas law with the blend's.
double helmholtzEnergy(const MixtureModel& m, const Composition& x, double T, double rho) {
    const MixtureModel::Reducing red = m.reducing(x);
    const double tau = red.T / T, delta = rho * red.v;
    double ideal = std::log(rho), residual = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const HelmholtzEos& e = m.components[i].eos;
        ideal += x[i] * (e.R / m.R) * e.idealAlpha(e.Tc / T);
        residual += x[i] * e.residual(tau, delta).a;
    }
    for (const MixturePair& p : m.pairs)
        if (!p.departure.power.empty())
            residual += x[p.i] * x[p.j] * p.F * p.departure.residual(tau, delta).a;
    return m.R * T * (ideal + residual);
}

// Fourth-order central difference of f at u with step h.
double derivative(const std::function<double(double)>& f, double u, double h) {
    return (f(u - 2 * h) - 8 * f(u - h) + 8 * f(u + h) - f(u + 2 * h)) / (12 * h);
}

TEST(MixtureEnthalpy, SlopeOfEnthalpyIsTheHeatCapacityOfTheHelmholtzEnergy) {
    const FluidLibrary& lib = programLibrary();
    for (const char* name : {"R513A", "R449A", "R407C.mix", "R455A"}) {
        const Fluid& f = lib.get(name);
        const MixtureModel& m = f.mixture()->model();
        const Composition& x = f.mixture()->z();
        // vapour 20 K above the dew point at 0 degC; liquid 20 K below the bubble point at 40 degC
        const double pV = f.pDew(273.15), pL = f.pBubble(313.15);
        for (auto [T, p] : {std::pair{293.15, pV}, {293.15, pL}, {343.15, pV}, {233.15, pL}}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(T) + " K");
            const double slope = derivative([&](double t) { return f.hTP(t, p); }, T, 0.05);
            const double rho = 1.0 / (f.vTP(T, p) * f.eos.M);
            auto a = [&](double t, double r) { return helmholtzEnergy(m, x, t, r); };
            const double hT = 0.5, hr = 1e-3 * rho;
            auto aT = [&](double t, double r) {
                return derivative([&](double u) { return a(u, r); }, t, hT);
            };
            auto aR = [&](double t, double r) {
                return derivative([&](double u) { return a(t, u); }, r, hr);
            };
            const double aTT = derivative([&](double u) { return aT(u, rho); }, T, hT);
            const double aTR = derivative([&](double u) { return aT(T, u); }, rho, hr);
            const double aRR = derivative([&](double u) { return aR(T, u); }, rho, hr);
            // p = rho^2 a_rho; cp = cv + T (dp/dT)^2 / (rho^2 dp/drho)
            const double dpdT = rho * rho * aTR;
            const double dpdrho = 2 * rho * aR(T, rho) + rho * rho * aRR;
            EXPECT_NEAR(rho * rho * aR(T, rho), p,
                        1e-8 * p); // (a liquid's p is a small difference)
            const double cp = -T * aTT + T * dpdT * dpdT / (rho * rho * dpdrho);
            EXPECT_NEAR(slope, cp / f.eos.M, 1e-8 * slope);
        }
    }
}

} // namespace
} // namespace kv::refprops::test
