#pragma once
// The one exception type of the property library; its code is what the C interface reports.
#include <stdexcept>
#include <string>

namespace kv::refprops {

enum class ErrorCode : int {
    None = 0,
    UnknownFluid = 1,    // no refrigerant of that name is loaded
    OutOfRange = 2,      // temperature, pressure or volume outside the equation's range
    InvalidArgument = 3, // NaN, infinite, non-positive where a positive value is needed
    TwoPhase = 4,        // (T, p) inside the glide of a blend: no single-phase state
    NoConvergence = 5,   // an iteration found no solution within its bounds
};

class RefpropsError : public std::runtime_error {
public:
    RefpropsError(ErrorCode code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    ErrorCode code() const { return code_; }

private:
    ErrorCode code_;
};

} // namespace kv::refprops
