/*
 * Finds real roots, by formula up to the fourth degree and by search beyond that. The formula
 * solvers form a chain: when the leading coefficient is about zero, the remaining ones go to the
 * solver a degree below, so a quartic may end as a linear equation. The quartic also calls the
 * cubic for its resolvent. Brent's search takes a function and a bracket, while general
 * polynomials go to PolynomialRootFinder, on an interval given by the caller or derived from the
 * root bound.
 */
#include "geometry/numeric/EquationSolver.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/PolynomialRootFinder.h"

namespace undercut::geometry::EquationSolver {
namespace {

constexpr float Sqrt3 = 1.7320508f;
constexpr float OneThird = 0.33333334f;
constexpr float OneTwentySeventh = 0.037037037f;

// Rounding can leave a discriminant that should be zero slightly to either side. Snapping it keeps
// a double root from vanishing or splitting in two.
float ZeroWithin(float value, float epsilon) {
    return std::abs(value) <= epsilon ? 0 : value;
}

/// The real cube root, negative for a negative value.
float SignedCubeRoot(float value) {
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken out
    // first and put back after.
    return value < 0 ? -std::pow(-value, OneThird) : std::pow(value, OneThird);
}

}  // namespace

bool SolveLinear(float c0, float c1, float& root, float epsilon) {
    if (std::abs(c1) < epsilon) {
        root = NotANumber;
        return false;
    }
    root = -c0 / c1;
    return true;
}

bool SolveQuadratic(float c0, float c1, float c2, QuadraticRoots& roots, float epsilon) {
    roots = {};
    if (std::abs(c2) <= epsilon) {
        float root;
        if (!SolveLinear(c0, c1, root, epsilon)) return false;
        roots.Add(root);
        return true;
    }
    // For 6 - 5x + x^2 this is 25 - 24 = 1 and k is 0.5, which gives the roots 2 and 3. A double
    // root is added once here, while SolveCubic adds it twice.
    const float discriminant = ZeroWithin(c1 * c1 - 4 * c0 * c2, epsilon);
    if (discriminant < 0) return false;
    const float k = 0.5f / c2;
    if (discriminant > 0) {
        const float root = std::sqrt(discriminant);
        roots.Add(k * (-c1 - root));
        roots.Add(k * (root - c1));
    } else {
        roots.Add(-(k * c1));
    }
    return true;
}

bool SolveCubic(float c0, float c1, float c2, float c3, CubicRoots& roots, float epsilon) {
    roots = {};
    if (std::abs(c3) <= epsilon) {
        QuadraticRoots quadratic;
        if (!SolveQuadratic(c0, c1, c2, quadratic, epsilon)) return false;
        for (int i = 0; i < quadratic.count; ++i) roots.Add(quadratic.roots[i]);
        return true;
    }
    // Cardano's formula on the depressed cubic t^3 + p t + 2q, with x = t - e.
    const float k = 1 / c3;
    const float b = c2 * k;
    const float q = (c0 * k + b * (2 * b * b - 9 * c1 * k) * OneTwentySeventh) * 0.5f;
    const float e = b * OneThird;
    const float p = c1 * k - b * e;
    const float discriminant = ZeroWithin(p * p * p * OneTwentySeventh + q * q, epsilon);
    if (discriminant > 0) {
        const float s = std::sqrt(discriminant);
        roots.Add(SignedCubeRoot(s - q) + SignedCubeRoot(-q - s) - e);
    } else if (discriminant < 0) {
        // Three distinct real roots, through a cosine. A negative discriminant implies p < 0, so
        // the square root for r is real. x^3 - x has phi = 30 degrees and r = 0.577, giving 1, -1
        // and 0.
        const float phi = std::atan2(std::sqrt(-discriminant), -q) * OneThird;
        const float r = std::sqrt(p * -OneThird);
        const float cosine = std::cos(phi), sine = std::sin(phi);
        roots.Add(2 * r * cosine - e);
        roots.Add(-r * (cosine + Sqrt3 * sine) - e);
        roots.Add(-r * (cosine - Sqrt3 * sine) - e);
    } else {
        // l is the cube root of -q. For x^3 - 3x + 2, q = 1 and l = -1, giving -2 and the double
        // root 1.
        const float l = q >= 0 ? -std::pow(q, OneThird) : std::pow(-q, OneThird);
        roots.Add(2 * l - e);
        roots.Add(-l - e);
        roots.Add(-l - e);
    }
    return true;
}

bool SolveQuartic(float c0, float c1, float c2, float c3, float c4, QuarticRoots& roots, float epsilon) {
    roots = {};
    if (std::abs(c4) <= epsilon) {
        CubicRoots cubic;
        if (!SolveCubic(c0, c1, c2, c3, cubic, epsilon)) return false;
        for (int i = 0; i < cubic.count; ++i) roots.Add(cubic.roots[i]);
        return true;
    }
    // Ferrari's method, through one root of the resolvent cubic.
    const float k = 1 / c4;
    const float a0 = c0 * k, a1 = c1 * k, a2 = c2 * k, a3 = c3 * k;
    CubicRoots resolvent;
    SolveCubic(a0 * 4 * a2 - a0 * a3 * a3 - a1 * a1, a3 * a1 - 4 * a0, -a2, 1, resolvent, epsilon);
    // The largest root, which keeps R^2 from going negative for a quartic with real roots. For a resolvent with a
    // double root, which a quartic with a double root has, the first root is the single one and may be the least.
    const float y = *std::max_element(resolvent.roots.begin(), resolvent.roots.begin() + resolvent.count);

    // For x^4 - 5x^2 + 4 the resolvent has the roots 4, -4 and -5, so y = 4, r2 = 9 and r = 3.
    // Then t = 0 and u = w = 1, giving 2, 1, -1 and -2.
    const float r2 = ZeroWithin(a3 * a3 / 4 - a2 + y, epsilon);
    float m = 0.75f * a3 * a3;
    const float o = -a3 / 4;
    if (r2 > 0) {
        const float r = std::sqrt(r2);
        const float t = (4 * a2 * a3 - 8 * a1 - a3 * a3 * a3) / (4 * r);
        m = m - r2 - 2 * a2;
        const float u = ZeroWithin(m + t, epsilon);
        const float w = ZeroWithin(m - t, epsilon);
        if (u >= 0) {
            roots.Add(o + (r + std::sqrt(u)) / 2);
            roots.Add(o + (r - std::sqrt(u)) / 2);
        }
        if (w >= 0) {
            roots.Add(o + (std::sqrt(w) - r) / 2);
            roots.Add(o - (r + std::sqrt(w)) / 2);
        }
    } else if (r2 < 0) {
        return false;
    } else {
        // With r2 zero, t would divide by zero, so a term from y^2 - 4 a0 takes its place. For x^4
        // - 1, y = 0, h = 4 and g = 4, so u = 4 gives 1 and -1, and w = -4 gives nothing.
        float h = y * y - 4 * a0;
        if (h < -epsilon) return false;
        h = std::max(h, 0.0f);
        m = m - 2 * a2;
        // A sum within epsilon of zero is a double root at o, as in the branch above.
        const float g = 2 * std::sqrt(h);
        const float u = ZeroWithin(m + g, epsilon);
        if (u >= 0) {
            roots.Add(o + std::sqrt(u) / 2);
            roots.Add(o - std::sqrt(u) / 2);
        }
        const float w = ZeroWithin(m - g, epsilon);
        if (w >= 0) {
            roots.Add(o + std::sqrt(w) / 2);
            roots.Add(o - std::sqrt(w) / 2);
        }
    }
    return roots.count > 0;
}

bool FindRootBrent(const std::function<float(float)>& function, float t0, float t1, int maxIterations,
                   float negativeTolerance, float positiveTolerance, float stepTolerance, float segmentTolerance,
                   BrentsRoot& result) {
    result = {};
    if (!(t1 > t0)) return false;
    const auto isZero = [&](float value) { return negativeTolerance <= value && value <= positiveTolerance; };
    const float f0 = function(t0);
    if (isZero(f0)) {
        result.root = t0;
        return true;
    }
    const float f1 = function(t1);
    if (isZero(f1)) {
        result.root = t1;
        return true;
    }
    if (f0 * f1 >= 0) return false;

    // b is the best guess so far, a the other end of the bracket, c and d the guesses before b.
    float a = t0, fa = f0, b = t1, fb = f1;
    if (std::abs(fa) < std::abs(fb)) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    float c = a, fc = fa, d = a;
    bool bisected = true;
    for (int i = 0; i < maxIterations; ++i) {
        float s;
        // Inverse quadratic interpolation divides by the differences of three values, so when two
        // are equal the secant through a and b is used.
        if (fa == fc || fb == fc) {
            s = (fa * b - fb * a) / (fa - fb);
        } else {
            s = a * fb * fc / ((fa - fb) * (fa - fc)) + b * fa * fc / ((fb - fa) * (fb - fc)) +
                c * fa * fb / ((fc - fa) * (fc - fb));
        }
        const float delta = bisected ? std::abs(b - c) : std::abs(c - d);
        // An interpolated s is kept only if it lies between b and the point three quarters of the
        // way to a, and moves less than half as far as an earlier step did. Otherwise the bracket
        // is halved.
        if ((s - b) * (s - (0.75f * a + 0.25f * b)) > 0 || std::abs(s - b) >= delta / 2 || stepTolerance >= delta) {
            s = (b + a) / 2;
            bisected = true;
        } else {
            bisected = false;
        }

        const float fs = function(s);
        if (isZero(fs)) {
            result.root = s;
            result.iterations = i;
            return true;
        }
        float lowA = s, lowFa = fs, highB = b, highFb = fb;
        if (fa * fs < 0) {
            lowA = a;
            lowFa = fa;
            highB = s;
            highFb = fs;
        }
        if (std::abs(highB - lowA) <= segmentTolerance) {
            result.root = highB;
            result.iterations = i;
            return true;
        }
        d = c;
        c = b;
        fc = fb;
        // The end with the smaller magnitude becomes b, since the next step and the final answer
        // start from it.
        if (std::abs(lowFa) >= std::abs(highFb)) {
            a = lowA, fa = lowFa, b = highB, fb = highFb;
        } else {
            a = highB, fa = highFb, b = lowA, fb = lowFa;
        }
    }
    result.root = b;
    result.iterations = maxIterations;
    // Running out of iterations still gives true, so a caller must look at this flag to tell an
    // estimate from a converged root.
    result.exceededMaxIterations = true;
    return true;
}

float PolynomialRootBound(const Polynomial& polynomial, float epsilon) {
    Polynomial compressed = polynomial;
    compressed.Compress(epsilon);
    const int degree = compressed.GetDegree();
    // A constant, or a polynomial that is zero throughout, has no bounded set of roots.
    if (degree <= 0 || std::abs(compressed.GetCoefficient(degree)) <= epsilon) return -1;
    float largest = 0;
    for (int i = 0; i < degree; ++i) largest = std::max(largest, std::abs(compressed.GetCoefficient(i)));
    // Compress has made the leading coefficient 1, so its sign does not matter. For x^2 - 5x + 6
    // the bound is 1 + 6 = 7, beyond the roots 2 and 3.
    return 1 + largest / compressed.GetCoefficient(degree);
}

bool FindPolynomialRoots(const Polynomial& polynomial, std::vector<float>& roots, int digits, float min, float max,
                         float epsilon) {
    PolynomialRootFinder finder(epsilon);
    const bool found = finder.Find(polynomial, digits, min, max);
    roots = found ? finder.GetRoots() : std::vector<float>{};
    return found;
}

bool FindPolynomialRoots(const Polynomial& polynomial, std::vector<float>& roots, int digits, float epsilon) {
    const float bound = PolynomialRootBound(polynomial, ZeroTolerance);
    // A real bound is at least 1, so -1 cannot be mistaken for one.
    if (bound == -1) {
        roots.clear();
        return false;
    }
    return FindPolynomialRoots(polynomial, roots, digits, -bound, bound, epsilon);
}

}  // namespace undercut::geometry::EquationSolver
