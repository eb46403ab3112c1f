#pragma once
// A fluid whose preparation waits for its first use: the blends of the mixture model, whose
// saturation lines take tens of milliseconds to trace and fit, are prepared when a call first
// needs them rather than when the library loads. The first caller builds it (others wait); after
// that it is immutable, so the library stays safe for any number of threads.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace kv::refprops {

class Fluid;

class DeferredFluid {
public:
    // make builds the prepared fluid or throws std::exception with the reason.
    DeferredFluid(std::string name, std::function<std::unique_ptr<Fluid>()> make);
    ~DeferredFluid();
    DeferredFluid(const DeferredFluid&) = delete;
    DeferredFluid& operator=(const DeferredFluid&) = delete;

    // The prepared fluid; throws RefpropsError(NoConvergence) when it could not be prepared.
    const Fluid& fluid() const;

private:
    std::string name_;
    std::function<std::unique_ptr<Fluid>()> make_;
    mutable std::once_flag once_;
    mutable std::unique_ptr<Fluid> fluid_;
    mutable std::string error_;
};

} // namespace kv::refprops
