/*
 * Tests root finding mostly by planting known roots, expanding them into coefficients and asking
 * the solvers to recover them. Coefficients are given from the constant term upwards throughout.
 * The closed forms for degrees one to four, Brent's method and the polynomial root finder are each
 * also given inputs without a solution, to fix what they return and what they leave in their
 * outputs. Planted roots are sorted and kept apart so that found and expected values can be
 * compared by index.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/XorShiftRandom.h"
#include "geometry/numeric/EquationSolver.h"
#include "geometry/numeric/PolynomialRootFinder.h"

namespace undercut::geometry {
namespace {

using namespace EquationSolver;

/// The monic polynomial with these roots.
Polynomial FromRoots(const std::vector<float>& roots) {
    // Starts from the constant 1 and multiplies by (x - root) in each pass: the old coefficients
    // shifted up one place, minus root times the old coefficients. Roots 1 and 2 give {1}, then
    // {-1, 1}, then {2, -3, 1}, which is x^2 - 3x + 2.
    std::vector<float> c{1};
    for (const float root : roots) {
        std::vector<float> next(c.size() + 1);
        for (size_t i = 0; i < c.size(); ++i) {
            next[i + 1] += c[i];
            next[i] -= root * c[i];
        }
        c = next;
    }
    Polynomial polynomial(int(c.size()) - 1);
    for (size_t i = 0; i < c.size(); ++i) polynomial.SetCoefficient(int(i), c[i]);
    return polynomial;
}

/// Roots at least `gap` apart, so that each is well conditioned.
std::vector<float> SpreadRoots(XorShiftRandom& random, int count, float gap) {
    std::vector<float> roots;
    // Draws again until a candidate is far enough from the roots already taken. Each accepted root
    // blocks at most 2 * gap of the range of length 6, so count and gap must leave room or the
    // loop may never end. Six roots with gap 0.4 are fine: five of them block at most 4.
    while (int(roots.size()) < count) {
        const float root = random.RangeFloat(-3, 3);
        if (std::ranges::all_of(roots, [&](float other) { return std::abs(other - root) >= gap; })) {
            roots.push_back(root);
        }
    }
    std::ranges::sort(roots);
    return roots;
}

// Copies just the first count entries, because unused slots can hold NaN, which has no place in an
// ordering and would make the sort invalid.
template <int Degree>
std::vector<float> Sorted(const EquationRoots<Degree>& roots) {
    std::vector<float> found(roots.roots.begin(), roots.roots.begin() + roots.count);
    std::ranges::sort(found);
    return found;
}

TEST(EquationSolver, ClosedFormsFindPlantedRoots) {
    XorShiftRandom random(5);
    for (int trial = 0; trial < 200; ++trial) {
        const float scale = random.RangeFloat(0.5f, 2);
        for (int degree = 1; degree <= 4; ++degree) {
            const std::vector<float> roots = SpreadRoots(random, degree, 0.5f);
            const Polynomial p = FromRoots(roots);
            float c[5] = {};
            // Scaling every coefficient leaves the roots where they are but makes the leading one
            // differ from 1, so a solver that forgot to divide by it would fail.
            for (int i = 0; i <= degree; ++i) c[i] = scale * p.GetCoefficient(i);
            std::vector<float> found;
            if (degree == 1) {
                float root;
                ASSERT_TRUE(SolveLinear(c[0], c[1], root));
                found = {root};
            } else if (degree == 2) {
                QuadraticRoots r;
                ASSERT_TRUE(SolveQuadratic(c[0], c[1], c[2], r));
                found = Sorted(r);
            } else if (degree == 3) {
                CubicRoots r;
                ASSERT_TRUE(SolveCubic(c[0], c[1], c[2], c[3], r));
                found = Sorted(r);
            } else {
                QuarticRoots r;
                ASSERT_TRUE(SolveQuartic(c[0], c[1], c[2], c[3], c[4], r));
                found = Sorted(r);
            }
            // Has to stop the test on a mismatch, since the loop below indexes found by the size
            // of roots.
            ASSERT_EQ(found.size(), roots.size()) << degree << " trial " << trial;
            for (size_t i = 0; i < roots.size(); ++i) {
                EXPECT_NEAR(found[i], roots[i], 2e-3) << degree;
                // Evaluates the unscaled polynomial, so this tolerance does not depend on the
                // random scale.
                EXPECT_NEAR(p.Eval(found[i]), 0, 1e-2) << degree;
            }
        }
    }
}

TEST(EquationSolver, ClosedFormsReportDegenerateCases) {
    QuadraticRoots quadratic;
    // The discriminant of x^2 + 2x + 1 is 4 - 4 = 0. The double root is reported once and the
    // unused slot is NaN, unlike the quartic solver, which repeats such roots.
    EXPECT_TRUE(SolveQuadratic(1, 2, 1, quadratic));
    EXPECT_EQ(quadratic.count, 1);
    EXPECT_EQ(quadratic.roots[0], -1);
    EXPECT_TRUE(std::isnan(quadratic.roots[1]));
    EXPECT_FALSE(SolveQuadratic(1, 0, 1, quadratic));
    EXPECT_EQ(quadratic.count, 0);
    // With a zero leading coefficient the equation becomes 4 + 2x = 0 and is solved as linear.
    // When the linear coefficient is zero too, as in the last quadratic call, only the constant 4
    // is left and there is no root.
    EXPECT_TRUE(SolveQuadratic(4, 2, 0, quadratic));
    EXPECT_EQ(quadratic.count, 1);
    EXPECT_EQ(quadratic.roots[0], -2);
    EXPECT_FALSE(SolveQuadratic(4, 0, 0, quadratic));

    CubicRoots cubic;
    // x^3 - 1 has one real root; its complex pair is not counted.
    EXPECT_TRUE(SolveCubic(-1, 0, 0, 1, cubic));
    EXPECT_EQ(cubic.count, 1);
    EXPECT_NEAR(cubic.roots[0], 1, 1e-6);
    EXPECT_FALSE(SolveCubic(1, 0, 0, 0, cubic));

    float root = 0;
    EXPECT_FALSE(SolveLinear(1, 0, root));
    EXPECT_TRUE(std::isnan(root));
}

TEST(EquationSolver, QuarticsKeepTheirRepeatedRoots) {
    // A root is listed as many times as its multiplicity, and complex roots are left out, so x^2
    // (x^2 + 1) expects two zeros and nothing more.
    struct Case {
        std::array<float, 5> c;
        std::vector<float> roots;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 1}, {0, 0, 0, 0}},     // x^4
        {{1, -4, 6, -4, 1}, {1, 1, 1, 1}},   // (x - 1)^4
        {{0, 0, -1, 0, 1}, {-1, 0, 0, 1}},   // x^2 (x^2 - 1)
        {{0, 0, 1, 0, 1}, {0, 0}},           // x^2 (x^2 + 1)
        {{1, 0, -2, 0, 1}, {-1, -1, 1, 1}},  // (x^2 - 1)^2
        // A double root off the centre leaves the resolvent cubic a double root too.
        {{-4.5f, 7.5f, -0.5f, -3.5f, 1}, {-1.5f, 1, 1, 3}},      // (x - 1)^2 (x - 3) (x + 1.5)
        {{4.5f, 12.75f, 13.25f, 6, 1}, {-2, -1.5f, -1.5f, -1}},  // (x + 1.5)^2 (x + 1) (x + 2)
    };
    for (const Case& test : cases) {
        QuarticRoots roots;
        EXPECT_TRUE(SolveQuartic(test.c[0], test.c[1], test.c[2], test.c[3], test.c[4], roots)) << test.c[2];
        // Pointwise also fails if the two lists differ in length, so a lost or extra repeated root
        // is caught.
        EXPECT_THAT(Sorted(roots), testing::Pointwise(testing::FloatNear(1e-3f), test.roots)) << test.c[2];
    }
}

TEST(EquationSolver, BrentsMethodConvergesOnASignChange) {
    const auto cubic = [](float t) { return t * t * t - 2 * t - 5; };  // The root is 2.0945515.
    BrentsRoot result;
    // The cubic is -1 at 2 and 16 at 3, so the interval brackets a root.
    ASSERT_TRUE(FindRootBrent(cubic, 2, 3, 100, -1e-6f, 1e-6f, 1e-7f, 1e-7f, result));
    EXPECT_NEAR(result.root, 2.0945515f, 1e-5);
    EXPECT_FALSE(result.exceededMaxIterations);

    // The values 16 at 3 and 51 at 4 have the same sign, so no root is bracketed and the result
    // becomes NaN. The next call fails because its ends are in reverse order.
    EXPECT_FALSE(FindRootBrent(cubic, 3, 4, 100, -1e-6f, 1e-6f, 1e-7f, 1e-7f, result));
    EXPECT_TRUE(std::isnan(result.root));
    EXPECT_FALSE(FindRootBrent(cubic, 3, 2, 100, -1e-6f, 1e-6f, 1e-7f, 1e-7f, result));

    int calls = 0;
    const auto line = [&calls](float t) {
        ++calls;
        return t - 1;
    };
    // The function is already 0 at the left end, so the search must return after that single
    // evaluation without looking at the right end.
    ASSERT_TRUE(FindRootBrent(line, 1, 5, 100, -1e-6f, 1e-6f, 0, 0, result));
    EXPECT_EQ(result.root, 1);
    EXPECT_EQ(calls, 1);

    // Running out of iterations still returns true; callers who need the accuracy must look at
    // exceededMaxIterations. The zero tolerances keep the search from stopping early.
    ASSERT_TRUE(FindRootBrent(cubic, 0, 3, 1, 0, 0, 0, 0, result));
    EXPECT_TRUE(result.exceededMaxIterations);
    EXPECT_EQ(result.iterations, 1);
}

TEST(Polynomial, DerivesAndCompresses) {
    // 4 + 2x is divided by its leading coefficient 2 and becomes 2 + x.
    Polynomial p = Polynomial::FromCoefficients({4, 2});
    p.Compress();
    EXPECT_EQ(p.GetDegree(), 1);
    EXPECT_EQ(p.GetCoefficient(0), 2);
    EXPECT_EQ(p.GetCoefficient(1), 1);
    // With all coefficients zero there is no leading term to divide by, so the polynomial keeps
    // its degree of 2.
    Polynomial zero(2);
    zero.Compress();
    EXPECT_EQ(zero.GetDegree(), 2);

    const Polynomial cubic = Polynomial::FromCoefficients({1, -2, 0, 3});
    const Polynomial derivative = cubic.CalcDerivative();
    EXPECT_EQ(derivative.GetDegree(), 2);
    // The derivative of 1 - 2x + 3x^3 is -2 + 9x^2, which is 34 at 2.
    EXPECT_EQ(derivative.Eval(2), -2 + 9 * 4);
    EXPECT_EQ(cubic.Eval(2), 1 - 4 + 24);
    EXPECT_EQ(Polynomial::FromCoefficients({7}).CalcDerivative().Eval(3), 0);
    // A negative degree is raised to 0, so even this polynomial has a constant term.
    EXPECT_EQ(Polynomial(-3).GetDegree(), 0);
    EXPECT_THROW(cubic.GetCoefficient(4), std::out_of_range);
}

TEST(PolynomialRootFinder, FindsEveryPlantedRoot) {
    XorShiftRandom random(9);
    for (int trial = 0; trial < 60; ++trial) {
        // Degrees 1 to 6 take turns, going past the four that the closed forms handle.
        const std::vector<float> roots = SpreadRoots(random, 1 + trial % 6, 0.4f);
        const Polynomial p = FromRoots(roots);
        std::vector<float> found;
        ASSERT_TRUE(FindPolynomialRoots(p, found, 5, 1e-4f)) << trial;
        ASSERT_EQ(found.size(), roots.size()) << trial;
        for (size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(found[i], roots[i], 2e-3) << trial;
    }
    std::vector<float> found;
    ASSERT_TRUE(FindPolynomialRoots(Polynomial::FromCoefficients({-2, 0, 1}), found, 6));
    EXPECT_THAT(found,
                testing::ElementsAre(testing::FloatNear(-1.4142135f, 1e-5), testing::FloatNear(1.4142135f, 1e-5)));
    EXPECT_FALSE(FindPolynomialRoots(Polynomial::FromCoefficients({1, 0, 1}), found, 6));
    EXPECT_TRUE(found.empty());
}

TEST(PolynomialRootFinder, ConstantsHaveNoRoots) {
    // The bound is 1 plus the largest ratio of a lower coefficient to the leading one, here 1 + 4
    // / 1 = 5, and the real roots -2 and 2 lie within it. A result of -1 means no bound exists,
    // for a constant or an all-zero polynomial.
    EXPECT_EQ(PolynomialRootBound(Polynomial::FromCoefficients({-4, 0, 1})), 5);
    EXPECT_EQ(PolynomialRootBound(Polynomial::FromCoefficients({3})), -1);
    EXPECT_EQ(PolynomialRootBound(Polynomial(3)), -1);

    PolynomialRootFinder finder(1e-5f);
    EXPECT_FALSE(finder.Find(Polynomial::FromCoefficients({3}), 6, -10, 10));
    EXPECT_TRUE(finder.GetRoots().empty());
    // Starts with a stale entry to show that a failed search empties the vector.
    std::vector<float> found{1};
    EXPECT_FALSE(FindPolynomialRoots(Polynomial::FromCoefficients({0}), found, 6, -1, 1, 1e-5f));
    EXPECT_TRUE(found.empty());
}

TEST(PolynomialRootFinder, BisectionOfATinyIntervalGivesItsMiddle) {
    const Polynomial line = Polynomial::FromCoefficients({-1, 1});
    float root = 0;
    ASSERT_TRUE(PolynomialRootFinder::Bisect(line, 0, root, 0.9f, 1.1f));
    EXPECT_EQ(root, 1.0f);
    ASSERT_TRUE(PolynomialRootFinder::Bisect(line, 6, root, 0.5f, 3));
    EXPECT_NEAR(root, 1, 1e-6);
    // The line is positive at both 2 and 3, so there is no sign change to close in on and the root
    // is set to NaN.
    EXPECT_FALSE(PolynomialRootFinder::Bisect(line, 6, root, 2, 3));
    EXPECT_TRUE(std::isnan(root));
    // An interval too short for one step, and a request for more digits than a float holds.
    const Polynomial steep = Polynomial::FromCoefficients({-1000, 1000});
    ASSERT_TRUE(PolynomialRootFinder::Bisect(steep, 0, root, 0.99f, 1.01f));
    EXPECT_EQ(root, 1.0f);
    ASSERT_TRUE(PolynomialRootFinder::Bisect(steep, 1000000000, root, 0, 3));
    EXPECT_NEAR(root, 1, 1e-6);
}

}  // namespace
}  // namespace undercut::geometry
