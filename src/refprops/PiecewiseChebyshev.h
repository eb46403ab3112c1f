#pragma once
// A function of one variable as Chebyshev expansions over adjacent intervals: the form of the
// superancillary saturation equations, and of the expansions the library fits itself at load
// time (saturated densities of the pseudo-pure blends).
#include <cstdint>
#include <functional>
#include <vector>

namespace kv::refprops {

class PiecewiseChebyshev {
public:
    struct Interval {
        double xmin = 0, xmax = 0;
        std::vector<double> coef;
    };

    PiecewiseChebyshev() = default;
    // Intervals must be adjacent, ascending, each with at least one coefficient.
    explicit PiecewiseChebyshev(std::vector<Interval> intervals);

    bool empty() const { return starts_.empty(); }
    double xmin() const { return starts_.empty() ? 0.0 : starts_.front(); }
    double xmax() const { return xmax_; }
    std::size_t size() const { return starts_.size(); }
    double intervalStart(std::size_t i) const { return starts_[i]; }
    double intervalEnd(std::size_t i) const { return starts_[i] + widths_[i]; }

    // Value at x (clamped to the covered range); dfdx receives the derivative when given.
    double operator()(double x) const;
    double eval(double x, double* dfdx) const;

    // Marks interval i as reproducing its function to the caller's tolerance (see evalTrusted).
    void setTrusted(std::size_t i, bool trusted) { trusted_.at(i) = trusted ? 1 : 0; }
    // Value at x, and whether x lies in a trusted interval.
    double evalTrusted(double x, bool& trusted) const {
        const std::size_t i = find(x);
        trusted = trusted_[i] != 0;
        return evalIn(i, x, nullptr);
    }

    // For a function increasing over its whole range: the x with f(x) = y, or NaN when y is
    // outside [f(xmin), f(xmax)]. Newton iteration inside one interval, bisection-safeguarded.
    double inverse(double y) const;

    // Fits f over [a, b]: splits intervals until the trailing coefficients fall below
    // relTol times the largest one (at most maxIntervals intervals).
    static PiecewiseChebyshev fit(const std::function<double(double)>& f, double a, double b,
                                  int degree, double relTol, int maxIntervals = 256);
    // Fits count functions on common intervals (f writes the count values at x): for functions
    // that one costly calculation gives together. Each meets relTol on its own. The splitting
    // starts from the intervals between a, the ascending breaks inside (a, b), and b.
    static std::vector<PiecewiseChebyshev> fitMany(const std::function<void(double, double*)>& f,
                                                   std::size_t count, double a, double b,
                                                   const std::vector<double>& breaks, int degree,
                                                   double relTol, int maxIntervals = 256);

private:
    std::size_t find(double x) const;
    double evalIn(std::size_t i, double x, double* dfdx) const;

    std::vector<double> starts_; // xmin of each interval
    std::vector<double> widths_; // xmax - xmin
    std::vector<int> offsets_; // into coefs_; offsets_[i+1] - offsets_[i] = number of coefficients
    std::vector<double> coefs_;
    std::vector<double> yAtStart_;      // f at each interval start (for inverse)
    std::vector<std::uint8_t> trusted_; // per interval
    std::vector<std::uint32_t> cells_;  // first interval of each grid cell
    double cellScale_ = 0;              // cells per unit of x
    double xmax_ = 0;
    double yMax_ = 0;
};

} // namespace kv::refprops
