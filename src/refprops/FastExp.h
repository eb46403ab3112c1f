#pragma once
// The exponential of the equation-of-state engine's inner loops.
#include <bit>
#include <cstdint>

namespace kv::refprops {

// exp(x) to about one unit in the last place, branch-free so that loops over it vectorise:
// x = k ln2 + r with |r| <= ln2/2, e^r by its Taylor series to degree 13, 2^k by the exponent bits.
[[gnu::always_inline]] inline double fastExp(double x) {
    x = x < -708.0 ? -708.0 : (x > 709.0 ? 709.0 : x);
    constexpr double kLog2e = 1.4426950408889634, kLn2Hi = 6.93147180369123816490e-01,
                     kLn2Lo = 1.90821492927058770002e-10, kShift = 6755399441055744.0; // 1.5 * 2^52
    const double kd = x * kLog2e + kShift;
    const std::int64_t ki = std::bit_cast<std::int64_t>(kd);
    const double k = kd - kShift;
    const double r = x - k * kLn2Hi - k * kLn2Lo;
    double p = 1.0 / 6227020800.0;
    p = p * r + 1.0 / 479001600.0;
    p = p * r + 1.0 / 39916800.0;
    p = p * r + 1.0 / 3628800.0;
    p = p * r + 1.0 / 362880.0;
    p = p * r + 1.0 / 40320.0;
    p = p * r + 1.0 / 5040.0;
    p = p * r + 1.0 / 720.0;
    p = p * r + 1.0 / 120.0;
    p = p * r + 1.0 / 24.0;
    p = p * r + 1.0 / 6.0;
    p = p * r + 0.5;
    p = p * r + 1.0;
    p = p * r + 1.0;
    // ki - bits(kShift) is k itself: both share the exponent, k sits in the low mantissa bits
    const std::uint64_t bits =
        (static_cast<std::uint64_t>(ki) - std::bit_cast<std::uint64_t>(kShift) + 1023u) << 52;
    return p * std::bit_cast<double>(bits);
}

} // namespace kv::refprops
