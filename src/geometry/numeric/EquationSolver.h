#pragma once

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "geometry/numeric/Polynomial.h"

namespace undercut::geometry {

inline constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

/// The real roots of an equation of one degree, in no particular order. Those beyond `count` are not numbers.
template <int Degree>
struct EquationRoots {
    EquationRoots() { roots.fill(NotANumber); }
    void Add(float root) { roots.at(count++) = root; }

    std::array<float, Degree> roots;
    int count = 0;
};
using QuadraticRoots = EquationRoots<2>;
using CubicRoots = EquationRoots<3>;
using QuarticRoots = EquationRoots<4>;

struct BrentsRoot {
    float root = NotANumber;
    int iterations = 0;
    bool exceededMaxIterations = false;
};

/// Real roots of equations. Each routine gives false when it finds none.
namespace EquationSolver {

// c0 + c1 x + c2 x^2 + ... = 0. A leading coefficient within `epsilon` of zero lowers the degree.
bool SolveLinear(float c0, float c1, float& root, float epsilon = ZeroTolerance);
bool SolveQuadratic(float c0, float c1, float c2, QuadraticRoots& roots, float epsilon = ZeroTolerance);
bool SolveCubic(float c0, float c1, float c2, float c3, CubicRoots& roots, float epsilon = ZeroTolerance);
bool SolveQuartic(float c0, float c1, float c2, float c3, float c4, QuarticRoots& roots, float epsilon = ZeroTolerance);

/// Brent's method, for a continuous function that changes sign on [t0, t1]. A value between the first two tolerances
/// counts as zero; steps below `stepTolerance` turn to bisection; a bracket within `segmentTolerance` ends the search.
bool FindRootBrent(const std::function<float(float)>& function, float t0, float t1, int maxIterations,
                   float negativeTolerance, float positiveTolerance, float stepTolerance, float segmentTolerance,
                   BrentsRoot& result);

/// No real root has a greater magnitude; -1 for a constant.
float PolynomialRootBound(const Polynomial& polynomial, float epsilon = ZeroTolerance);
/// Ascending, to `digits` decimal places.
bool FindPolynomialRoots(const Polynomial& polynomial, std::vector<float>& roots, int digits, float min, float max,
                         float epsilon);
bool FindPolynomialRoots(const Polynomial& polynomial, std::vector<float>& roots, int digits,
                         float epsilon = ZeroTolerance);

}  // namespace EquationSolver

}  // namespace undercut::geometry
