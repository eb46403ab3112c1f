#pragma once
// Dense linear systems of the equilibrium solvers: a dozen unknowns at most, so plain Gaussian
// elimination with partial pivoting.
#include <cstddef>

namespace kv::refprops {

// Solves A x = b in place (n x n, row-major; b receives x, A is overwritten). False when A is
// singular, a pivot is not finite or the solution is not finite.
bool solveLinear(double* A, double* b, std::size_t n);

} // namespace kv::refprops
