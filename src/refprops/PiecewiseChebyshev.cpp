#include "refprops/PiecewiseChebyshev.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace kv::refprops {

PiecewiseChebyshev::PiecewiseChebyshev(std::vector<Interval> intervals) {
    if (intervals.empty())
        throw std::invalid_argument("no Chebyshev intervals");
    offsets_.push_back(0);
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const Interval& iv = intervals[i];
        if (!(iv.xmax > iv.xmin) || !std::isfinite(iv.xmin) || !std::isfinite(iv.xmax))
            throw std::invalid_argument("Chebyshev interval with xmax <= xmin");
        if (iv.coef.empty() || iv.coef.size() > 64)
            throw std::invalid_argument("Chebyshev interval without coefficients");
        if (i > 0) {
            const double prev = intervals[i - 1].xmax;
            if (std::abs(iv.xmin - prev) > 1e-9 * std::max(1.0, std::abs(prev)))
                throw std::invalid_argument("Chebyshev intervals are not adjacent and ascending");
        }
        for (double c : iv.coef)
            if (!std::isfinite(c))
                throw std::invalid_argument("Chebyshev coefficient is not finite");
        starts_.push_back(iv.xmin);
        widths_.push_back(iv.xmax - iv.xmin);
        coefs_.insert(coefs_.end(), iv.coef.begin(), iv.coef.end());
        offsets_.push_back(static_cast<int>(coefs_.size()));
    }
    xmax_ = intervals.back().xmax;
    trusted_.assign(starts_.size(), 0);
    constexpr std::size_t kCells = 512;
    cells_.assign(kCells, 0);
    cellScale_ = kCells / (xmax_ - starts_.front());
    std::size_t j = 0;
    for (std::size_t c = 0; c < kCells; ++c) {
        const double x = starts_.front() + c / cellScale_;
        while (j + 1 < starts_.size() && starts_[j + 1] <= x)
            ++j;
        cells_[c] = static_cast<std::uint32_t>(j);
    }
    for (std::size_t i = 0; i < starts_.size(); ++i)
        yAtStart_.push_back(evalIn(i, starts_[i], nullptr));
    yMax_ = evalIn(starts_.size() - 1, xmax_, nullptr);
}

namespace {

// Fixed-length Clenshaw recurrences (the superancillaries all have 13 coefficients): unrolled.
template <int N> inline double clenshaw(const double* c, double u) {
    double b1 = 0, b2 = 0;
    const double u2 = 2.0 * u;
    for (int k = N - 1; k >= 1; --k) {
        const double b0 = u2 * b1 - b2 + c[k];
        b2 = b1;
        b1 = b0;
    }
    return u * b1 - b2 + c[0];
}

template <int N> inline double clenshawDeriv(const double* c, double u, double dudx, double* dfdx) {
    double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
    const double u2 = 2.0 * u;
    for (int k = N - 1; k >= 1; --k) {
        const double b0 = u2 * b1 - b2 + c[k];
        const double e0 = 2.0 * b1 + u2 * d1 - d2;
        b2 = b1;
        b1 = b0;
        d2 = d1;
        d1 = e0;
    }
    *dfdx = (b1 + u * d1 - d2) * dudx;
    return u * b1 - b2 + c[0];
}

} // namespace

std::size_t PiecewiseChebyshev::find(double x) const {
    // A uniform grid over the range points at the first interval of each cell; a short forward
    // scan finishes (intervals are narrow only near the critical point).
    const double c = (x - starts_.front()) * cellScale_;
    std::size_t i = 0;
    if (c > 0)
        i = cells_[static_cast<std::size_t>(std::min(c, static_cast<double>(cells_.size() - 1)))];
    const std::size_t n = starts_.size();
    while (i + 1 < n && starts_[i + 1] <= x)
        ++i;
    return i;
}

double PiecewiseChebyshev::evalIn(std::size_t i, double x, double* dfdx) const {
    const double a = starts_[i], w = widths_[i];
    double u = (2.0 * (x - a) - w) / w;
    u = std::clamp(u, -1.0, 1.0);
    const double* c = coefs_.data() + offsets_[i];
    const int n = offsets_[i + 1] - offsets_[i];
    if (!dfdx && n == 13)
        return clenshaw<13>(c, u);
    if (dfdx && n == 13)
        return clenshawDeriv<13>(c, u, 2.0 / w, dfdx);
    if (!dfdx) {
        // Clenshaw
        double b1 = 0, b2 = 0;
        const double u2 = 2.0 * u;
        for (int k = n - 1; k >= 1; --k) {
            const double b0 = u2 * b1 - b2 + c[k];
            b2 = b1;
            b1 = b0;
        }
        return u * b1 - b2 + c[0];
    }
    // Clenshaw for the value; the derivative series runs alongside (d/du of the recurrence).
    double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
    for (int k = n - 1; k >= 1; --k) {
        const double b0 = 2.0 * u * b1 - b2 + c[k];
        const double e0 = 2.0 * b1 + 2.0 * u * d1 - d2;
        b2 = b1;
        b1 = b0;
        d2 = d1;
        d1 = e0;
    }
    *dfdx = (b1 + u * d1 - d2) * 2.0 / w;
    return u * b1 - b2 + c[0];
}

double PiecewiseChebyshev::operator()(double x) const {
    return evalIn(find(x), x, nullptr);
}

double PiecewiseChebyshev::eval(double x, double* dfdx) const {
    return evalIn(find(x), x, dfdx);
}

double PiecewiseChebyshev::inverse(double y) const {
    if (starts_.empty() || !(y >= yAtStart_.front()) || !(y <= yMax_))
        return std::numeric_limits<double>::quiet_NaN();
    auto it = std::upper_bound(yAtStart_.begin(), yAtStart_.end(), y);
    std::size_t i =
        it == yAtStart_.begin() ? 0 : static_cast<std::size_t>(it - yAtStart_.begin()) - 1;
    double lo = starts_[i], hi = starts_[i] + widths_[i];
    const double ylo = yAtStart_[i];
    const double yhi = i + 1 < starts_.size() ? yAtStart_[i + 1] : yMax_;
    double x = yhi > ylo ? lo + (hi - lo) * (y - ylo) / (yhi - ylo) : lo;
    for (int iter = 0; iter < 60; ++iter) {
        double d = 0;
        const double f = evalIn(i, x, &d) - y;
        if (f == 0)
            return x;
        if (f < 0)
            lo = x;
        else
            hi = x;
        double xn = d > 0 ? x - f / d : 0.5 * (lo + hi);
        if (!(xn > lo && xn < hi))
            xn = 0.5 * (lo + hi);
        if (std::abs(xn - x) <= 4.0 * std::numeric_limits<double>::epsilon() * std::abs(x))
            return xn;
        x = xn;
    }
    return x;
}

namespace {

// Coefficients of the interpolant at the Chebyshev-Lobatto points from the values there
// (discrete cosine transform).
std::vector<double> coefficientsFromValues(const std::vector<double>& fx) {
    const int n = static_cast<int>(fx.size()) - 1;
    std::vector<double> c(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        double s = 0;
        for (int j = 0; j <= n; ++j) {
            const double w = (j == 0 || j == n) ? 0.5 : 1.0;
            s += w * fx[static_cast<std::size_t>(j)] * std::cos(std::numbers::pi * k * j / n);
        }
        c[static_cast<std::size_t>(k)] = s * 2.0 / n;
    }
    c[0] *= 0.5;
    c[static_cast<std::size_t>(n)] *= 0.5;
    return c;
}

double lobattoPoint(double a, double b, int j, int n) {
    if (j == 0)
        return b; // the ends exactly: a function may be defined from a on
    if (j == n)
        return a;
    return 0.5 * (a + b) + 0.5 * (b - a) * std::cos(std::numbers::pi * j / n);
}

std::vector<double> chebyshevCoefficients(const std::function<double(double)>& f, double a,
                                          double b, int degree) {
    std::vector<double> fx(static_cast<std::size_t>(degree) + 1);
    for (int j = 0; j <= degree; ++j)
        fx[static_cast<std::size_t>(j)] = f(lobattoPoint(a, b, j, degree));
    return coefficientsFromValues(fx);
}

bool tailSmall(const std::vector<double>& c, double relTol) {
    double big = 0;
    for (double v : c)
        big = std::max(big, std::abs(v));
    const double tail = std::abs(c[c.size() - 1]) + std::abs(c[c.size() - 2]);
    return tail <= relTol * big;
}

} // namespace

PiecewiseChebyshev PiecewiseChebyshev::fit(const std::function<double(double)>& f, double a,
                                           double b, int degree, double relTol, int maxIntervals) {
    if (!(a < b) || !std::isfinite(a) || !std::isfinite(b) || degree < 2 || degree > 32)
        throw std::invalid_argument("Chebyshev fit over an empty range");
    std::vector<Interval> done;
    std::vector<std::pair<double, double>> todo{{a, b}}; // processed as a stack, leftmost first
    while (!todo.empty()) {
        auto [lo, hi] = todo.back();
        todo.pop_back();
        std::vector<double> c = chebyshevCoefficients(f, lo, hi, degree);
        const bool ok = tailSmall(c, relTol);
        if (ok || static_cast<int>(done.size() + todo.size()) + 2 > maxIntervals ||
            (hi - lo) < 1e-9 * std::abs(hi)) {
            for (double v : c)
                if (!std::isfinite(v))
                    throw std::runtime_error("function not finite in Chebyshev fit");
            done.push_back({lo, hi, std::move(c)});
        } else {
            const double mid = 0.5 * (lo + hi);
            todo.push_back({mid, hi});
            todo.push_back({lo, mid});
        }
    }
    return PiecewiseChebyshev(std::move(done));
}

std::vector<PiecewiseChebyshev>
PiecewiseChebyshev::fitMany(const std::function<void(double, double*)>& f, std::size_t count,
                            double a, double b, const std::vector<double>& breaks, int degree,
                            double relTol, int maxIntervals) {
    if (!(a < b) || !std::isfinite(a) || !std::isfinite(b) || degree < 2 || degree > 32 ||
        count == 0 || count > 8)
        throw std::invalid_argument("Chebyshev fit over an empty range");
    std::vector<std::vector<Interval>> done(count);
    std::vector<double> edges{a};
    for (double x : breaks)
        if (x > edges.back() && x < b)
            edges.push_back(x);
    edges.push_back(b);
    std::vector<std::pair<double, double>> todo; // a stack: leftmost on top
    for (std::size_t i = edges.size() - 1; i > 0; --i)
        todo.push_back({edges[i - 1], edges[i]});
    std::vector<std::vector<double>> values(count, std::vector<double>(degree + 1));
    double out[8];
    while (!todo.empty()) {
        auto [lo, hi] = todo.back();
        todo.pop_back();
        for (int j = 0; j <= degree; ++j) {
            f(lobattoPoint(lo, hi, j, degree), out);
            for (std::size_t k = 0; k < count; ++k)
                values[k][static_cast<std::size_t>(j)] = out[k];
        }
        std::vector<std::vector<double>> c;
        bool ok = true;
        for (std::size_t k = 0; k < count; ++k) {
            c.push_back(coefficientsFromValues(values[k]));
            ok = ok && tailSmall(c.back(), relTol);
        }
        if (ok || static_cast<int>(done[0].size() + todo.size()) + 2 > maxIntervals ||
            (hi - lo) < 1e-9 * std::abs(hi)) {
            for (std::size_t k = 0; k < count; ++k) {
                for (double v : c[k])
                    if (!std::isfinite(v))
                        throw std::runtime_error("function not finite in Chebyshev fit");
                done[k].push_back({lo, hi, std::move(c[k])});
            }
        } else {
            const double mid = 0.5 * (lo + hi);
            todo.push_back({mid, hi});
            todo.push_back({lo, mid});
        }
    }
    std::vector<PiecewiseChebyshev> fits;
    for (auto& d : done)
        fits.emplace_back(std::move(d));
    return fits;
}

} // namespace kv::refprops
