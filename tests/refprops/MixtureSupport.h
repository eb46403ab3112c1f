#pragma once
// Blend definitions for the tests of the mixture model: the program's blend files, at their own
// or at another composition, and binaries of two of a file's components.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "refprops/FluidFile.h"
#include "refprops/FluidLibrary.h"
#include "refprops/LibrarySupport.h"
#include "refprops/MixtureFile.h"
#include "refprops/RefData.h"

namespace kv::refprops::test {

inline ComponentLookup pureFluids(const FluidLibrary& l) {
    return [&l](std::string_view n) -> const Fluid* {
        const Fluid* f = l.find(n);
        return f && !f->isMixture() ? f : nullptr;
    };
}

inline std::string blendFileText(const std::string& name) {
    // Built step by step: GCC 12 warns falsely (array-bounds) on the chained operator+.
    std::string path = reflibsDir();
    path.append("/").append(name).append(".json");
    return readFluidFileText(path);
}

inline MixtureDefinition blendDefinition(const std::string& name) {
    return parseMixtureDefinition(blendFileText(name), pureFluids(programLibrary()));
}

// Mole fractions written as numbers separated by spaces.
inline Composition fractions(const std::string& text) {
    Composition z{};
    std::istringstream in(text);
    for (std::size_t i = 0; i < kMaxComponents && (in >> z[i]); ++i) {
    }
    return z;
}

// The binary of fluid1 and fluid2 (mole fraction x1 of fluid1) with the pair's parameters from a
// blend file.
inline MixtureDefinition binaryDefinition(const std::string& file, const std::string& fluid1,
                                          const std::string& fluid2, double x1) {
    nlohmann::json j = nlohmann::json::parse(blendFileText(file));
    j["components"] = nlohmann::json::array(
        {{{"fluid", fluid1}, {"massFraction", 0.5}}, {{"fluid", fluid2}, {"massFraction", 0.5}}});
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& p : j["pairs"]) {
        const std::string a = p["fluid1"], b = p["fluid2"];
        if ((a == fluid1 && b == fluid2) || (a == fluid2 && b == fluid1))
            pairs.push_back(p);
    }
    j["pairs"] = pairs;
    MixtureDefinition def = parseMixtureDefinition(j.dump(), pureFluids(programLibrary()));
    def.z = Composition{};
    def.z[0] = x1;
    def.z[1] = 1 - x1;
    return def;
}

} // namespace kv::refprops::test
