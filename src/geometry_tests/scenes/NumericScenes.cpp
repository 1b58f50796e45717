/*
 * Registers five scenes that run numeric routines and show the outcome as curves, log lines or
 * panel texts. The root, integral and differential equation scenes recompute their results inside
 * `OnDrawGizmos` from the current fields. The linear system and polynomial scenes are panels:
 * `Update` compares each switch with its last seen value, and a flip either way runs the work once
 * and stores texts that `OnDrawGizmos` logs. Typed coefficients pass through `ParseCell`, and one
 * that it rejects stops that solve with a message.
 */
#include "geometry_tests/scenes/NumericScenes.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "geometry/numeric/EquationSolver.h"
#include "geometry/numeric/Integrator.h"
#include "geometry/numeric/LinearSystem.h"
#include "geometry/numeric/Polynomial.h"

// Root finding, quadrature, linear systems, differential equations and polynomial roots, as graphs, panels and log
// lines.
namespace undercut::geometry_tests {

// The text is cut to its first and last characters that are neither space nor tab, and must then
// be consumed whole. " +2.5 " gives 2.5, while "2.5x" stops at the x and gives nothing, as do a
// blank text, a lone plus and a number outside float's range.
std::optional<float> ParseCell(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') ++begin;  // A leading plus is a number too, which from_chars does not take.
    float value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

void RootFindingTest::ListFields(TestFields& fields) {
    fields.Add("functionKind", functionKind).Add("rangeMin", rangeMin).Add("rangeMax", rangeMax);
}

float RootFindingTest::Evaluate(float x) const {
    switch (static_cast<Function>(functionKind)) {
        case Function::CubicAboveZero: return x * x * x + 0.5f * x * x + 2;
        case Function::CubicThroughZero: return x * x * x - 2 * x;
        case Function::Exponential: return std::exp(x);
    }
    return 0;
}

void RootFindingTest::OnDrawGizmos() {
    const auto function = [this](float x) { return Evaluate(x); };
    SetColorGray();
    DrawFunctionGraph(function, 100, rangeMin, rangeMax);
    BrentsRoot result;
    // With the defaults, x^3 - 2x is 1 at -1 and -0.875 at 0.5, so the sign changes and the root
    // is 0. The exponential has no real root, so it takes this branch.
    if (!EquationSolver::FindRootBrent(function, rangeMin, rangeMax, 128, -1e-5f, 1e-5f, 1e-5f, 1e-5f, result)) {
        LogInfo("No root in the range");
        return;
    }
    SetColorBlue();
    DrawPoint2({result.root, 0});
    LogInfo("Root: ", result.root);
}

void IntegrationTest::ListFields(TestFields& fields) {
    fields.Add("functionKind", functionKind).Add("rangeMin", rangeMin).Add("rangeMax", rangeMax);
    fields.Add("trapezoidSamples", trapezoidSamples).Add("rombergOrder", rombergOrder);
}

float IntegrationTest::Evaluate(float x) const {
    switch (static_cast<Function>(functionKind)) {
        case Function::SquareRoot: return std::sqrt(x);
        case Function::Parabola: return 0.1f * x * x;
        case Function::SineAboveOne: return std::sin(x) + 2;
    }
    return 0;
}

// The antiderivative at `rangeMax` less that at `rangeMin`, so a new function needs an entry here
// as well as in `Evaluate`. The default, the root of x from 0 to 4, gives 2 * 8 / 3 = 5.333. That
// kind needs a range from 0 up, because a negative number's power 1.5 is NaN.
float IntegrationTest::ExactIntegral() const {
    const float a = rangeMin, b = rangeMax;
    switch (static_cast<Function>(functionKind)) {
        case Function::SquareRoot: return 2 * std::pow(b, 1.5f) / 3 - 2 * std::pow(a, 1.5f) / 3;
        case Function::Parabola: return b * b * b * 0.033333335f - a * a * a * 0.033333335f;  // x^3 / 30.
        case Function::SineAboveOne: return (2 * b - std::cos(b)) - (2 * a - std::cos(a));
    }
    return 0;
}

void IntegrationTest::OnDrawGizmos() {
    const auto function = [this](float x) { return Evaluate(x); };
    SetColorGray();
    DrawFunctionGraph(function, 100, rangeMin, rangeMax);
    const float exact = ExactIntegral();
    // The rules run at every frame, and each Romberg order doubles the samples: beyond these the viewer would stall.
    constexpr int MaxTrapezoidSamples = 1 << 20, MaxRombergOrder = 21;
    // NaN stands for a rule that was refused, so one excessive setting does not keep the other
    // values from the log.
    float trapezoid = std::numeric_limits<float>::quiet_NaN(), romberg = trapezoid;
    if (trapezoidSamples > MaxTrapezoidSamples) {
        LogError(fmt::format("trapezoidSamples {} is more than {}", trapezoidSamples, MaxTrapezoidSamples));
    } else {
        trapezoid = Integrator::TrapezoidRule(function, trapezoidSamples, rangeMin, rangeMax);
    }
    if (rombergOrder > MaxRombergOrder) {
        LogError(fmt::format("rombergOrder {} is more than {}", rombergOrder, MaxRombergOrder));
    } else {
        romberg = Integrator::Romberg(function, rombergOrder, rangeMin, rangeMax);
    }
    const float gauss = Integrator::GaussLegendre(function, rangeMin, rangeMax);
    LogInfo("Exact ", exact, ", trapezoid ", trapezoid, ", Romberg ", romberg, ", Gauss-Legendre ", gauss);
}

void LinearSystemTest::ListFields(TestFields& fields) {
    fields.Add("size", sizeText).Add("resize", resize);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) fields.Add(fmt::format("A row {} column {}", i, j), matrixCells[i][j]);
        fields.Add(fmt::format("= b row {}", i), rhsCells[i]);
    }
    fields.Add("solve", solve);
    for (int j = 0; j < size; ++j) fields.Add(fmt::format("x{}", j), solutionCells[j]);
}

void LinearSystemTest::Resize(int n) {
    size = n;
    matrixCells.assign(static_cast<size_t>(n), std::vector<std::string>(static_cast<size_t>(n), DefaultCell));
    rhsCells.assign(static_cast<size_t>(n), DefaultCell);
    solutionCells.assign(static_cast<size_t>(n), "");
    solution = solutionCells;
    // Emitted last, when `size` and the cell vectors agree again, because `ListFields` indexes
    // those vectors up to `size`.
    fieldsChanged.Emit();
}

// Each early return changes only `status`, so the last solution stays on the panel until a solve
// succeeds or `Resize` clears it. Rows (2, 0) and (0, 4) with b = (2, 8) give the cells 1 and 2.
void LinearSystemTest::Solve() {
    FloatMatrix a(size, size);
    std::vector<float> b(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const std::optional<float> cell = ParseCell(matrixCells[i][j]);
            if (!cell) {
                status = ParseError;
                return;
            }
            a(i, j) = *cell;
        }
        const std::optional<float> cell = ParseCell(rhsCells[i]);
        if (!cell) {
            status = ParseError;
            return;
        }
        b[i] = *cell;
    }
    std::vector<float> x;
    if (!LinearSystem::Solve(a, b, x)) {
        status = Unsolvable;
        return;
    }
    for (int j = 0; j < size; ++j) solution[j] = fmt::format("{}", x[j]);
    solutionCells = solution;
    status = Solved;
}

void LinearSystemTest::Start() {
    Resize(2);
    sizeText = fmt::format("{}", size);
    status.clear();
    // Taking over the switches' present values keeps a scene that starts with one of them set from
    // acting on it at its first `Update`.
    lastResize = resize;
    lastSolve = solve;
}

void LinearSystemTest::Update() {
    // Undoes typing in the solution's cells. It comes first, so that a `Solve` in this same frame
    // still writes its fresh texts afterwards.
    solutionCells = solution;
    if (resize != lastResize) {
        // A size that is no positive whole number is ignored.
        int n = 0;
        // from_chars skips no blanks and takes no plus: "3" is a size, while " 3", "+3", "3.5" and
        // a number too large for int are not.
        const auto [at, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), n);
        if (error == std::errc() && at == sizeText.data() + sizeText.size() && n > 0) {
            if (n <= MostUnknowns) {
                Resize(n);
            } else {
                status = fmt::format("The panel takes systems of up to {} unknowns", MostUnknowns);
            }
        }
    }
    // Stored even when the size was refused, so a flip is answered once and not at every frame.
    lastResize = resize;
    if (solve != lastSolve) Solve();
    lastSolve = solve;
}

void LinearSystemTest::OnDrawGizmos() {
    std::string solution;
    for (const std::string& cell : solutionCells) solution += (solution.empty() ? "" : ", ") + cell;
    LogInfo(size, " x ", size, " system. ", status.empty() ? "Not solved yet" : status, "; x = (", solution, ")");
}

void OdeSolverTest::ListFields(TestFields& fields) {
    fields.Add("problemIndex", problemIndex).Add("showEuler", showEuler).Add("showMidpoint", showMidpoint);
    fields.Add("showRungeKutta", showRungeKutta);
}

void OdeSolverTest::Awake() {
    constexpr float Pi = 3.1415927f;
    // Each initial value has to equal the exact solution at the start, or the curves would belong
    // to different solutions. For the second problem that is (sin 0 + 2) * cos 0 = 2.
    problems = {
        {0, 4, 1, 0.5f, [](float, std::span<const float> x, std::span<float> dx) { dx[0] = x[0]; },
         [](float t) { return std::exp(t); }, 0.1f},
        {0, 4, 2, 0.3f,
         [](float t, std::span<const float> x, std::span<float> dx) {
             dx[0] = std::cos(t) * std::cos(t) - x[0] * std::tan(t);
         },
         [](float t) { return (std::sin(t) + 2) * std::cos(t); }, 0.1f},
        {Pi, 7, 146.11365f, 0.3f,
         [](float t, std::span<const float> x, std::span<float> dx) {
             dx[0] = t * t * t * t * std::sin(2 * t) - t * t + 4 * t * t * t + 2 * x[0] / t;
         },
         [](float t) {
             // 12.566371 is 4 Pi, which cancels 4t at the start. The bracket is then -6 Pi^2 and
             // the value 1.5 Pi^4, about 146.1136, which is the initial value above.
             return -(t * t / 4) *
                    (4 * t - 8 * t * t + (2 * t * t - 1) * std::cos(2 * t) - 2 * t * std::sin(2 * t) - 12.566371f + 1);
         },
         0.001f},
    };
}

OdeSolverTest::Curves OdeSolverTest::Compute() const {
    if (problemIndex < 0 || problemIndex >= static_cast<int>(problems.size())) {
        throw std::out_of_range(fmt::format("No problem {}: the problems run from 0 to {}", problemIndex,
                                            static_cast<int>(problems.size()) - 1));
    }
    const OdeProblem& p = problems[static_cast<size_t>(problemIndex)];
    Curves curves;
    for (float t = p.tStart; t <= p.tEnd; t += p.step) curves.exact.push_back({t, p.exactSolution(t) * p.drawScale});
    // Euler runs to the end inclusive, the two others stop short of it, as the comparison was first drawn.
    const auto run = [&p](OdeSolverBase&& solver, bool toTheEnd) {
        std::vector<Vector2> points;
        std::vector<float> x{p.initialValue};
        // The loop has no increment because `Update` gets t and x both as the present state and as
        // the place for the next one. The point is stored first, so a curve begins at the initial
        // value. For the first problem, from 0 to 4 by 0.5, Euler gets nine points, and the two
        // others get eight, ending at 3.5.
        for (float t = p.tStart; toTheEnd ? t <= p.tEnd : t < p.tEnd;) {
            points.push_back({t, x[0] * p.drawScale});
            solver.Update(t, x, t, x);
        }
        return points;
    };
    curves.euler = run(EulerSolver(1, p.step, p.derivative), true);
    curves.midpoint = run(MidpointSolver(1, p.step, p.derivative), false);
    curves.rungeKutta = run(RungeKutta4Solver(1, p.step, p.derivative), false);
    return curves;
}

void OdeSolverTest::OnDrawGizmos() {
    const Curves curves = Compute();
    SetColorGray();
    DrawPolyline2(curves.exact);
    if (showEuler) {
        SetColorBlue();
        DrawPolyline2(curves.euler);
    }
    if (showMidpoint) {
        SetColor(Color::Red);
        DrawPolyline2(curves.midpoint);
    }
    if (showRungeKutta) {
        SetColor(Color::Green);
        DrawPolyline2(curves.rungeKutta);
    }
    // An empty curve gives a default point, since back() on an empty vector is undefined.
    const auto last = [](const std::vector<Vector2>& curve) { return curve.empty() ? Vector2{} : curve.back(); };
    LogInfo("Last points: exact ", VectorMath::ToString(last(curves.exact)), ", Euler ",
            VectorMath::ToString(last(curves.euler)), ", midpoint ", VectorMath::ToString(last(curves.midpoint)),
            ", Runge-Kutta ", VectorMath::ToString(last(curves.rungeKutta)));
}

void PolynomialRootsTest::ListFields(TestFields& fields) {
    for (int r = 0; r < RowCount; ++r) {
        std::vector<std::string>& cells = coefficientCells[r];
        // The highest power is listed first, though cell k belongs to x^k. The counter is an int
        // because an unsigned one would never fall below 0 and end the loop.
        for (int k = static_cast<int>(cells.size()) - 1; k >= 0; --k) {
            fields.Add(k > 0 ? fmt::format("degree {}: x^{}", r + 1, k) : fmt::format("degree {}: constant", r + 1),
                       cells[k]);
        }
        fields.Add(fmt::format("degree {}: solve", r + 1), solveSwitches[r]);
    }
}

void PolynomialRootsTest::Awake() {
    for (int r = 0; r < RowCount; ++r) {
        // Degree r + 1 has r + 2 coefficients: row 0 gets 2 cells and row 4 gets 6.
        coefficientCells[r].assign(static_cast<size_t>(r + 2), LinearSystemTest::DefaultCell);
        resultTexts[r] = NotSolved;
    }
}

void PolynomialRootsTest::Update() {
    for (int r = 0; r < RowCount; ++r) {
        if (solveSwitches[r] != lastSwitches[r]) SolveRow(r);
        lastSwitches[r] = solveSwitches[r];
    }
}

void PolynomialRootsTest::SolveRow(int row) {
    std::vector<float> coefficients;
    for (const std::string& cell : coefficientCells.at(static_cast<size_t>(row))) {
        const std::optional<float> value = ParseCell(cell);
        if (!value) {
            resultTexts[row] = cell + " is not a number";
            return;
        }
        coefficients.push_back(*value);
    }
    resultTexts[row] = Solve(coefficients);
}

// The number of coefficients picks the solver, not their values: a 0 for the highest power still
// goes to the solver of the full degree. x^2 - 3x + 2 comes in as {2, -3, 1}, so its three entries
// select the quadratic solver, and its roots are 1 and 2.
std::string PolynomialRootsTest::Solve(const std::vector<float>& c) {
    constexpr float Tolerance = 1e-5f;
    const auto listed = [](const auto& roots) {
        std::string text = fmt::format("Roots: {}", roots.count);
        for (size_t i = 0; i < roots.roots.size(); ++i) text += fmt::format(", x{} = {}", i, roots.roots[i]);
        return text;
    };
    switch (c.size()) {
        case 2: {
            float root = 0;
            if (!EquationSolver::SolveLinear(c[0], c[1], root, Tolerance)) return NoRoots;
            return fmt::format("Root: {}", root);
        }
        case 3: {
            QuadraticRoots roots;
            if (!EquationSolver::SolveQuadratic(c[0], c[1], c[2], roots, Tolerance)) return NoRoots;
            return listed(roots);
        }
        case 4: {
            CubicRoots roots;
            if (!EquationSolver::SolveCubic(c[0], c[1], c[2], c[3], roots, Tolerance)) return NoRoots;
            return listed(roots);
        }
        case 5: {
            QuarticRoots roots;
            if (!EquationSolver::SolveQuartic(c[0], c[1], c[2], c[3], c[4], roots, Tolerance)) return NoRoots;
            return listed(roots);
        }
        default: {
            // Without this test an empty list would ask for a polynomial of degree -1. A single
            // constant does go on to the general finder.
            if (c.empty()) return NoRoots;
            Polynomial polynomial(static_cast<int>(c.size()) - 1);
            for (size_t k = 0; k < c.size(); ++k) polynomial.SetCoefficient(static_cast<int>(k), c[k]);
            std::vector<float> roots;
            if (!EquationSolver::FindPolynomialRoots(polynomial, roots, 6, Tolerance)) return NoRoots;
            std::string text = fmt::format("Roots: {}", roots.size());
            for (size_t i = 0; i < roots.size(); ++i) text += fmt::format(", root {}: {}", i, roots[i]);
            return text;
        }
    }
}

void PolynomialRootsTest::OnDrawGizmos() {
    for (int r = 0; r < RowCount; ++r) LogInfo("Degree ", r + 1, ": ", resultTexts[r]);
}

namespace {

// Initializing this variable registers the scenes, so nothing has to call for it. The two given
// `false` are the panels, whose `OnDrawGizmos` only logs.
[[maybe_unused]] const bool numericScenesRegistered = [] {
    SceneRegistry::AddPlain<RootFindingTest>("RootFindingTest");
    SceneRegistry::AddPlain<IntegrationTest>("IntegrationTest");
    SceneRegistry::AddPlain<LinearSystemTest>("LinearSystemTest", false);
    SceneRegistry::AddPlain<OdeSolverTest>("OdeSolverTest");
    SceneRegistry::AddPlain<PolynomialRootsTest>("PolynomialRootsTest", false);
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
