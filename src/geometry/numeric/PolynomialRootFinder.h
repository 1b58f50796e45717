#pragma once

#include <vector>

#include "geometry/numeric/Polynomial.h"

namespace undercut::geometry {

/// Finds a polynomial's real roots by bisecting between the roots of its derivative.
class PolynomialRootFinder {
public:
    /// Roots no further apart than `epsilon` count as one.
    explicit PolynomialRootFinder(float epsilon) : epsilon(epsilon) {}

    /// To `digits` decimal places. False when there is no root in the range; a constant has none.
    bool Find(const Polynomial& polynomial, int digits, float min, float max);
    /// Those of the last `Find`, ascending.
    const std::vector<float>& GetRoots() const { return roots; }

    /// False, with a root that is not a number, when the ends have the same sign.
    static bool Bisect(const Polynomial& polynomial, int digits, float& root, float x0, float x1);

private:
    float epsilon;
    std::vector<float> roots;
};

}  // namespace undercut::geometry
