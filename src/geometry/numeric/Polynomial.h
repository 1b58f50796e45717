#pragma once

#include <initializer_list>
#include <vector>

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

/// A polynomial in one variable; coefficient i multiplies x to the power i.
class Polynomial {
public:
    explicit Polynomial(int degree) { SetDegree(degree); }
    /// From the constant term up.
    static Polynomial FromCoefficients(std::initializer_list<float> coefficients);

    int GetDegree() const { return static_cast<int>(coefficients.size()) - 1; }
    /// Also sets every coefficient to zero.
    void SetDegree(int degree);
    float GetCoefficient(int power) const { return coefficients.at(power); }
    void SetCoefficient(int power, float value) { coefficients.at(power) = value; }

    float Eval(float x) const;
    Polynomial CalcDerivative() const;
    /// Drops leading coefficients within `epsilon` of zero, unless all are, and scales the new leading one to 1.
    void Compress(float epsilon = ZeroTolerance);

private:
    std::vector<float> coefficients;
};

}  // namespace undercut::geometry
