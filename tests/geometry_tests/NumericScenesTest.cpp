#include <gtest/gtest.h>

#include <cmath>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "geometry_tests/DrawnPass.h"
#include "geometry_tests/scenes/NumericScenes.h"

namespace undercut::geometry_tests {
namespace {

class NumericScenesTest : public testing::Test {
protected:
    ~NumericScenesTest() override { World::Clear(); }

    /// Adds the test and runs its start.
    template <class T>
    T& Add() {
        T& test = SceneRegistry::AddTest<T>(root, "Test");
        World::Step();
        return test;
    }
    /// The log lines of one gizmo pass.
    static std::vector<std::string> Pass(GeometryTestBase& test) { return Draw(test).lines; }

    GameObject& root = GameObject::Create("Scene");
};

// Problem 0, x' = x from 1: the exact curve and Euler's end at t = 4 after nine points, Euler far below; the two
// others stop short of the end.
TEST_F(NumericScenesTest, TheOdeProblemsAreSampledAsTheyAsk) {
    OdeSolverTest& test = Add<OdeSolverTest>();
    OdeSolverTest::Curves curves = test.Compute();
    ASSERT_EQ(curves.exact.size(), 9u);
    EXPECT_NEAR(curves.exact.back().x, 4, 1e-6f);
    EXPECT_NEAR(curves.exact.back().y, 5.4598f, 1e-3f);
    ASSERT_EQ(curves.euler.size(), 9u);
    EXPECT_NEAR(curves.euler.back().y, 0.1f * std::pow(1.5f, 8.0f), 1e-4f);
    for (const auto* curve : {&curves.midpoint, &curves.rungeKutta}) {
        ASSERT_EQ(curve->size(), 8u);
        EXPECT_NEAR(curve->back().x, 3.5f, 1e-6f);
    }
    EXPECT_NEAR(curves.rungeKutta.back().y, 0.1f * std::exp(3.5f), 0.05f);

    // Problem 1 samples 0, 0.3 ... 3.9 on every curve; problem 2 starts all four on its exact value.
    test.problemIndex = 1;
    curves = test.Compute();
    for (const auto* curve : {&curves.exact, &curves.euler, &curves.midpoint, &curves.rungeKutta}) {
        ASSERT_EQ(curve->size(), 14u);
        EXPECT_NEAR(curve->back().x, 3.9f, 1e-4f);
    }
    test.problemIndex = 2;
    curves = test.Compute();
    for (const auto* curve : {&curves.exact, &curves.euler, &curves.midpoint, &curves.rungeKutta}) {
        EXPECT_NEAR(curve->front().y, 0.14611365f, 1e-5f);
    }
    // An index past the problems is named in the error, as the viewer's log shows it.
    for (const int index : {3, -1}) {
        test.problemIndex = index;
        try {
            test.Compute();
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), fmt::format("No problem {}: the problems run from 0 to 2", index));
        }
    }
}

TEST_F(NumericScenesTest, TheLinearSystemPanelSolvesWhatIsTyped) {
    LinearSystemTest& test = Add<LinearSystemTest>();
    ASSERT_EQ(test.size, 2);
    EXPECT_EQ(test.sizeText, "2");
    test.matrixCells = {{"2", "1"}, {"1", " 3 "}};
    test.rhsCells = {"3", "5"};
    test.solve = true;
    World::Step();
    EXPECT_EQ(test.status, LinearSystemTest::Solved);
    EXPECT_NEAR(ParseCell(test.solutionCells[0]).value(), 0.8f, 1e-6f);
    EXPECT_NEAR(ParseCell(test.solutionCells[1]).value(), 1.4f, 1e-6f);
    EXPECT_EQ(Pass(test).at(0).substr(0, 22), "2 x 2 system. Solved; ");

    // The solution's cells only show it: what is typed into them is put back at the next frame.
    const std::vector<std::string> solved = test.solutionCells;
    test.solutionCells[0] = "42";
    World::Step();
    EXPECT_EQ(test.solutionCells, solved);

    // A singular matrix leaves the last solution; a cell that is no number stops before solving.
    test.matrixCells = {{"1", "2"}, {"2", "4"}};
    test.solve = false;
    World::Step();
    EXPECT_EQ(test.status, LinearSystemTest::Unsolvable);
    EXPECT_EQ(test.solutionCells, solved);
    test.rhsCells[1] = "five";
    test.solve = true;
    World::Step();
    EXPECT_EQ(test.status, LinearSystemTest::ParseError);

    // A size that is no positive whole number is ignored; a good one starts afresh.
    for (const char* size : {"0", "-2", "2.5", "x"}) {
        test.sizeText = size;
        test.resize = !test.resize;
        World::Step();
        EXPECT_EQ(test.size, 2) << size;
    }
    int listings = 0;
    test.fieldsChanged.Connect(test, [&] { ++listings; });
    test.sizeText = "3";
    test.resize = !test.resize;
    World::Step();
    EXPECT_EQ(listings, 1);
    ASSERT_EQ(test.matrixCells.size(), 3u);
    for (const auto& row : test.matrixCells) EXPECT_EQ(row, std::vector<std::string>(3, LinearSystemTest::DefaultCell));
    EXPECT_EQ(test.solutionCells, std::vector<std::string>(3, ""));

    // The panel lays out a field a cell: the largest system that it takes is made, a larger one is refused and says so.
    test.sizeText = fmt::format("{}", LinearSystemTest::MostUnknowns);
    test.resize = !test.resize;
    World::Step();
    EXPECT_EQ(test.size, LinearSystemTest::MostUnknowns);
    test.sizeText = fmt::format("{}", LinearSystemTest::MostUnknowns + 1);
    test.resize = !test.resize;
    World::Step();
    EXPECT_EQ(test.size, LinearSystemTest::MostUnknowns);
    EXPECT_EQ(test.matrixCells.size(), static_cast<size_t>(LinearSystemTest::MostUnknowns));
    EXPECT_EQ(test.status, "The panel takes systems of up to 10 unknowns");
}

TEST_F(NumericScenesTest, ThePolynomialPanelGivesEachRowsRoots) {
    const std::pair<std::vector<float>, std::string> cases[] =
        {
            {{-1, 0, 1}, "Roots: 2, x0 = -1, x1 = 1"},
            {{-2, 4, 0}, "Roots: 1, x0 = 0.5, x1 = nan"},  // A quadratic without its square is linear.
            {{3, 0}, PolynomialRootsTest::NoRoots},
            {{1, 0, 1}, PolynomialRootsTest::NoRoots},
            {{-4, 2}, "Root: 2"},
        };
    for (const auto& [coefficients, text] : cases) EXPECT_EQ(PolynomialRootsTest::Solve(coefficients), text);

    // x^5 - x, by the general finder: three roots in increasing order.
    PolynomialRootsTest& test = Add<PolynomialRootsTest>();
    EXPECT_EQ(test.resultTexts[4], PolynomialRootsTest::NotSolved);
    test.coefficientCells[4] = {"0", "-1", "0", "0", "0", "1"};
    test.solveSwitches[4] = true;
    World::Step();
    const std::string& result = test.resultTexts[4];
    ASSERT_EQ(result.substr(0, 10), "Roots: 3, ") << result;
    const auto root = [&](int i) {
        const size_t at = result.find(fmt::format("root {}: ", i));
        return std::stof(result.substr(at + 8));
    };
    EXPECT_NEAR(root(0), -1, 1e-4f);
    EXPECT_NEAR(root(1), 0, 1e-4f);
    EXPECT_NEAR(root(2), 1, 1e-4f);

    test.coefficientCells[0] = {"1", "two"};
    test.solveSwitches[0] = true;
    World::Step();
    EXPECT_EQ(test.resultTexts[0], "two is not a number");
    EXPECT_EQ(Pass(test).size(), 5u);
}

TEST_F(NumericScenesTest, RootsAndIntegralsFollowTheChosenFunction) {
    RootFindingTest& roots = Add<RootFindingTest>();
    const std::vector<std::string> found = Pass(roots);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(std::stof(found[0].substr(6)), 0, 1e-4f) << found[0];
    roots.rangeMin = 2;
    roots.rangeMax = 3;
    EXPECT_EQ(Pass(roots), std::vector<std::string>{"No root in the range"});
    roots.functionKind = static_cast<int>(RootFindingTest::Function::Exponential);
    roots.rangeMin = -3;
    EXPECT_EQ(Pass(roots), std::vector<std::string>{"No root in the range"});

    IntegrationTest& integral = Add<IntegrationTest>();
    integral.functionKind = static_cast<int>(IntegrationTest::Function::Parabola);
    integral.rangeMin = 1;
    integral.rangeMax = 4;
    EXPECT_NEAR(integral.ExactIntegral(), 2.1f, 1e-5f);
    const std::string line = Pass(integral).at(0);
    EXPECT_NE(line.find("Gauss-Legendre 2.1"), std::string::npos) << line;
}

}  // namespace
}  // namespace undercut::geometry_tests
