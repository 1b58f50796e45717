#include "geometry/numeric/PolynomialRootFinder.h"

#include <cmath>

#include "base/Math.h"
#include "geometry/numeric/EquationSolver.h"

namespace undercut::geometry {

bool PolynomialRootFinder::Find(const Polynomial& polynomial, int digits, float min, float max) {
    roots.clear();
    // A constant has no roots to bracket, and its derivative would be a constant again.
    if (polynomial.GetDegree() <= 0) return false;

    float root = NotANumber;
    if (polynomial.GetDegree() == 1) {
        if (Bisect(polynomial, digits, root, min, max)) roots.push_back(root);
        return !roots.empty();
    }

    // Between two neighbouring turning points the polynomial is monotonic, so each bracket holds one root at most.
    std::vector<float> candidates;
    if (!Find(polynomial.CalcDerivative(), digits, min, max)) {
        if (Bisect(polynomial, digits, root, min, max)) candidates.push_back(root);
    } else {
        const std::vector<float> turns = roots;
        if (Bisect(polynomial, digits, root, min, turns.front())) candidates.push_back(root);
        for (size_t i = 0; i + 1 < turns.size(); ++i) {
            if (Bisect(polynomial, digits, root, turns[i], turns[i + 1])) candidates.push_back(root);
        }
        if (Bisect(polynomial, digits, root, turns.back(), max)) candidates.push_back(root);
    }

    roots.clear();
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i == 0 || candidates[i] - candidates[i - 1] > epsilon) roots.push_back(candidates[i]);
    }
    return !roots.empty();
}

bool PolynomialRootFinder::Bisect(const Polynomial& polynomial, int digits, float& root, float x0, float x1) {
    float f0 = polynomial.Eval(x0);
    if (std::abs(f0) <= ZeroTolerance) {
        root = x0;
        return true;
    }
    const float f1 = polynomial.Eval(x1);
    if (std::abs(f1) <= ZeroTolerance) {
        root = x1;
        return true;
    }
    root = NotANumber;
    if (f0 * f1 > 0) return false;

    constexpr float Ln10 = 2.3025851f, Ln2 = 0.6931472f;
    const int steps = Math::ToInt((static_cast<float>(digits) * Ln10 + std::log(x1 - x0)) / Ln2 + 0.5f);
    // An interval too small for a single step still has its middle to offer.
    root = (x0 + x1) * 0.5f;
    for (int i = 0; i < steps; ++i) {
        const float middle = (x0 + x1) * 0.5f;
        root = middle;
        if (middle == x0 || middle == x1) break;  // Nothing is left to halve in single precision.
        const float fm = polynomial.Eval(middle);
        if (f0 * fm < 0) {
            x1 = middle;
        } else if (f0 * fm > 0) {
            x0 = middle;
            f0 = fm;
        } else {
            break;
        }
    }
    return true;
}

}  // namespace undercut::geometry
