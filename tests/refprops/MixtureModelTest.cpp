// The multi-fluid mixture model: its analytic derivatives in (T, V, n) against finite
// differences and thermodynamic identities, the blend's single equation of state against the
// model, and the reducing functions against their published forms.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "refprops/MixtureSupport.h"

namespace kv::refprops::test {
namespace {

struct State {
    double T, rho;
};

// liquid, vapour and near-critical states of compositions away from the blend's own
const State kStates[] = {{250.0, 14000.0}, {300.0, 500.0}, {350.0, 5500.0}};

Composition offNominal(const MixtureDefinition& def) {
    Composition n{};
    for (std::size_t i = 0; i < def.model.size(); ++i)
        n[i] = 1.3 * def.z[i] * (1.0 + 0.15 * static_cast<double>(i));
    return n;
}

TEST(MixtureModel, PhaseDerivativesMatchFiniteDifferences) {
    // R448A has five components and ten pairs; R455A carries carbon dioxide's non-analytic terms
    for (const char* name : {"R448A", "R455A"}) {
        const MixtureDefinition def = blendDefinition(name);
        const MixtureModel& m = def.model;
        const std::size_t N = m.size();
        for (const State& st : kStates) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(st.T) + " K");
            const Composition n = offNominal(def);
            double ntot = 0;
            for (std::size_t i = 0; i < N; ++i)
                ntot += n[i];
            const double V = ntot / st.rho;
            PhaseState s, a, b;
            ASSERT_TRUE(m.phase(st.T, V, n, s));
            auto check = [&](const char* what, double analytic, double plus, double minus, double h,
                             double scale) {
                const double fd = (plus - minus) / (2 * h);
                EXPECT_NEAR(analytic, fd, 1e-6 * scale) << what;
            };
            const double hT = 1e-5 * st.T, hV = 1e-6 * V;
            ASSERT_TRUE(m.phase(st.T + hT, V, n, a) && m.phase(st.T - hT, V, n, b));
            check("dp/dT", s.dpdT, a.p, b.p, hT, std::abs(s.dpdT) + s.p / st.T);
            for (std::size_t i = 0; i < N; ++i)
                check("dlnf/dT", s.dlnfdT[i], a.lnf[i], b.lnf[i], hT, 1.0 / st.T);
            ASSERT_TRUE(m.phase(st.T, V + hV, n, a) && m.phase(st.T, V - hV, n, b));
            check("dp/dV", s.dpdV, a.p, b.p, hV, std::abs(s.dpdV));
            for (std::size_t i = 0; i < N; ++i)
                check("dlnf/dV", s.dlnfdV[i], a.lnf[i], b.lnf[i], hV, 1.0 / V);
            for (std::size_t j = 0; j < N; ++j) {
                Composition up = n, down = n;
                const double hn = 1e-6 * n[j];
                up[j] += hn;
                down[j] -= hn;
                ASSERT_TRUE(m.phase(st.T, V, up, a) && m.phase(st.T, V, down, b));
                check("dp/dn", s.dpdn[j], a.p, b.p, hn, std::abs(s.dpdn[j]) + s.p / ntot);
                for (std::size_t i = 0; i < N; ++i)
                    check("dlnf/dn", s.dlnfdn[i][j], a.lnf[i], b.lnf[i], hn, 1.0 / n[j]);
            }
        }
    }
}

TEST(MixtureModel, FugacitiesAndPressureAreHomogeneous) {
    // ln f_i and p are of degree zero in (n, V): sum_j n_j d/dn_j + V d/dV vanishes
    const MixtureDefinition def = blendDefinition("R449A");
    const std::size_t N = def.model.size();
    for (const State& st : kStates) {
        const Composition n = offNominal(def);
        double ntot = 0;
        for (std::size_t i = 0; i < N; ++i)
            ntot += n[i];
        PhaseState s;
        ASSERT_TRUE(def.model.phase(st.T, ntot / st.rho, n, s));
        double sumP = s.V * s.dpdV, scaleP = std::abs(s.V * s.dpdV);
        for (std::size_t j = 0; j < N; ++j) {
            sumP += n[j] * s.dpdn[j];
            scaleP += std::abs(n[j] * s.dpdn[j]);
        }
        EXPECT_LE(std::abs(sumP), 1e-12 * scaleP);
        for (std::size_t i = 0; i < N; ++i) {
            double sum = s.V * s.dlnfdV[i], scale = std::abs(sum);
            for (std::size_t j = 0; j < N; ++j) {
                sum += n[j] * s.dlnfdn[i][j];
                scale += std::abs(n[j] * s.dlnfdn[i][j]);
            }
            EXPECT_LE(std::abs(sum), 1e-12 * scale) << "component " << i;
        }
    }
}

TEST(MixtureModel, BlendEquationIsTheModelAtItsComposition) {
    // The single term list the single-phase calls evaluate is the model, not an approximation.
    for (const char* name : {"R404A.mix", "R407C.mix", "R410A.mix", "R507A.mix", "R448A", "R449A",
                             "R452A", "R454C", "R455A", "R513A"}) {
        SCOPED_TRACE(name);
        const MixtureDefinition def = blendDefinition(name);
        HelmholtzEos eos = def.model.fixedComposition(def.z);
        for (const State& st : kStates) {
            PhaseState s;
            ASSERT_TRUE(def.model.phase(st.T, 1.0 / st.rho, def.z, s));
            const double tau = eos.Tr / st.T, delta = st.rho / eos.rhor;
            const ResidualDerivs r = eos.residual(tau, delta);
            EXPECT_NEAR(eos.pressure(st.T, st.rho, r), s.p, 1e-12 * std::abs(s.p) + 1e-6);
            const double h = def.model.R * st.T *
                             (def.model.idealEnthalpyRT(st.T, def.z) +
                              def.model.residualEnthalpyRT(st.T, st.rho, def.z));
            EXPECT_NEAR(eos.enthalpy(st.T, tau, r), h, 1e-12 * std::abs(h));
        }
    }
}

TEST(MixtureModel, ReducingFunctionsOfLemmonAndJacobsen) {
    // Their form for R32/R125: Tr = x1 T1 + x2 T2 + x1 x2 xi, vr = x1 v1 + x2 v2 + x1 x2 zeta
    const MixtureDefinition def = blendDefinition("R410A.mix");
    const HelmholtzEos &a = def.model.components[0].eos, &b = def.model.components[1].eos;
    for (double x1 : {0.1, def.z[0], 0.9}) {
        Composition x{};
        x[0] = x1;
        x[1] = 1 - x1;
        const MixtureModel::Reducing r = def.model.reducing(x);
        EXPECT_NEAR(r.T, x1 * a.Tr + (1 - x1) * b.Tr + x1 * (1 - x1) * 28.95, 1e-12 * r.T);
        EXPECT_NEAR(r.v, x1 / a.rhor + (1 - x1) / b.rhor + x1 * (1 - x1) * -6.008e-06, 1e-14 * r.v);
    }
}

TEST(MixtureModel, PublishedOrderOfAPairDoesNotMatter) {
    // A pair given the other way round has its betas inverted: the same model.
    nlohmann::json j = nlohmann::json::parse(blendFileText("R449A"));
    for (auto& p : j["pairs"]) {
        std::swap(p["fluid1"], p["fluid2"]);
        auto& red = p["reducing"];
        if (!red.contains("betaT"))
            continue; // the symmetric form of Lemmon and Jacobsen
        red["betaT"] = 1.0 / red["betaT"].get<double>();
        red["betaV"] = 1.0 / red["betaV"].get<double>();
    }
    const MixtureDefinition turned = parseMixtureDefinition(j.dump(), pureFluids(programLibrary()));
    const MixtureDefinition def = blendDefinition("R449A");
    for (const State& st : kStates) {
        const Composition n = offNominal(def);
        PhaseState s1, s2;
        ASSERT_TRUE(def.model.phase(st.T, 1e-4, n, s1));
        ASSERT_TRUE(turned.model.phase(st.T, 1e-4, n, s2));
        EXPECT_NEAR(s1.p, s2.p, 1e-13 * std::abs(s1.p) + 1e-6);
        for (std::size_t i = 0; i < def.model.size(); ++i)
            EXPECT_NEAR(s1.lnf[i], s2.lnf[i], 1e-13 * std::abs(s1.lnf[i]));
    }
}

} // namespace
} // namespace kv::refprops::test
