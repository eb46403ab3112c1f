#pragma once
// Reader of our blend files (JSON, format "kryonvel-mixture" version 1, written by
// tools/fluidconv): the components (fluid files of the same folder) with their mass fractions,
// the lowest temperature of the saturation calls, and for every pair of components the
// parameters of the reducing functions and the departure function. Every value is checked; a
// damaged or inconsistent file is rejected with a message that names what is wrong.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "refprops/Fluid.h"
#include "refprops/MixtureModel.h"

namespace kv::refprops {

struct MixtureDefinition {
    std::string name;
    std::vector<std::string> aliases;
    std::string citation;
    double Tmin = 0; // K
    double Tmax = 0; // the components' common range, K
    double pMax = 0; // Pa
    MixtureModel model;
    Composition z{}; // mole fractions
    // the components as the file names them, with their mass fractions
    std::vector<std::pair<std::string, double>> massFractions;
};

// Finds a loaded pure fluid by name (nullptr when there is none).
using ComponentLookup = std::function<const Fluid*(std::string_view)>;

// Parses a blend file; throws std::runtime_error on any problem (an unknown component too).
MixtureDefinition parseMixtureDefinition(std::string_view text, const ComponentLookup& lookup);

// Parses and prepares the blend (its saturation lines are traced and fitted here, 4 to 15 ms);
// throws std::runtime_error.
std::unique_ptr<Fluid> parseMixtureFile(std::string_view text, const ComponentLookup& lookup);

// Prepares the blend of a parsed definition (as parseMixtureFile); throws std::runtime_error.
std::unique_ptr<Fluid> prepareMixture(const MixtureDefinition& def);

// Whether the text is a blend file rather than a fluid file.
bool isMixtureFile(std::string_view text);

} // namespace kv::refprops
