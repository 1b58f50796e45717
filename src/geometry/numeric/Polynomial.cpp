/*
 * Evaluates, differentiates and normalizes polynomials held as a coefficient list that starts with
 * the constant term.
 */
#include "geometry/numeric/Polynomial.h"

#include <algorithm>
#include <cmath>

namespace undercut::geometry {

Polynomial Polynomial::FromCoefficients(std::initializer_list<float> coefficients) {
    Polynomial polynomial(static_cast<int>(coefficients.size()) - 1);
    std::copy(coefficients.begin(), coefficients.end(), polynomial.coefficients.begin());
    return polynomial;
}

void Polynomial::SetDegree(int degree) {
    // At least one coefficient remains, even for a negative degree, so Eval can rely on back().
    coefficients.assign(static_cast<size_t>(std::max(degree, 0)) + 1, 0.0f);
}

float Polynomial::Eval(float x) const {
    // Horner's scheme: 6 - 5x + x^2 at 4 runs 1, then 4 - 5 = -1, then -4 + 6 = 2.
    float value = coefficients.back();
    for (int i = GetDegree() - 1; i >= 0; --i) value = value * x + coefficients[i];
    return value;
}

Polynomial Polynomial::CalcDerivative() const {
    if (GetDegree() <= 0) return Polynomial(0);
    Polynomial derivative(GetDegree() - 1);
    for (int i = 0; i < GetDegree(); ++i) derivative.coefficients[i] = static_cast<float>(i + 1) * coefficients[i + 1];
    return derivative;
}

void Polynomial::Compress(float epsilon) {
    int degree = GetDegree();
    while (degree >= 0 && std::abs(coefficients[degree]) <= epsilon) --degree;
    if (degree < 0) return;
    const float leading = coefficients[degree];
    coefficients.resize(static_cast<size_t>(degree) + 1);
    // Scaling keeps the roots but changes the values: 2x^2 - 8 becomes x^2 - 4.
    for (float& coefficient : coefficients) coefficient /= leading;
    coefficients.back() = 1;
}

}  // namespace undercut::geometry
