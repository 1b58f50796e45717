#include <cmath>

#include "geometry/numeric/EquationSolver.h"
#include "geometry/numeric/Integrator.h"
#include "geometry/numeric/LinearSystem.h"
#include "geometry/numeric/OdeSolver.h"
#include "geometry/numeric/Polynomial.h"
#include "geometry_tests/common/SceneRegistry.h"

// Root finding, quadrature, linear systems, differential equations and polynomial roots, as graphs and log lines.
namespace undercut::geometry_tests {
namespace {

/// The root of x^3 - 2x - 1 that Brent's method finds in a range.
class RootFindingTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override { fields.Add("rangeMin", rangeMin).Add("rangeMax", rangeMax); }
    static float Evaluate(float x) { return x * x * x - 2 * x - 1; }
    void OnDrawGizmos() override {
        SetColorGray();
        DrawFunctionGraph(&Evaluate, 100, rangeMin, rangeMax);
        BrentsRoot result;
        if (!EquationSolver::FindRootBrent(&Evaluate, rangeMin, rangeMax, 128, -1e-5f, 1e-5f, 1e-5f, 1e-5f, result)) {
            LogInfo("No root in the range");
            return;
        }
        SetColorBlue();
        DrawPoint2({result.root, 0});
        LogInfo("Root: ", result.root);
    }
    float rangeMin = 0, rangeMax = 2;
};

/// Three rules for the integral of sin x + x / 2, beside its exact value.
class IntegrationTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("rangeMin", rangeMin).Add("rangeMax", rangeMax).Add("trapezoidSamples", trapezoidSamples);
        fields.Add("rombergOrder", rombergOrder);
    }
    static float Evaluate(float x) { return std::sin(x) + x / 2; }
    float ExactIntegral() const {
        const auto antiderivative = [](float x) { return -std::cos(x) + x * x / 4; };
        return antiderivative(rangeMax) - antiderivative(rangeMin);
    }
    void OnDrawGizmos() override {
        SetColorGray();
        DrawFunctionGraph(&Evaluate, 100, rangeMin, rangeMax);
        LogInfo("Exact ", ExactIntegral(), ", trapezoid ",
                Integrator::TrapezoidRule(&Evaluate, trapezoidSamples, rangeMin, rangeMax), ", Romberg ",
                Integrator::Romberg(&Evaluate, rombergOrder, rangeMin, rangeMax), ", Gauss-Legendre ",
                Integrator::GaussLegendre(&Evaluate, rangeMin, rangeMax));
    }
    float rangeMin = 0, rangeMax = 3;
    int trapezoidSamples = 8, rombergOrder = 4;
};

/// A 3 x 3 system solved by the fixed-size and the general solver; the solution is drawn as a point.
class LinearSystemTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("row0", rows[0]).Add("row1", rows[1]).Add("row2", rows[2]).Add("b", b);
    }
    void OnDrawGizmos() override {
        FloatMatrix a(3, 3);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) a(r, c) = rows[r][c];
        }
        Vector3 x;
        const bool solved = LinearSystem::Solve3(a, b, x);
        std::vector<float> general;
        const bool generalSolved = LinearSystem::Solve(a, {b.x, b.y, b.z}, general);
        SetColorBlue();
        if (solved) DrawPoint3(x);
        LogInfo(
            "Solve3 ", solved, " ", VectorMath::ToString(x), "; Gauss-Jordan ", generalSolved,
            generalSolved ? " " + VectorMath::ToString(Vector3{general[0], general[1], general[2]}) : std::string());
    }
    std::array<Vector3, 3> rows{{{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}};
    Vector3 b{1, 2, 3};
};

/// Euler (blue), midpoint (red) and Runge-Kutta (green) steps of dx/dt = -x or dx/dt = cos t against the exact curve.
class OdeSolverTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("problem", problem).Add("step", step).Add("showEuler", showEuler).Add("showMidpoint", showMidpoint);
        fields.Add("showRungeKutta", showRungeKutta);
    }
    void OnDrawGizmos() override {
        const bool decay = problem == 0;
        const OdeFunction derivative = [decay](float t, std::span<const float> x, std::span<float> dx) {
            dx[0] = decay ? -x[0] : std::cos(t);
        };
        const auto exact = [decay](float t) { return decay ? std::exp(-t) : std::sin(t); };
        const float t0 = 0, t1 = 6, x0 = decay ? 1.0f : 0.0f, h = std::max(step, 0.01f);
        std::vector<Vector2> curve;
        for (float t = t0; t <= t1; t += h) curve.push_back({t, exact(t) * drawScale});
        SetColorGray();
        DrawPolyline2(curve);
        const auto run = [&](OdeSolverBase&& solver, bool show, Color colour) {
            std::vector<Vector2> points;
            std::vector<float> x{x0};
            for (float t = t0; t <= t1;) {
                points.push_back({t, x[0] * drawScale});
                solver.Update(t, x, t, x);
            }
            SetColor(colour);
            if (show) DrawPolyline2(points);
            return x[0];
        };
        const float euler = run(EulerSolver(1, h, derivative), showEuler, Color::Blue);
        const float midpoint = run(MidpointSolver(1, h, derivative), showMidpoint, Color::Red);
        const float rungeKutta = run(RungeKutta4Solver(1, h, derivative), showRungeKutta, Color::Green);
        LogInfo("At the end: Euler ", euler, ", midpoint ", midpoint, ", Runge-Kutta ", rungeKutta);
    }
    int problem = 0;
    float step = 0.5f;
    float drawScale = 2;
    bool showEuler = true, showMidpoint = true, showRungeKutta = true;
};

/// The real roots of a quartic, by bisection between the derivative's roots and in closed form.
class PolynomialRootsTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        for (int i = 0; i < 5; ++i) fields.Add(fmt::format("c{}", i), c[i]);
        fields.Add("digits", digits);
    }
    void OnDrawGizmos() override {
        Polynomial polynomial(4);
        for (int i = 0; i < 5; ++i) polynomial.SetCoefficient(i, c[i]);
        SetColorGray();
        DrawFunctionGraph([&](float x) { return polynomial.Eval(x); }, 200, -3, 3);
        std::vector<float> roots;
        const bool found = EquationSolver::FindPolynomialRoots(polynomial, roots, digits);
        QuarticRoots closed;
        EquationSolver::SolveQuartic(c[0], c[1], c[2], c[3], c[4], closed);
        SetColorBlue();
        std::string text;
        for (const float root : roots) {
            DrawPoint2({root, 0});
            text += fmt::format(" {}", root);
        }
        std::string closedText;
        for (int i = 0; i < closed.count; ++i) closedText += fmt::format(" {}", closed.roots[i]);
        LogInfo("Found ", found, ":", text, "; in closed form:", closedText);
    }
    std::array<float, 5> c{0.5f, 1, -2.5f, 0, 1};
    int digits = 5;
};

[[maybe_unused]] const bool numericScenesRegistered = [] {
    SceneRegistry::AddPlain<RootFindingTest>("RootFindingTest");
    SceneRegistry::AddPlain<IntegrationTest>("IntegrationTest");
    SceneRegistry::AddPlain<LinearSystemTest>("LinearSystemTest");
    SceneRegistry::AddPlain<OdeSolverTest>("OdeSolverTest");
    SceneRegistry::AddPlain<PolynomialRootsTest>("PolynomialRootsTest");
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
