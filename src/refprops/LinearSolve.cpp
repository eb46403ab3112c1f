/*
 * Reduces the matrix to upper triangular form column by column, carrying the right-hand side
 * along, then substitutes backwards so that b turns into the solution.
 */
#include "refprops/LinearSolve.h"

#include <cmath>
#include <utility>

namespace kv::refprops {

bool solveLinear(double* A, double* b, std::size_t n) {
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t piv = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(A[r * n + c]) > std::abs(A[piv * n + c]))
                piv = r;
        // The negated comparison also rejects a NaN pivot, for which a plain test for <= 0 would
        // be false.
        if (!(std::abs(A[piv * n + c]) > 0) || !std::isfinite(A[piv * n + c]))
            return false;
        if (piv != c) {
            for (std::size_t k = 0; k < n; ++k)
                std::swap(A[c * n + k], A[piv * n + k]);
            std::swap(b[c], b[piv]);
        }
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = A[r * n + c] / A[c * n + c];
            if (f == 0)
                continue;
            for (std::size_t k = c; k < n; ++k)
                A[r * n + k] -= f * A[c * n + k];
            b[r] -= f * b[c];
        }
    }
    // The unsigned index is tested before it is decremented, so the loop ends after row 0 instead
    // of wrapping round.
    for (std::size_t c = n; c-- > 0;) {
        double s = b[c];
        for (std::size_t k = c + 1; k < n; ++k)
            s -= A[c * n + k] * b[k];
        b[c] = s / A[c * n + c];
    }
    for (std::size_t c = 0; c < n; ++c)
        if (!std::isfinite(b[c]))
            return false;
    return true;
}

} // namespace kv::refprops
