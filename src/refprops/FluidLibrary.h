#pragma once
// The property library: the fluids of one Reflibs folder, found by name without regard to case
// and by their aliases (R507 = R507A, R717 = NH3 = ammonia, R744 = CO2, R290 = propane).
// Loading is not thread-safe; once loaded, any number of threads may call it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "refprops/Fluid.h"
#include "refprops/PropertyLibrary.h"
#include "refprops/RefpropsError.h"

namespace kv::refprops {

class FluidLibrary : public PropertyLibrary {
public:
    FluidLibrary() = default;
    explicit FluidLibrary(const std::string& folder) { ILK_Set_Fluids(folder); }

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

    // Adds one fluid (replacing one of the same name).
    void add(std::unique_ptr<Fluid> fluid);
    // The fluid of that name or alias, or nullptr.
    const Fluid* find(std::string_view name) const;
    // The fluid of that name or alias; throws RefpropsError(UnknownFluid).
    const Fluid& get(std::string_view name) const;
    // Names of the loaded fluids, sorted.
    std::vector<std::string> names() const;
    // Why files of the last folder were not loaded ("file: reason").
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }

private:
    void rebuildIndex();

    std::vector<std::unique_ptr<Fluid>> fluids_;
    std::vector<std::pair<std::string, const Fluid*>> exact_; // name as spelt -> fluid, sorted
    std::vector<std::pair<std::string, const Fluid*>> index_; // upper-case name -> fluid, sorted
    std::vector<std::string> loadErrors_;
};

} // namespace kv::refprops
