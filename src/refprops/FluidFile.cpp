#include "refprops/FluidFile.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "refprops/JsonFields.h"

namespace kv::refprops {

namespace {

using namespace jsonfields;

constexpr std::size_t kMaxFluidFileSize = 16u << 20;
constexpr std::size_t kMaxTerms = 200;

std::vector<std::vector<double>> columns(const Json& term, std::initializer_list<const char*> keys,
                                         const std::string& where) {
    return jsonfields::columns(term, keys, where, kMaxTerms);
}

constexpr std::size_t kMaxIntervals = 2000;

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
    const Json j = parseDocument(content, "kryonvel-fluid");
    auto fluid = std::make_unique<Fluid>();
    fluid->name = nameOf(j);
    fluid->aliases = aliasesOf(j);
    fluid->citation = citationOf(j);

    HelmholtzEos& eos = fluid->eos;
    eos.M = positive(j, "molarMass", "file");
    eos.R = positive(j, "gasConstant", "file");
    const Json& reducing = member(j, "reducing", "file");
    eos.Tr = positive(reducing, "T", "reducing");
    eos.rhor = positive(reducing, "rhomolar", "reducing");
    // The critical temperature the file states; where it is missing it is the reducing one.
    eos.Tc =
        j.contains("critical") ? positive(member(j, "critical", "file"), "T", "critical") : eos.Tr;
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
        PureSaturation& s = fluid->saturation.emplace<PureSaturation>();
        s.Tc = positive(sa, "Tcrit", "superancillary");
        s.p = readExpansions(sa, "p");
        s.rhoL = readExpansions(sa, "rhoL");
        s.rhoV = readExpansions(sa, "rhoV");
    } else {
        const Json& pp = j["pseudoPure"];
        PseudoPureSaturation& s = fluid->saturation.emplace<PseudoPureSaturation>();
        s.pL = readAncillary(pp, "pL");
        s.pV = readAncillary(pp, "pV");
        s.rhoL = readAncillary(pp, "rhoL");
        s.rhoV = readAncillary(pp, "rhoV");
        if (s.pL.form != SaturationAncillary::Form::Exponential ||
            s.pV.form != SaturationAncillary::Form::Exponential)
            fail("pseudoPure", "pressure equations must have the exponential form");
    }
    try {
        fluid->prepare();
    } catch (const std::exception& ex) {
        fail("equation of state", ex.what());
    }
    return fluid;
}

std::string readFluidFileText(const std::string& path) {
    // Only a regular file is read: a FIFO would block at the open (hence O_NONBLOCK, checked on
    // the opened descriptor) and a device such as /dev/zero never ends.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(path + ": cannot be opened");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw std::runtime_error(path + ": not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFluidFileSize)
        throw std::runtime_error(path + ": too large");
    std::string content;
    char buf[65536];
    while (true) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(path + ": cannot be read");
        }
        if (got == 0)
            break;
        content.append(buf, static_cast<std::size_t>(got));
        if (content.size() > kMaxFluidFileSize)
            throw std::runtime_error(path + ": too large");
    }
    return content;
}

std::unique_ptr<Fluid> loadFluidFile(const std::string& path) {
    const std::string content = readFluidFileText(path);
    try {
        return parseFluidFile(content);
    } catch (const std::exception& ex) {
        throw std::runtime_error(path + ": " + ex.what());
    }
}

} // namespace kv::refprops
