/*
 * Checks numerical integration and differential equation solvers against closed-form answers.
 * Integrators return their estimate, and NaN where too few samples are requested; counting lambdas
 * show how often they evaluate the function. The solvers advance a time and a state by one fixed
 * step per Update, calling back for the derivatives, so the tests call Update in a loop and
 * compare the final state with the exact solution.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "geometry/numeric/Integrator.h"
#include "geometry/numeric/OdeSolver.h"

namespace undercut::geometry {
namespace {

// The integrands are plain function pointers, so the lambdas in the table must not capture
// anything.
struct IntegralCase {
    const char* name;
    float (*function)(float);
    float a, b, exact;
};

// The exact values come from antiderivatives. For the cubic, x^4 / 4 - x^2 + x is 2 at the upper
// end and -1.75 at the lower, a difference of 3.75.
const IntegralCase integrals[] = {
    {"cubic", [](float x) { return x * x * x - 2 * x + 1; }, -1, 2, 3.75f},
    {"sine", [](float x) { return std::sin(x); }, 0, Math::Pi, 2},
    {"exponential", [](float x) { return std::exp(x); }, 0, 1, 1.7182818f},
    {"reciprocal", [](float x) { return 1 / x; }, 1, 3, 1.0986123f},
};

TEST(Integrator, RulesApproachTheClosedForms) {
    for (const IntegralCase& c : integrals) {
        EXPECT_NEAR(Integrator::TrapezoidRule(c.function, 2001, c.a, c.b), c.exact, 2e-5f * (1 + std::abs(c.exact)))
            << c.name;
        EXPECT_NEAR(Integrator::Romberg(c.function, 8, c.a, c.b), c.exact, 2e-5f * (1 + std::abs(c.exact))) << c.name;
        // The looser tolerance reflects that this rule uses five samples in all, whereas the
        // trapezoid rule above takes 2001.
        EXPECT_NEAR(Integrator::GaussLegendre(c.function, c.a, c.b), c.exact, 1e-3f) << c.name;
        // Swapping the ends negates the result.
        EXPECT_FLOAT_EQ(Integrator::Romberg(c.function, 6, c.b, c.a), -Integrator::Romberg(c.function, 6, c.a, c.b))
            << c.name;
        EXPECT_FLOAT_EQ(Integrator::GaussLegendre(c.function, c.b, c.a),
                        -Integrator::GaussLegendre(c.function, c.a, c.b))
            << c.name;
    }
    // A five-point Gauss rule is exact up to degree 9, so x^9 is the highest power it must get
    // right. The expected value is 2^10 / 10 - 2^5 / 5 + 2.
    EXPECT_NEAR(Integrator::GaussLegendre([](float x) { return std::pow(x, 9.0f) - std::pow(x, 4.0f) + 1; }, 0, 2),
                102.4f - 6.4f + 2, 1e-4);
}

TEST(Integrator, RombergStaysExactBeyondOrderSixteen) {
    const auto parabola = [](float x) { return 3 * x * x; };
    // Order 18 means 2^17 + 1 = 131073 samples.
    EXPECT_NEAR(Integrator::Romberg(parabola, 18, 0, 1), 1, 1e-5);
    EXPECT_NEAR(Integrator::Romberg([](float x) { return std::cos(x); }, 17, 0, 1), std::sin(1.0f), 1e-5);
}

TEST(Integrator, CountsTheirSamplesAndRefuseTooFew) {
    int calls = 0;
    const auto counted = [&calls](float x) {
        ++calls;
        return x;
    };
    // NAN in the second place marks a sample count that must be refused without a single call.
    const std::tuple<int, float, int> trapezoids[] = {{0, NAN, 0}, {1, NAN, 0}, {2, 2, 2}, {5, 2, 5}};
    for (const auto& [samples, result, expectedCalls] : trapezoids) {
        calls = 0;
        const float value = Integrator::TrapezoidRule(counted, samples, 0, 2);
        // NaN is unequal even to itself, so the two results are compared by whether they are NaN,
        // and by value only when a number is expected.
        EXPECT_EQ(std::isnan(value), std::isnan(result)) << samples;
        if (!std::isnan(result)) {
            EXPECT_FLOAT_EQ(value, result) << samples;
        }
        EXPECT_EQ(calls, expectedCalls) << samples;
    }
    // Order n needs 2^(n - 1) + 1 samples: 2 for order 1, 5 for order 3 and 33 for order 6. An
    // implementation that evaluated earlier points again at each refinement would exceed these
    // counts.
    const std::pair<int, int> rombergs[] = {{-1, 0}, {0, 0}, {1, 2}, {3, 5}, {6, 33}};
    for (const auto& [order, expectedCalls] : rombergs) {
        calls = 0;
        const float value = Integrator::Romberg(counted, order, 0, 2);
        EXPECT_EQ(std::isnan(value), order <= 0) << order;
        EXPECT_EQ(calls, expectedCalls) << order;
    }
    calls = 0;
    EXPECT_EQ(Integrator::GaussLegendre(counted, 1, 1), 0);
    // An interval of no length is not treated specially: the function is still called at all five
    // points.
    EXPECT_EQ(calls, 5);
}

// Solves x' = x, whose exact solution is start * exp(t). Time and state are passed as both input
// and output, so Update must work in place and not overwrite values it still has to read.
template <class Solver>
float Integrate(int steps, float step, float start) {
    Solver solver(1, step, [](float, std::span<const float> x, std::span<float> dx) { dx[0] = x[0]; });
    std::vector<float> state{start};
    float t = 0;
    for (int i = 0; i < steps; ++i) solver.Update(t, state, t, state);
    EXPECT_NEAR(t, steps * step, 1e-5f * steps);
    return state[0];
}

TEST(OdeSolver, GrowthFollowsTheExponential) {
    // One step of 0.1 shows the order of each method: Euler gives 1 + 0.1, the midpoint rule adds
    // 0.1^2 / 2 to reach 1.105, and Runge-Kutta also adds 0.1^3 / 6 and 0.1^4 / 24.
    EXPECT_FLOAT_EQ(Integrate<EulerSolver>(1, 0.1f, 1), 1.1f);
    EXPECT_FLOAT_EQ(Integrate<MidpointSolver>(1, 0.1f, 1), 1.105f);
    EXPECT_FLOAT_EQ(Integrate<RungeKutta4Solver>(1, 0.1f, 1), 1.1051708f);
    const float exact = std::exp(1.0f);
    EXPECT_NEAR(Integrate<EulerSolver>(1000, 0.001f, 1), exact, 2e-3);
    EXPECT_NEAR(Integrate<MidpointSolver>(100, 0.01f, 1), exact, 1e-4);
    EXPECT_NEAR(Integrate<RungeKutta4Solver>(10, 0.1f, 1), exact, 1e-5);
}

TEST(OdeSolver, OscillatorKeepsItsPhase) {
    // x'' = -x from (1, 0) is (cos t, -sin t).
    RungeKutta4Solver solver(2, 0.01f, [](float, std::span<const float> x, std::span<float> dx) {
        dx[0] = x[1];
        dx[1] = -x[0];
    });
    std::vector<float> in{1, 0}, out(2);
    float t = 0;
    for (int i = 0; i < 314; ++i) {
        solver.Update(t, in, t, out);
        // After the swap the newest state is in the variable in, which is why the final checks
        // read from it.
        std::swap(in, out);
    }
    EXPECT_NEAR(in[0], std::cos(t), 1e-4);
    EXPECT_NEAR(in[1], -std::sin(t), 1e-4);
}

TEST(OdeSolver, EmptySystemsOnlyAdvanceTimeAndShortStatesThrow) {
    int calls = 0;
    EulerSolver empty(0, 0.5f, [&calls](float, std::span<const float>, std::span<float>) { ++calls; });
    float t = 1;
    empty.Update(t, {}, t, {});
    EXPECT_EQ(t, 1.5f);
    // The derivative function is called even when there are no components to advance.
    EXPECT_EQ(calls, 1);

    MidpointSolver solver(3, 0.1f, [](float, std::span<const float>, std::span<float> dx) { dx[2] = 1; });
    std::vector<float> shortState(2), state(3);
    // Both the input and the output span must hold as many elements as the solver's dimension of
    // 3.
    EXPECT_THROW(solver.Update(0, shortState, t, state), std::out_of_range);
    EXPECT_THROW(solver.Update(0, state, t, shortState), std::out_of_range);
}

}  // namespace
}  // namespace undercut::geometry
