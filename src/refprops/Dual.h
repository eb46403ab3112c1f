#pragma once
// Forward-mode automatic differentiation: a value and its derivative along one seed direction.
// Nesting (Dual<Dual<double>>) gives higher and mixed derivatives of one templated formula.
#include <cmath>

namespace kv::refprops {

template <class T> struct Dual {
    T v{}; // value
    T d{}; // derivative

    Dual() = default;
    Dual(double x) : v(x), d(0.0) {} // NOLINT: constants promote implicitly
    Dual(T value, T deriv) : v(value), d(deriv) {}
};

template <class T> Dual<T> operator+(const Dual<T>& a, const Dual<T>& b) {
    return {a.v + b.v, a.d + b.d};
}
template <class T> Dual<T> operator-(const Dual<T>& a, const Dual<T>& b) {
    return {a.v - b.v, a.d - b.d};
}
template <class T> Dual<T> operator-(const Dual<T>& a) {
    return {-a.v, -a.d};
}
template <class T> Dual<T> operator*(const Dual<T>& a, const Dual<T>& b) {
    return {a.v * b.v, a.d * b.v + a.v * b.d};
}
template <class T> Dual<T> operator/(const Dual<T>& a, const Dual<T>& b) {
    return {a.v / b.v, (a.d * b.v - a.v * b.d) / (b.v * b.v)};
}
template <class T> Dual<T> operator+(const Dual<T>& a, double b) {
    return {a.v + b, a.d};
}
template <class T> Dual<T> operator+(double a, const Dual<T>& b) {
    return {a + b.v, b.d};
}
template <class T> Dual<T> operator-(const Dual<T>& a, double b) {
    return {a.v - b, a.d};
}
template <class T> Dual<T> operator-(double a, const Dual<T>& b) {
    return {a - b.v, -b.d};
}
template <class T> Dual<T> operator*(const Dual<T>& a, double b) {
    return {a.v * b, a.d * b};
}
template <class T> Dual<T> operator*(double a, const Dual<T>& b) {
    return {a * b.v, a * b.d};
}
template <class T> Dual<T> operator/(const Dual<T>& a, double b) {
    return {a.v / b, a.d / b};
}
template <class T> Dual<T> operator/(double a, const Dual<T>& b) {
    return {a / b.v, -a * b.d / (b.v * b.v)};
}

template <class T> Dual<T> exp(const Dual<T>& a) {
    using std::exp;
    T e = exp(a.v);
    return {e, e * a.d};
}
template <class T> Dual<T> log(const Dual<T>& a) {
    using std::log;
    return {log(a.v), a.d / a.v};
}
// x^c for a real exponent; written without log(x) so that x = 0 works where the power does.
template <class T> Dual<T> pow(const Dual<T>& a, double c) {
    using std::pow;
    if (c == 0.0)
        return Dual<T>(T(1.0), T(0.0));
    return {pow(a.v, c), c * pow(a.v, c - 1.0) * a.d};
}

// The plain value of a (possibly nested) dual number.
inline double valueOf(double x) {
    return x;
}
template <class T> double valueOf(const Dual<T>& x) {
    return valueOf(x.v);
}

} // namespace kv::refprops
