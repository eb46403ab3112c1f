#include "refprops/DeferredFluid.h"

#include "refprops/Fluid.h"
#include "refprops/RefpropsError.h"

namespace kv::refprops {

DeferredFluid::DeferredFluid(std::string name, std::function<std::unique_ptr<Fluid>()> make)
    : name_(std::move(name)), make_(std::move(make)) {}

DeferredFluid::~DeferredFluid() = default;

const Fluid& DeferredFluid::fluid() const {
    std::call_once(once_, [this] {
        try {
            fluid_ = make_();
        } catch (const std::exception& ex) {
            error_ = ex.what();
        }
        if (!fluid_ && error_.empty())
            error_ = "not prepared";
    });
    if (!fluid_)
        throw RefpropsError(ErrorCode::NoConvergence, name_ + ": not usable: " + error_);
    return *fluid_;
}

} // namespace kv::refprops
