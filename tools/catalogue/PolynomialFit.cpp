#include "PolynomialFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int LawsonIterations = 10;

// Exponents (of S = t0, of D = tc) of C1..C10 in EN 12900 order.
constexpr std::array<std::array<int, 2>, 10> Terms = {
    {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}}};

double binomial(int n, int k) {
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// Least squares of A x = b (rows × 10) by Householder reflections; false when A is singular.
bool solveLeastSquares(std::vector<std::array<double, 10>>& a, std::vector<double>& b,
                       std::array<double, 10>& x) {
    const std::size_t m = a.size();
    for (std::size_t k = 0; k < 10; ++k) {
        double norm = 0;
        for (std::size_t i = k; i < m; ++i)
            norm += a[i][k] * a[i][k];
        norm = std::sqrt(norm);
        if (norm < 1e-300)
            return false;
        const double alpha = a[k][k] > 0 ? -norm : norm;
        std::vector<double> v(m - k);
        for (std::size_t i = k; i < m; ++i)
            v[i - k] = a[i][k];
        v[0] -= alpha;
        double vv = 0;
        for (double e : v)
            vv += e * e;
        if (vv < 1e-300)
            continue;
        for (std::size_t j = k; j < 10; ++j) {
            double dot = 0;
            for (std::size_t i = k; i < m; ++i)
                dot += v[i - k] * a[i][j];
            const double f = 2 * dot / vv;
            for (std::size_t i = k; i < m; ++i)
                a[i][j] -= f * v[i - k];
        }
        double dot = 0;
        for (std::size_t i = k; i < m; ++i)
            dot += v[i - k] * b[i];
        const double f = 2 * dot / vv;
        for (std::size_t i = k; i < m; ++i)
            b[i] -= f * v[i - k];
    }
    for (int k = 9; k >= 0; --k) {
        double s = b[static_cast<std::size_t>(k)];
        for (int j = k + 1; j < 10; ++j)
            s -= a[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] *
                 x[static_cast<std::size_t>(j)];
        const double diag = a[static_cast<std::size_t>(k)][static_cast<std::size_t>(k)];
        if (std::abs(diag) < 1e-14)
            return false;
        x[static_cast<std::size_t>(k)] = s / diag;
    }
    return true;
}

} // namespace

namespace PolynomialFit {

PerformancePolynomial fit(const std::vector<FitSample>& samples) {
    PerformancePolynomial result;
    std::vector<FitSample> used;
    for (const auto& s : samples)
        if (std::abs(s.value) > 0 && std::isfinite(s.value))
            used.push_back(s);
    if (used.size() < 10)
        return result;

    double s0Min = used.front().t0, s0Max = s0Min, dMin = used.front().tc, dMax = dMin;
    for (const auto& s : used) {
        s0Min = std::min(s0Min, s.t0);
        s0Max = std::max(s0Max, s.t0);
        dMin = std::min(dMin, s.tc);
        dMax = std::max(dMax, s.tc);
    }
    // s = (t0 − sMid) / sHalf, d likewise: keeps the normal matrix well conditioned.
    const double sMid = (s0Max + s0Min) / 2, sHalf = std::max((s0Max - s0Min) / 2, 1.0);
    const double dMid = (dMax + dMin) / 2, dHalf = std::max((dMax - dMin) / 2, 1.0);

    // Rows of the relative error; Lawson's reweighting then moves the least-squares solution
    // towards the one with the smallest largest error, which is what the catalogue promises.
    std::vector<std::array<double, 10>> rows;
    std::vector<double> rhs;
    for (const auto& sample : used) {
        const double w = 1.0 / std::abs(sample.value);
        const double s = (sample.t0 - sMid) / sHalf;
        const double d = (sample.tc - dMid) / dHalf;
        std::array<double, 10> row{};
        for (std::size_t k = 0; k < 10; ++k)
            row[k] = w * std::pow(s, Terms[k][0]) * std::pow(d, Terms[k][1]);
        rows.push_back(row);
        rhs.push_back(w * sample.value);
    }
    std::vector<double> lawson(rows.size(), 1.0 / static_cast<double>(rows.size()));
    std::array<double, 10> scaled{};
    std::array<double, 10> best{};
    double bestError = std::numeric_limits<double>::infinity();
    for (int iteration = 0; iteration < LawsonIterations; ++iteration) {
        auto a = rows;
        auto b = rhs;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double root = std::sqrt(lawson[i]);
            for (double& e : a[i])
                e *= root;
            b[i] *= root;
        }
        if (!solveLeastSquares(a, b, scaled))
            break;
        double worst = 0, sum = 0;
        std::vector<double> residual(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            double v = 0;
            for (std::size_t k = 0; k < 10; ++k)
                v += rows[i][k] * scaled[k];
            residual[i] = std::abs(v - rhs[i]);
            worst = std::max(worst, residual[i]);
        }
        if (worst < bestError) {
            bestError = worst;
            best = scaled;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            lawson[i] *= residual[i] + 1e-12;
            sum += lawson[i];
        }
        for (double& l : lawson)
            l /= sum;
    }
    if (!std::isfinite(bestError))
        return result;
    scaled = best;

    // Back to °C: s = α·S + β, d = γ·D + δ, expanded term by term.
    const double alpha = 1 / sHalf, beta = -sMid / sHalf;
    const double gamma = 1 / dHalf, delta = -dMid / dHalf;
    double expanded[4][4] = {};
    for (std::size_t k = 0; k < 10; ++k) {
        const int i = Terms[k][0], j = Terms[k][1];
        for (int p = 0; p <= i; ++p)
            for (int q = 0; q <= j; ++q)
                expanded[p][q] += scaled[k] * binomial(i, p) * std::pow(alpha, p) *
                                  std::pow(beta, i - p) * binomial(j, q) * std::pow(gamma, q) *
                                  std::pow(delta, j - q);
    }
    for (std::size_t k = 0; k < 10; ++k)
        result.C[k] = expanded[Terms[k][0]][Terms[k][1]];
    result.Valid = true;
    return result;
}

double maxRelativeError(const PerformancePolynomial& polynomial,
                        const std::vector<FitSample>& samples) {
    double worst = 0;
    for (const auto& s : samples) {
        const double v = EvaluatePolynomial(polynomial, s.tc, s.t0);
        worst = std::max(worst, std::abs(v - s.value) / std::abs(s.value));
    }
    return worst;
}

} // namespace PolynomialFit
