#pragma once
// The exponential and logarithm of the equation-of-state engine's inner loops.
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

// ln(x) for positive, finite, normal x to about one unit in the last place, branch-free like
// fastExp: x = 2^k m with m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh(s), s = (m - 1)/(m + 1),
// |s| <= 0.1716, by its series to s^23.
[[gnu::always_inline]] inline double fastLog(double x) {
    // (unsigned shifts and the exponent-bits conversion only, which vector units have)
    constexpr std::uint64_t kSqrtHalf = 0x3fe6a09e667f3bcdULL, kBias = 1024ULL << 52;
    constexpr double kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10,
                     kTwo52 = 4503599627370496.0;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t u = (bits - kSqrtHalf + kBias) >> 52; // k + 1024
    const double m = std::bit_cast<double>(bits - (u << 52) + kBias);
    const double kd =
        (std::bit_cast<double>(std::bit_cast<std::uint64_t>(kTwo52) | u) - kTwo52) - 1024.0;
    const double s = (m - 1.0) / (m + 1.0), s2 = s * s;
    double p = 1.0 / 23.0;
    p = p * s2 + 1.0 / 21.0;
    p = p * s2 + 1.0 / 19.0;
    p = p * s2 + 1.0 / 17.0;
    p = p * s2 + 1.0 / 15.0;
    p = p * s2 + 1.0 / 13.0;
    p = p * s2 + 1.0 / 11.0;
    p = p * s2 + 1.0 / 9.0;
    p = p * s2 + 1.0 / 7.0;
    p = p * s2 + 1.0 / 5.0;
    p = p * s2 + 1.0 / 3.0;
    // 2 s (1 + s2 p) with the small part kept apart from the leading 2 s
    return kd * kLn2Hi + (2.0 * s + (2.0 * s * s2 * p + kd * kLn2Lo));
}

} // namespace kv::refprops
