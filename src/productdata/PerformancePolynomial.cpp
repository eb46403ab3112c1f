#include "productdata/PerformancePolynomial.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

PerformancePolynomial PerformancePolynomial::read(BinaryReader& r, qsizetype offset) {
    PerformancePolynomial p;
    for (int i = 0; i < 10; ++i)
        p.C[i] = r.f64(offset + 8 * i);
    p.Valid = r.boolean(offset + 80);
    return p;
}

void PerformancePolynomial::write(BinaryWriter& w, qsizetype offset) const {
    for (int i = 0; i < 10; ++i)
        w.f64(offset + 8 * i, C[i]);
    w.boolean(offset + 80, Valid);
}

double EvaluatePolynomial(const PerformancePolynomial& p, double tc, double t0) {
    if (!p.Valid)
        return -1.0;
    const double S = t0;
    const double D = tc;
    const auto& c = p.C;
    return c[0] + c[1] * S + c[2] * D + c[3] * S * S + c[4] * S * D + c[5] * D * D +
           c[6] * S * S * S + c[7] * D * S * S + c[8] * S * D * D + c[9] * D * D * D;
}
