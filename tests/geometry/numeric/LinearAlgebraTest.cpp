/*
 * Checks linear solvers and a symmetric eigenvalue solver by putting their answers back into the
 * defining equations. Random matrices come from seeded generators, and a local Multiply forms the
 * products A x and A v independently of the solvers. Residual tolerances allow for the size of the
 * system, since rounding builds up with it. Singular, misshapen and empty inputs fix how failure
 * is reported: by false, by an empty optional or by an exception, with outputs reset.
 */
#include <gmock/gmock.h>

#include "base/XorShiftRandom.h"
#include "geometry/numeric/LinearSystem.h"
#include "geometry/numeric/SymmetricEigenSolver.h"

namespace undercut::geometry {
namespace {

// For a symmetric matrix just the upper triangle, diagonal included, is drawn, and each value is
// mirrored below. Drawing the full square would overwrite earlier entries and break the symmetry.
FloatMatrix RandomMatrix(XorShiftRandom& random, int size, bool symmetric) {
    FloatMatrix matrix(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = symmetric ? row : 0; column < size; ++column) {
            matrix(row, column) = random.RangeFloat(-5, 5);
            if (symmetric) matrix(column, row) = matrix(row, column);
        }
    }
    return matrix;
}

std::vector<float> Multiply(const FloatMatrix& matrix, const std::vector<float>& vector) {
    std::vector<float> product(static_cast<size_t>(matrix.RowCount()));
    for (int row = 0; row < matrix.RowCount(); ++row) {
        for (int column = 0; column < matrix.ColumnCount(); ++column)
            product[row] += matrix(row, column) * vector[column];
    }
    return product;
}

TEST(LinearSystem, SmallSystemsFailBelowTheirTolerance) {
    Vector2 x2;
    EXPECT_TRUE(LinearSystem::Solve2({{2, 0}, {0, 4}}, {2, 4}, x2));
    EXPECT_EQ(x2, Vector2(1, 1));
    // The preset value shows that a failed solve overwrites the output with zero. The determinant
    // here is 1 * 4 - 2 * 2 = 0.
    x2 = {5, 5};
    EXPECT_FALSE(LinearSystem::Solve2({{1, 2}, {2, 4}}, {1, 1}, x2, 1e-30f));
    EXPECT_EQ(x2, Vector2());

    Vector3 x3;
    EXPECT_TRUE(LinearSystem::Solve3({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 2, 3}, x3));
    EXPECT_EQ(x3, Vector3(1, 2, 3));
    const FloatMatrix tiny{{1e-2f, 0, 0}, {0, 1e-2f, 0}, {0, 0, 1e-2f}};  // Determinant 1e-6.
    // The tolerance is compared with the determinant, not with single entries: 1e-6 falls below
    // 1e-5 and is refused, but passes 1e-7 in the later call, giving 1 / 0.01 = 100 in each
    // component.
    EXPECT_FALSE(LinearSystem::Solve3(tiny, {1, 1, 1}, x3, 1e-5f));
    EXPECT_EQ(x3, Vector3());
    EXPECT_TRUE(LinearSystem::Solve3(tiny, {1, 1, 1}, x3, 1e-7f));
    EXPECT_NEAR(x3.x, 100, 1e-3);
    // A matrix that is too small throws instead of returning false, so the return value speaks
    // only for systems of the right shape.
    EXPECT_THROW(LinearSystem::Solve3({{1, 0}, {0, 1}}, {1, 1, 1}, x3), std::out_of_range);
}

TEST(LinearSystem, SolutionsSatisfyTheirSystems) {
    XorShiftRandom random(11);
    for (int size = 1; size <= 6; ++size) {
        for (int trial = 0; trial < 20; ++trial) {
            const FloatMatrix a = RandomMatrix(random, size, false);
            std::vector<float> b(static_cast<size_t>(size));
            for (float& element : b) element = random.RangeFloat(-5, 5);
            std::vector<float> x;
            ASSERT_TRUE(LinearSystem::Solve(a, b, x));
            const std::vector<float> product = Multiply(a, x);
            float scale = 1;
            // A nearly singular matrix gives a large solution, and the rounding error in A x grows
            // with it. Scaling the tolerance by the largest component, but by no less than 1,
            // keeps such trials from failing.
            for (float element : x) scale = std::max(scale, std::abs(element));
            for (int i = 0; i < size; ++i) EXPECT_NEAR(product[i], b[i], 1e-4f * scale * size) << size;

            if (size == 2) {
                Vector2 small;
                // The zero tolerance keeps the small solvers from refusing a random matrix that
                // the general one has just solved.
                ASSERT_TRUE(LinearSystem::Solve2(a, {b[0], b[1]}, small, 0));
                EXPECT_NEAR(small.x, x[0], 1e-3f * scale);
            } else if (size == 3) {
                Vector3 small;
                ASSERT_TRUE(LinearSystem::Solve3(a, {b[0], b[1], b[2]}, small, 0));
                EXPECT_NEAR(small.z, x[2], 1e-3f * scale);
            }
        }
    }
}

TEST(LinearSystem, GeneralSolverNeedsASquareRegularSystem) {
    std::vector<float> x;
    // The top left entry is 0, so elimination has to exchange rows before it can divide. The rows
    // read y = 1, z = 2 and x = 3, giving (3, 1, 2).
    EXPECT_TRUE(LinearSystem::Solve({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {1, 2, 3}, x));
    EXPECT_THAT(x, testing::ElementsAre(3, 1, 2));
    // In order: a singular matrix, a single zero, a right side of the wrong length, a matrix that
    // is not square and an empty system.
    const std::pair<FloatMatrix, std::vector<float>> failures[] = {
        {{{1, 2}, {0, 0}}, {1, 1}}, {{{0}}, {1}}, {{{1, 0}, {0, 1}}, {1, 1, 1}}, {FloatMatrix(2, 3), {1, 1}},
        {FloatMatrix(0, 0), {}},
    };
    for (const auto& [a, b] : failures) {
        x = {9};
        // Passes if the call fails or leaves x empty, so the empty system may count as solved with
        // no unknowns. The strict rule, false together with an emptied x, is checked after the
        // loop.
        EXPECT_FALSE(LinearSystem::Solve(a, b, x) && !x.empty()) << a.RowCount();
    }
    EXPECT_FALSE(LinearSystem::Solve({{1, 2}, {0, 0}}, {1, 1}, x));
    EXPECT_TRUE(x.empty());
}

// Expands along the first row. Any size other than 2 is treated as 3 by 3, so callers must pass no
// other size.
float Determinant(const FloatMatrix& m) {
    if (m.RowCount() == 2) return m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

TEST(SymmetricEigenSolver, EigenpairsSatisfyTheirDefinition) {
    XorShiftRandom random(3);
    for (const int size : {2, 3, 4, 5, 8}) {
        for (const bool increasing : {true, false}) {
            for (int trial = 0; trial < 25; ++trial) {
                const FloatMatrix a = RandomMatrix(random, size, true);
                const auto solver = SymmetricEigenSolver::Create(a, increasing);
                ASSERT_TRUE(solver.has_value());
                ASSERT_EQ(solver->Size(), size);
                const FloatMatrix& vectors = solver->GetEigenvectors();
                for (int k = 0; k < size; ++k) {
                    std::vector<float> v(static_cast<size_t>(size));
                    // Eigenvector k is column k of the matrix, in the same order as the
                    // eigenvalues.
                    for (int row = 0; row < size; ++row) v[row] = vectors(row, k);
                    const std::vector<float> av = Multiply(a, v);
                    const float lambda = solver->GetEigenvalue(k);
                    for (int row = 0; row < size; ++row) EXPECT_NEAR(av[row], lambda * v[row], 1e-4f * size) << size;
                    for (int other = 0; other < size; ++other) {
                        float dot = 0;
                        for (int row = 0; row < size; ++row) dot += v[row] * vectors(row, other);
                        // The dot product is 1 for a vector with itself and 0 for any other pair,
                        // so the eigenvectors are orthonormal even where eigenvalues nearly
                        // coincide.
                        EXPECT_NEAR(dot, other == k ? 1 : 0, 1e-5) << size;
                    }
                    if (k > 0) {
                        const float step = lambda - solver->GetEigenvalue(k - 1);
                        // Equal neighbours are allowed in both directions, as a matrix may have
                        // repeated eigenvalues.
                        EXPECT_TRUE(increasing ? step >= 0 : step <= 0) << size;
                    }
                }
                if (size <= 3) {
                    // A determinant of 1 means the eigenvectors form a rotation; -1 would be a
                    // reflection, which the orthonormality check alone lets through.
                    EXPECT_NEAR(Determinant(vectors), 1, 1e-5) << size;
                }
            }
        }
    }
}

TEST(SymmetricEigenSolver, DiagonalMatricesKeepTheirAxes) {
    const auto solver = SymmetricEigenSolver::Create({{3, 0, 0}, {0, 1, 0}, {0, 0, 2}}, true);
    ASSERT_TRUE(solver.has_value());
    // Sorted upwards, the diagonal 3, 1, 2 becomes 1, 2, 3, whose axes are y, z and x.
    const Vector3 expected[] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(solver->GetEigenvalue(k), float(k + 1));
        // A zero cross product accepts either direction along the axis, because the negative of an
        // eigenvector is an eigenvector too.
        EXPECT_EQ(Vector3::Cross(solver->GetEigenvector3(k), expected[k]), Vector3()) << k;
    }
    // Asking for a vector of a dimension other than the matrix size yields a zero vector, here two
    // components from a 3 by 3 matrix and then three from a 2 by 2 one.
    EXPECT_EQ(solver->GetEigenvector2(0), Vector2());
    EXPECT_EQ(SymmetricEigenSolver::Create({{1, 0}, {0, 1}}, true)->GetEigenvector3(0), Vector3());
}

TEST(SymmetricEigenSolver, RefusesMatricesThatAreNotSquareOrTooSmall) {
    // A 1 by 1 matrix is refused as well, so the smallest accepted size is 2.
    for (const FloatMatrix& matrix : {FloatMatrix(0, 0), FloatMatrix(1, 1), FloatMatrix(2, 3), FloatMatrix(3, 2)}) {
        EXPECT_FALSE(SymmetricEigenSolver::Create(matrix, true).has_value()) << matrix.ColumnCount();
    }
}

}  // namespace
}  // namespace undercut::geometry
