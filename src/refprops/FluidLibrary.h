#pragma once
// The property library: the fluids of one Reflibs folder, found by name without regard to case
// and by their aliases (R507 = R507A, R717 = NH3 = ammonia, R744 = CO2, R290 = propane).
// Loading reads only the names at the head of each file; a fluid is read whole and prepared at
// the first call that names it (once, whichever thread asks first), so that a call that needs
// one refrigerant pays for that one. Loading and readAll are not thread-safe; once loaded, any
// number of threads may call it. It hands out prepared fluids only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "refprops/Fluid.h"
#include "refprops/FluidEntry.h"
#include "refprops/PropertyLibrary.h"
#include "refprops/RefpropsError.h"

namespace kv::refprops {

class FluidLibrary : public PropertyLibrary {
public:
    FluidLibrary() = default;
    explicit FluidLibrary(const std::string& folder) { ILK_Set_Fluids(folder); }
    // (the fluids still to be prepared refer to their library)
    FluidLibrary(const FluidLibrary&) = delete;
    FluidLibrary& operator=(const FluidLibrary&) = delete;

    int ILK_Set_Fluids(const std::string& folder) override;
    double TC(const std::string& fluid) const override;
    double T_D(const std::string& fluid, double p) const override { return get(fluid).tDew(p); }
    double T_B(const std::string& fluid, double p) const override { return get(fluid).tBubble(p); }
    double P_D(const std::string& fluid, double T) const override { return get(fluid).pDew(T); }
    double H_L(const std::string& fluid, double T) const override {
        return get(fluid).hSatLiquid(T);
    }
    double V_TP(const std::string& fluid, double T, double p) const override {
        return get(fluid).vTP(T, p);
    }
    double H_TV(const std::string& fluid, double T, double v) const override {
        return get(fluid).hTV(T, v);
    }
    double H_TP(const std::string& fluid, double T, double p) const override {
        return get(fluid).hTP(T, p);
    }
    double T_PH(const std::string& fluid, double p, double h) const override {
        return get(fluid).tVapourPH(p, h);
    }
    double T_PH(const std::string& fluid, double p, double h, VapourStart& start) const override {
        return get(fluid).tVapourPH(p, h, &start);
    }

    // Adds one prepared fluid (replacing one of the same name).
    void add(std::unique_ptr<Fluid> fluid);
    // The fluid of that name or alias, or nullptr when there is none; a blend that cannot be
    // prepared throws RefpropsError(NoConvergence), as its calls do.
    const Fluid* find(std::string_view name) const;
    // The fluid of that name or alias; throws RefpropsError(UnknownFluid), or NoConvergence for
    // a blend that cannot be prepared.
    const Fluid& get(std::string_view name) const;
    // Names of the loaded fluids, sorted.
    std::vector<std::string> names() const;
    // The aliases of the fluid of that name or alias (none when unknown), without preparing it.
    std::vector<std::string> aliases(std::string_view name) const;
    // The name of the fluid of that name or alias as its file spells it (empty when unknown),
    // without preparing it.
    std::string nameOf(std::string_view name) const;
    // The components of a blend of the mixture model with their mass fractions, as its file
    // defines them (empty for other fluids and unknown names), without preparing it.
    std::vector<std::pair<std::string, double>> massFractions(std::string_view name) const;
    // Why files of the last folder were not loaded ("file: reason").
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }
    // Reads every file of the folder now: prepares the fluids and checks the blend files (their
    // saturation lines still wait for their first call); a file that fails is dropped, with its
    // reason in loadErrors(). Returns how many fluids are left. For a listing, and for a program
    // that would rather pay at its start than at its first calculation.
    int readAll();

private:
    // A fluid file of the folder, kept until its fluid is prepared.
    struct Source {
        std::string path;
        std::shared_ptr<const std::string> content;
        bool mixture = false;
        std::unique_ptr<FluidEntry> entry; // until it is added
        const FluidEntry* added = nullptr;
    };
    std::function<std::unique_ptr<Fluid>()> makeFluid(const Source& source,
                                                      const std::string& name) const;
    bool isBlend(const FluidEntry* e) const;
    std::vector<std::pair<std::string, double>> blendMassFractions(std::string_view content) const;
    // Why the source's fluid e is not usable (empty when it is); reads it whole.
    std::string check(const Source& source, const FluidEntry& e) const;
    void addEntry(std::unique_ptr<FluidEntry> added);
    const FluidEntry* entry(std::string_view name) const;
    void rebuildIndex();

    std::vector<std::unique_ptr<FluidEntry>> fluids_;
    std::vector<Source> sources_;
    // name as spelt -> fluid, sorted; upper-case names and aliases -> fluid, sorted
    std::vector<std::pair<std::string, const FluidEntry*>> exact_, index_;
    std::vector<std::string> loadErrors_;
};

} // namespace kv::refprops
