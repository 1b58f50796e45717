#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/numeric/OdeSolver.h"
#include "geometry_tests/common/SceneRegistry.h"

namespace undercut::geometry_tests {

/// A number typed into a panel's cell: the whole text, blanks around it aside, or nothing.
std::optional<float> ParseCell(const std::string& text);

/// The root that Brent's method finds in a range, of one of three functions.
class RootFindingTest : public GeometryTestBase {
public:
    enum class Function { CubicAboveZero = 0, CubicThroughZero = 1, Exponential = 2 };

    void ListFields(TestFields& fields) override;
    /// x^3 + 0.5 x^2 + 2, x^3 - 2x, e^x, or 0 for any other kind.
    float Evaluate(float x) const;
    void OnDrawGizmos() override;

    int functionKind = static_cast<int>(Function::CubicThroughZero);
    float rangeMin = -1;
    float rangeMax = 0.5f;
};

/// Three rules for the integral of one of three functions, beside its exact value.
class IntegrationTest : public GeometryTestBase {
public:
    enum class Function { SquareRoot = 0, Parabola = 1, SineAboveOne = 2 };

    void ListFields(TestFields& fields) override;
    /// The root of x, 0.1 x^2, sin x + 2, or 0 for any other kind.
    float Evaluate(float x) const;
    float ExactIntegral() const;
    void OnDrawGizmos() override;

    int functionKind = static_cast<int>(Function::SquareRoot);
    float rangeMin = 0;
    float rangeMax = 4;
    int trapezoidSamples = 8;
    int rombergOrder = 4;
};

/// A panel for an n x n system A x = b, typed cell by cell. Flipping `resize` makes the system `sizeText` large, up
/// to `MostUnknowns`, with every cell back at its default; flipping `solve` reads the cells and solves.
class LinearSystemTest : public GeometryTestBase {
public:
    static constexpr const char* DefaultCell = "0";
    static constexpr const char* ParseError = "A cell is not a number";
    static constexpr const char* Solved = "Solved";
    static constexpr const char* Unsolvable = "The system has no single solution";
    /// Each unknown adds a row and a column of cells to the panel: a size of 150 gave 22,800 fields, which took the
    /// viewer minutes and gigabytes to lay out, so a larger size than this is refused with a status.
    static constexpr int MostUnknowns = 10;

    void ListFields(TestFields& fields) override;
    /// Discards what the cells held.
    void Resize(int n);
    void Solve();
    void OnDrawGizmos() override;

    std::string sizeText;
    int size = 0;
    std::vector<std::vector<std::string>> matrixCells;  // By row, then column.
    std::vector<std::string> rhsCells;
    std::vector<std::string> solutionCells;  // Shown only: what is typed there is put back at the next frame.
    std::string status;
    bool resize = false;
    bool solve = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool lastResize = false;
    bool lastSolve = false;
    std::vector<std::string> solution;  // What the solution's cells show.
};

/// One of the built-in problems dx/dt = f(t, x), x(t0) = x0, with its exact solution.
struct OdeProblem {
    float tStart;
    float tEnd;
    float initialValue;
    float step;  // Of the solvers and of the exact curve's samples.
    OdeFunction derivative;
    std::function<float(float)> exactSolution;
    float drawScale;  // Of x, as drawn.
};

/// Euler (blue), midpoint (red) and fourth-order Runge-Kutta (green) steps of a problem against its exact curve
/// (grey), as polylines of (t, x) in the plane.
class OdeSolverTest : public GeometryTestBase {
public:
    struct Curves {
        std::vector<Vector2> exact, euler, midpoint, rungeKutta;
    };

    void ListFields(TestFields& fields) override;
    /// The curves of the chosen problem; an index outside the problems throws.
    Curves Compute() const;
    void OnDrawGizmos() override;

    std::vector<OdeProblem> problems;
    int problemIndex = 0;
    bool showEuler = true;
    bool showMidpoint = true;
    bool showRungeKutta = true;

protected:
    void Awake() override;
};

/// A panel of five polynomials, of degree 1 to 5, typed coefficient by coefficient: flipping a row's switch finds
/// its real roots, in closed form up to degree 4 and by the general finder for degree 5.
class PolynomialRootsTest : public GeometryTestBase {
public:
    static constexpr int RowCount = 5;
    static constexpr const char* NotSolved = "Not solved yet";
    static constexpr const char* NoRoots = "No real roots";

    void ListFields(TestFields& fields) override;
    /// Reads a row's cells and solves it, or names the cell that is no number.
    void SolveRow(int row);
    /// The result text of the polynomial with these coefficients, the constant first.
    static std::string Solve(const std::vector<float>& coefficients);
    void OnDrawGizmos() override;

    std::array<std::vector<std::string>, RowCount> coefficientCells;  // Row r: r + 2 cells, cell k of x^k.
    std::array<std::string, RowCount> resultTexts;
    std::array<bool, RowCount> solveSwitches{};

protected:
    void Awake() override;
    void Update() override;

private:
    std::array<bool, RowCount> lastSwitches{};
};

}  // namespace undercut::geometry_tests
