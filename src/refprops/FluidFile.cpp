#include "refprops/FluidFile.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace kv::refprops {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxFileSize = 16u << 20;
constexpr std::size_t kMaxTerms = 200;
constexpr std::size_t kMaxIntervals = 2000;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

const Json& member(const Json& obj, const char* key, const std::string& where) {
    if (!obj.is_object())
        fail(where, "not an object");
    auto it = obj.find(key);
    if (it == obj.end())
        fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

double number(const Json& obj, const char* key, const std::string& where) {
    const Json& v = member(obj, key, where);
    if (!v.is_number())
        fail(where, std::string("\"") + key + "\" is not a number");
    const double x = v.get<double>();
    if (!std::isfinite(x))
        fail(where, std::string("\"") + key + "\" is not finite");
    return x;
}

double positive(const Json& obj, const char* key, const std::string& where) {
    const double x = number(obj, key, where);
    if (!(x > 0))
        fail(where, std::string("\"") + key + "\" must be positive");
    return x;
}

std::vector<double> numbers(const Json& obj, const char* key, const std::string& where,
                            std::size_t maxCount) {
    const Json& v = member(obj, key, where);
    if (!v.is_array())
        fail(where, std::string("\"") + key + "\" is not a list");
    if (v.size() > maxCount)
        fail(where, std::string("\"") + key + "\" has too many entries");
    std::vector<double> out;
    out.reserve(v.size());
    for (const Json& e : v) {
        if (!e.is_number())
            fail(where, std::string("\"") + key + "\" holds a value that is not a number");
        const double x = e.get<double>();
        if (!std::isfinite(x))
            fail(where, std::string("\"") + key + "\" holds a value that is not finite");
        out.push_back(x);
    }
    return out;
}

std::string text(const Json& obj, const char* key, const std::string& where) {
    const Json& v = member(obj, key, where);
    if (!v.is_string())
        fail(where, std::string("\"") + key + "\" is not a text");
    return v.get<std::string>();
}

// Reads the named coefficient lists of one term block; all must have the same length.
std::vector<std::vector<double>> columns(const Json& term, std::initializer_list<const char*> keys,
                                         const std::string& where) {
    std::vector<std::vector<double>> out;
    for (const char* k : keys) {
        out.push_back(numbers(term, k, where, kMaxTerms));
        if (out.back().size() != out.front().size())
            fail(where, std::string("\"") + k + "\" differs in length");
    }
    if (out.front().empty())
        fail(where, "term block without coefficients");
    return out;
}

void readIdeal(const Json& list, HelmholtzEos& eos) {
    if (!list.is_array() || list.empty() || list.size() > 20)
        fail("alpha0", "not a list of terms");
    IdealPart& p = eos.ideal;
    bool lead = false;
    for (const Json& term : list) {
        const std::string type = text(term, "type", "alpha0");
        const std::string where = "alpha0 " + type;
        if (type == "lead" || type == "offset") {
            p.leadA1 += number(term, "a1", where);
            p.leadA2 += number(term, "a2", where);
            lead = lead || type == "lead";
        } else if (type == "logTau") {
            p.logTau += number(term, "a", where);
        } else if (type == "power") {
            auto c = columns(term, {"n", "t"}, where);
            p.powN.insert(p.powN.end(), c[0].begin(), c[0].end());
            p.powT.insert(p.powT.end(), c[1].begin(), c[1].end());
        } else if (type == "planckEinstein") {
            auto c = columns(term, {"n", "t"}, where);
            for (double t : c[1])
                if (!(t > 0))
                    fail(where, "exponents must be positive");
            p.peN.insert(p.peN.end(), c[0].begin(), c[0].end());
            p.peT.insert(p.peT.end(), c[1].begin(), c[1].end());
        } else if (type == "cp0") {
            auto c = columns(term, {"c", "t"}, where);
            const double T0 = positive(term, "T0", where);
            p.cpC.insert(p.cpC.end(), c[0].begin(), c[0].end());
            p.cpT.insert(p.cpT.end(), c[1].begin(), c[1].end());
            p.cpT0.insert(p.cpT0.end(), c[0].size(), T0);
        } else {
            fail("alpha0", "unknown term type \"" + type + "\"");
        }
    }
    if (!lead)
        fail("alpha0", "no lead term");
}

void readResidual(const Json& list, HelmholtzEos& eos) {
    if (!list.is_array() || list.empty() || list.size() > 20)
        fail("alphar", "not a list of terms");
    for (const Json& term : list) {
        const std::string type = text(term, "type", "alphar");
        const std::string where = "alphar " + type;
        if (type == "power") {
            auto c = columns(term, {"n", "d", "t", "l"}, where);
            for (std::size_t i = 0; i < c[0].size(); ++i) {
                if (c[3][i] < 0 || c[3][i] > 20)
                    fail(where, "exponent l outside 0..20");
                eos.power.push_back({c[0][i], c[1][i], c[2][i], c[3][i]});
            }
        } else if (type == "gaussian") {
            auto c = columns(term, {"n", "d", "t", "eta", "epsilon", "beta", "gamma"}, where);
            for (std::size_t i = 0; i < c[0].size(); ++i)
                eos.gaussian.push_back(
                    {c[0][i], c[1][i], c[2][i], c[3][i], c[4][i], c[5][i], c[6][i]});
        } else if (type == "gaoB") {
            auto c = columns(term, {"n", "d", "t", "eta", "epsilon", "beta", "gamma", "b"}, where);
            for (std::size_t i = 0; i < c[0].size(); ++i)
                eos.gaoB.push_back(
                    {c[0][i], c[1][i], c[2][i], c[3][i], c[4][i], c[5][i], c[6][i], c[7][i]});
        } else if (type == "lemmon2005") {
            auto c = columns(term, {"n", "d", "t", "l", "m"}, where);
            for (std::size_t i = 0; i < c[0].size(); ++i) {
                if (c[3][i] < 0 || c[4][i] < 0)
                    fail(where, "negative exponent");
                eos.lemmon2005.push_back({c[0][i], c[1][i], c[2][i], c[3][i], c[4][i]});
            }
        } else if (type == "nonAnalytic") {
            auto c = columns(term, {"n", "a", "b", "beta", "A", "B", "C", "D"}, where);
            for (std::size_t i = 0; i < c[0].size(); ++i) {
                if (!(c[3][i] > 0))
                    fail(where, "beta must be positive");
                eos.nonAnalytic.push_back(
                    {c[0][i], c[1][i], c[2][i], c[3][i], c[4][i], c[5][i], c[6][i], c[7][i]});
            }
        } else {
            fail("alphar", "unknown term type \"" + type + "\"");
        }
    }
    const std::size_t total = eos.power.size() + eos.gaussian.size() + eos.gaoB.size() +
                              eos.lemmon2005.size() + eos.nonAnalytic.size();
    if (total > kMaxTerms)
        fail("alphar", "too many terms");
}

PiecewiseChebyshev readExpansions(const Json& obj, const char* key) {
    const std::string where = std::string("superancillary ") + key;
    const Json& list = member(obj, key, "superancillary");
    if (!list.is_array() || list.empty() || list.size() > kMaxIntervals)
        fail(where, "not a list of intervals");
    std::vector<PiecewiseChebyshev::Interval> intervals;
    for (const Json& e : list) {
        PiecewiseChebyshev::Interval iv;
        iv.xmin = number(e, "xmin", where);
        iv.xmax = number(e, "xmax", where);
        iv.coef = numbers(e, "coef", where, 64);
        intervals.push_back(std::move(iv));
    }
    try {
        return PiecewiseChebyshev(std::move(intervals));
    } catch (const std::exception& ex) {
        fail(where, ex.what());
    }
}

SaturationAncillary readAncillary(const Json& obj, const char* key) {
    const std::string where = std::string("pseudoPure ") + key;
    const Json& a = member(obj, key, "pseudoPure");
    SaturationAncillary anc;
    const std::string form = text(a, "form", where);
    if (form == "exponential")
        anc.form = SaturationAncillary::Form::Exponential;
    else if (form == "linear")
        anc.form = SaturationAncillary::Form::Linear;
    else
        fail(where, "unknown form \"" + form + "\"");
    const Json& tau = member(a, "usingTauR", where);
    if (!tau.is_boolean())
        fail(where, "\"usingTauR\" is not true or false");
    anc.usingTauR = tau.get<bool>();
    anc.Tr = positive(a, "Tr", where);
    anc.reducing = positive(a, "reducingValue", where);
    anc.Tmin = positive(a, "Tmin", where);
    anc.Tmax = positive(a, "Tmax", where);
    auto c = columns(a, {"n", "t"}, where);
    for (double t : c[1])
        if (!(t >= 0) || t > 100)
            fail(where, "exponents must lie in 0..100");
    anc.n = c[0];
    anc.t = c[1];
    return anc;
}

} // namespace

std::unique_ptr<Fluid> parseFluidFile(std::string_view content) {
    if (content.size() > kMaxFileSize)
        fail("file", "too large");
    Json j = Json::parse(content.begin(), content.end(), nullptr, false);
    if (j.is_discarded())
        fail("file", "not valid JSON");
    if (!j.is_object())
        fail("file", "not a JSON object");
    if (text(j, "format", "file") != "kryonvel-fluid")
        fail("file", "not a fluid file");
    const Json& version = member(j, "version", "file");
    if (!version.is_number_integer() || version.get<long long>() != 1)
        fail("file", "unsupported version");

    auto fluid = std::make_unique<Fluid>();
    fluid->name = text(j, "name", "file");
    if (fluid->name.empty() || fluid->name.size() > 64)
        fail("file", "name empty or too long");
    const Json& aliases = member(j, "aliases", "file");
    if (!aliases.is_array() || aliases.size() > 20)
        fail("file", "\"aliases\" is not a list");
    for (const Json& a : aliases) {
        if (!a.is_string() || a.get<std::string>().empty() || a.get<std::string>().size() > 64)
            fail("file", "alias is not a text");
        fluid->aliases.push_back(a.get<std::string>());
    }
    const Json& citation = member(j, "citation", "file");
    if (!citation.is_array())
        fail("file", "\"citation\" is not a list");
    for (const Json& c : citation) {
        if (!c.is_string())
            fail("file", "citation is not a text");
        if (!fluid->citation.empty())
            fluid->citation += "\n";
        fluid->citation += c.get<std::string>();
    }

    HelmholtzEos& eos = fluid->eos;
    eos.M = positive(j, "molarMass", "file");
    eos.R = positive(j, "gasConstant", "file");
    const Json& reducing = member(j, "reducing", "file");
    eos.Tr = positive(reducing, "T", "reducing");
    eos.rhor = positive(reducing, "rhomolar", "reducing");
    fluid->Ttriple = positive(j, "Ttriple", "file");
    fluid->Tmax = positive(j, "Tmax", "file");
    fluid->pMax = positive(j, "pmax", "file");
    readIdeal(member(j, "alpha0", "file"), eos);
    readResidual(member(j, "alphar", "file"), eos);

    const bool pure = j.contains("superancillary"), blend = j.contains("pseudoPure");
    if (pure == blend)
        fail("file", "needs exactly one of \"superancillary\" and \"pseudoPure\"");
    if (pure) {
        const Json& sa = j["superancillary"];
        fluid->TcTrue = positive(sa, "Tcrit", "superancillary");
        fluid->saP = readExpansions(sa, "p");
        fluid->saRhoL = readExpansions(sa, "rhoL");
        fluid->saRhoV = readExpansions(sa, "rhoV");
    } else {
        const Json& pp = j["pseudoPure"];
        fluid->pseudoPure = true;
        fluid->ancPL = readAncillary(pp, "pL");
        fluid->ancPV = readAncillary(pp, "pV");
        fluid->ancRhoL = readAncillary(pp, "rhoL");
        fluid->ancRhoV = readAncillary(pp, "rhoV");
        if (fluid->ancPL.form != SaturationAncillary::Form::Exponential ||
            fluid->ancPV.form != SaturationAncillary::Form::Exponential)
            fail("pseudoPure", "pressure equations must have the exponential form");
    }
    try {
        fluid->prepare();
    } catch (const std::exception& ex) {
        fail("equation of state", ex.what());
    }
    return fluid;
}

std::unique_ptr<Fluid> loadFluidFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be opened");
    std::string content;
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        content.append(buf, static_cast<std::size_t>(in.gcount()));
        if (content.size() > kMaxFileSize)
            throw std::runtime_error(path + ": too large");
    }
    try {
        return parseFluidFile(content);
    } catch (const std::exception& ex) {
        throw std::runtime_error(path + ": " + ex.what());
    }
}

} // namespace kv::refprops
