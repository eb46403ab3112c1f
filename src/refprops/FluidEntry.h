#pragma once
// One refrigerant of the library: its names, and the fluid itself, prepared when its file was read
// or at its first use. The blends of the mixture model, whose saturation lines take milliseconds
// to trace and fit, wait for a call that needs them; the first caller prepares (others wait),
// and from then on the entry hands out the prepared fluid, so the library stays safe for any
// number of threads.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "refprops/Fluid.h"
#include "refprops/RefpropsError.h"

namespace kv::refprops {

class FluidEntry {
public:
    // A fluid prepared already.
    explicit FluidEntry(std::unique_ptr<Fluid> fluid);
    // A fluid that make prepares at its first use (make throws std::exception with the reason;
    // a RefpropsError keeps its code for the calls, any other gives NoConvergence).
    FluidEntry(std::string name, std::vector<std::string> aliases,
               std::function<std::unique_ptr<Fluid>()> make);
    FluidEntry(const FluidEntry&) = delete;
    FluidEntry& operator=(const FluidEntry&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::string>& aliases() const { return aliases_; }
    // A blend of the mixture model: its components with their mass fractions (empty for other
    // fluids); known without preparing the fluid.
    const std::vector<std::pair<std::string, double>>& massFractions() const {
        return massFractions_;
    }
    void setMassFractions(std::vector<std::pair<std::string, double>> w) {
        massFractions_ = std::move(w);
    }
    // Whether the fluid is prepared at its first use rather than when its file was read.
    bool deferred() const { return static_cast<bool>(make_); }

    // The prepared fluid; throws RefpropsError when it could not be prepared.
    const Fluid& fluid() const {
        if (const Fluid* f = ready_.load(std::memory_order_acquire))
            return *f;
        return prepareOnce();
    }

    // Why the fluid cannot be prepared (empty when it can); prepares it when no call has yet.
    std::string failure() const;

private:
    const Fluid& prepareOnce() const;

    std::string name_;
    std::vector<std::string> aliases_;
    std::function<std::unique_ptr<Fluid>()> make_;
    std::vector<std::pair<std::string, double>> massFractions_;
    mutable std::once_flag once_;
    mutable std::unique_ptr<Fluid> fluid_;
    mutable std::atomic<const Fluid*> ready_{nullptr}; // fluid_, once it is there
    mutable std::string error_;
    mutable ErrorCode errorCode_ = ErrorCode::None;
};

} // namespace kv::refprops
