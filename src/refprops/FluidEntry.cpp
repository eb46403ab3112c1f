#include "refprops/FluidEntry.h"

#include "refprops/RefpropsError.h"

namespace kv::refprops {

FluidEntry::FluidEntry(std::unique_ptr<Fluid> fluid)
    : name_(fluid->name), aliases_(fluid->aliases), fluid_(std::move(fluid)) {
    ready_.store(fluid_.get(), std::memory_order_release);
}

FluidEntry::FluidEntry(std::string name, std::vector<std::string> aliases,
                       std::function<std::unique_ptr<Fluid>()> make)
    : name_(std::move(name)), aliases_(std::move(aliases)), make_(std::move(make)) {}

const Fluid& FluidEntry::prepareOnce() const {
    std::call_once(once_, [this] {
        errorCode_ = ErrorCode::NoConvergence;
        try {
            fluid_ = make_();
        } catch (const RefpropsError& ex) {
            error_ = ex.what();
            errorCode_ = ex.code();
        } catch (const std::exception& ex) {
            error_ = ex.what();
        }
        if (!fluid_ && error_.empty())
            error_ = "not prepared";
        ready_.store(fluid_.get(), std::memory_order_release);
    });
    if (!fluid_)
        throw RefpropsError(errorCode_, name_ + ": not usable: " + error_);
    return *fluid_;
}

std::string FluidEntry::failure() const {
    try {
        fluid();
        return std::string();
    } catch (const RefpropsError&) {
        return error_; // written once, inside the call_once
    }
}

} // namespace kv::refprops
