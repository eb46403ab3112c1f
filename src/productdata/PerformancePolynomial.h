#pragma once

#include <QtGlobal>
#include <array>

class BinaryReader;
class BinaryWriter;

// Ten EN 12900 coefficients in evaporating temperature S and condensing temperature D (both °C):
// C1 + C2·S + C3·D + C4·S² + C5·S·D + C6·D² + C7·S³ + C8·D·S² + C9·S·D² + C10·D³.
struct PerformancePolynomial {
    static constexpr int Size = 84;
    std::array<double, 10> C{};
    bool Valid = false;

    static PerformancePolynomial read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// The polynomial's value at condensing temperature tc and evaporating temperature t0 (°C; the
// condensing temperature comes first), or -1 when the model has no such polynomial.
double EvaluatePolynomial(const PerformancePolynomial& polynomial, double tc, double t0);
