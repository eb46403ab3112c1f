#include "refprops/MixtureFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "refprops/BlendSaturation.h"
#include "refprops/JsonFields.h"

namespace kv::refprops {

namespace {

using namespace jsonfields;

constexpr std::size_t kMaxDepartureTerms = 50;
constexpr double kMolarGasConstant = 8.31446261815324; // J/(mol K), CODATA 2018

// Wilson's acentric factor from the component's saturation pressure at 0.7 Tc.
double acentricFactor(const PureSaturation& s) {
    const double Tc = s.Tc, pc = s.p(Tc);
    const double T = std::max(0.7 * Tc, s.p.xmin());
    return -std::log10(s.p(T) / pc) - 1.0;
}

MixtureComponent component(const Fluid& f, const PureSaturation& s) {
    MixtureComponent c;
    c.name = f.name;
    c.eos = f.eos;
    c.Tcrit = s.Tc;
    c.pcrit = s.p(s.Tc);
    c.omega = acentricFactor(s);
    c.rhoL = s.rhoL;
    return c;
}

void readPair(const Json& p, const std::vector<std::string>& names, MixtureModel& model) {
    const std::string where = "pairs";
    const std::string n1 = text(p, "fluid1", where), n2 = text(p, "fluid2", where);
    const auto find = [&](const std::string& n) {
        auto it = std::find(names.begin(), names.end(), n);
        if (it == names.end())
            fail(where, "\"" + n + "\" is not a component");
        return static_cast<std::size_t>(it - names.begin());
    };
    const std::size_t a = find(n1), b = find(n2);
    if (a == b)
        fail(where, "a pair of a component with itself");
    MixturePair pair;
    pair.i = std::min(a, b);
    pair.j = std::max(a, b);
    const std::string w = where + " " + n1 + "/" + n2;
    const Json& red = member(p, "reducing", w);
    if (red.is_object() && red.contains("xi")) {
        // Lemmon and Jacobsen: Tr = sum x_i T_i + sum x_i x_j xi_ij, vr likewise with zeta_ij;
        // the same as the general form with beta = 1 and these gamma.
        const double xi = number(red, "xi", w), zeta = number(red, "zeta", w);
        const HelmholtzEos &ea = model.components[a].eos, &eb = model.components[b].eos;
        const double va = 1.0 / ea.rhor, vb = 1.0 / eb.rhor;
        const double s = std::cbrt(va) + std::cbrt(vb);
        pair.gammaT = (ea.Tr + eb.Tr + xi) / (2.0 * std::sqrt(ea.Tr * eb.Tr));
        pair.gammaV = (va + vb + zeta) / (0.25 * s * s * s);
        if (!(pair.gammaT > 0) || !(pair.gammaV > 0))
            fail(w, "xi or zeta out of range");
    } else {
        pair.betaT = positive(red, "betaT", w);
        pair.gammaT = positive(red, "gammaT", w);
        pair.betaV = positive(red, "betaV", w);
        pair.gammaV = positive(red, "gammaV", w);
        if (a > b) {
            // the published order is the other way round: beta turns into its reciprocal
            pair.betaT = 1.0 / pair.betaT;
            pair.betaV = 1.0 / pair.betaV;
        }
    }
    pair.F = number(p, "F", w);
    const Json& dep = member(p, "departure", w);
    if (!dep.is_array() || dep.size() > 5)
        fail(w, "\"departure\" is not a list of term blocks");
    for (const Json& block : dep) {
        if (text(block, "type", w) != "power")
            fail(w, "departure terms must be of the power type");
        auto c = columns(block, {"n", "d", "t", "l"}, w, kMaxDepartureTerms);
        for (std::size_t k = 0; k < c[0].size(); ++k) {
            if (c[3][k] < 0 || c[3][k] > 20 || c[1][k] < 0 || c[1][k] > 30 || c[2][k] < -5 ||
                c[2][k] > 50)
                fail(w, "departure exponent out of range");
            pair.departure.power.push_back({c[0][k], c[1][k], c[2][k], c[3][k]});
        }
    }
    if (pair.departure.power.size() > kMaxDepartureTerms)
        fail(w, "too many departure terms");
    model.pairs.push_back(std::move(pair));
}

} // namespace

MixtureDefinition parseMixtureDefinition(std::string_view content, const ComponentLookup& lookup) {
    const Json j = parseDocument(content, "kryonvel-mixture");
    MixtureDefinition def;
    def.name = nameOf(j);
    def.aliases = aliasesOf(j);
    def.citation = citationOf(j);
    def.Tmin = positive(j, "Tmin", "file");

    const Json& comps = member(j, "components", "file");
    if (!comps.is_array() || comps.size() < 2 || comps.size() > kMaxComponents)
        fail("components", "a blend needs a list of 2 to 6 components");
    std::vector<std::string> names;
    std::vector<double> w;
    std::string componentCitations;
    def.Tmax = 1e300;
    def.pMax = 1e300;
    for (const Json& c : comps) {
        const std::string name = text(c, "fluid", "components");
        if (std::find(names.begin(), names.end(), name) != names.end())
            fail("components", "\"" + name + "\" appears twice");
        const Fluid* f = lookup(name);
        if (!f)
            fail("components", "\"" + name + "\" is not loaded");
        const PureSaturation* pure = f->pure();
        if (!pure || pure->p.empty())
            fail("components", "\"" + name + "\" is not a pure fluid");
        const double mass = positive(c, "massFraction", "components");
        if (mass > 1)
            fail("components", "mass fraction above 1");
        names.push_back(f->name);
        w.push_back(mass);
        def.massFractions.emplace_back(f->name, mass);
        def.model.components.push_back(component(*f, *pure));
        def.Tmax = std::min(def.Tmax, f->Tmax);
        def.pMax = std::min(def.pMax, f->pMax);
        componentCitations += "\n" + f->name + ": " + f->citation;
    }
    double sumW = 0;
    for (double v : w)
        sumW += v;
    if (std::abs(sumW - 1.0) > 1e-9)
        fail("components", "mass fractions do not add up to 1");
    double sumN = 0;
    for (std::size_t i = 0; i < w.size(); ++i)
        sumN += w[i] / def.model.components[i].eos.M;
    for (std::size_t i = 0; i < w.size(); ++i)
        def.z[i] = w[i] / def.model.components[i].eos.M / sumN;
    // The components' equations come with slightly different gas constants (8.314472 ...
    // 8.3144598); the mixture model takes one for all of them, the CODATA value, as the
    // reference implementation of these parameters does.
    def.model.R = kMolarGasConstant;
    if (!(def.Tmin < def.Tmax))
        fail("file", "\"Tmin\" above the components' range");

    const Json& pairs = member(j, "pairs", "file");
    const std::size_t n = names.size();
    if (!pairs.is_array() || pairs.size() != n * (n - 1) / 2)
        fail("pairs", "every pair of components needs its parameters, once");
    for (const Json& p : pairs)
        readPair(p, names, def.model);
    try {
        def.model.finish();
    } catch (const std::exception& ex) {
        fail("pairs", ex.what());
    }
    def.citation += "\nComponents:" + componentCitations;
    return def;
}

bool isMixtureFile(std::string_view content) {
    try {
        parseDocument(content, "kryonvel-mixture");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The blend without its saturation lines: what the calls need besides them. (The merged equation
// of state is formed here, so that a blend whose terms it cannot hold is rejected with its file.)
Fluid blendFields(const MixtureDefinition& def) {
    Fluid f;
    f.name = def.name;
    f.aliases = def.aliases;
    f.citation = def.citation;
    f.eos = def.model.fixedComposition(def.z);
    f.Ttriple = def.Tmin;
    f.Tmax = def.Tmax;
    f.pMax = def.pMax;
    return f;
}

std::unique_ptr<Fluid> withSaturationLines(Fluid fields, const MixtureDefinition& def) {
    auto fluid = std::make_unique<Fluid>(std::move(fields));
    fluid->saturation = MixtureSaturation{
        std::make_shared<const BlendSaturation>(def.name, def.model, def.z, def.Tmin)};
    fluid->prepare();
    return fluid;
}

} // namespace

std::unique_ptr<Fluid> parseMixtureFile(std::string_view text, const ComponentLookup& lookup) {
    return prepareMixture(parseMixtureDefinition(text, lookup));
}

std::unique_ptr<Fluid> prepareMixture(const MixtureDefinition& def) {
    return withSaturationLines(blendFields(def), def);
}

} // namespace kv::refprops
