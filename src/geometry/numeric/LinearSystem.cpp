/*
 * Solves square linear systems, with closed formulas for two and three unknowns and by elimination
 * for any number. The closed forms divide by a determinant and reject one that is too small,
 * whereas elimination judges its pivots one at a time. The matrix passed in stays unchanged,
 * because elimination works on copies.
 */
#include "geometry/numeric/LinearSystem.h"

#include <cmath>
#include <utility>

namespace undercut::geometry::LinearSystem {

bool Solve2(const FloatMatrix& a, Vector2 b, Vector2& x, float epsilon) {
    // Cramer's rule. For rows (2, 1) and (1, 3) with b = (3, 5), the determinant is 5 and x =
    // (0.8, 1.4).
    const float determinant = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    if (std::abs(determinant) < epsilon) {
        x = {};
        return false;
    }
    const float k = 1 / determinant;
    x = {k * (a(1, 1) * b.x - a(0, 1) * b.y), k * (a(0, 0) * b.y - a(1, 0) * b.x)};
    return true;
}

bool Solve3(const FloatMatrix& a, Vector3 b, Vector3& x, float epsilon) {
    // The adjugate, row by row.
    float c[3][3] = {{a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2),
                      a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)},
                     {a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
                      a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)},
                     {a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0), a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1),
                      a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)}};
    // The first row of the matrix times the first column of the adjugate, which reuses cofactors
    // already worked out.
    const float determinant = a(0, 0) * c[0][0] + a(0, 1) * c[1][0] + a(0, 2) * c[2][0];
    if (std::abs(determinant) < epsilon) {
        x = {};
        return false;
    }
    const float k = 1 / determinant;
    for (auto& row : c) {
        for (float& element : row) element *= k;
    }
    for (int r = 0; r < 3; ++r) x[r] = c[r][0] * b.x + c[r][1] * b.y + c[r][2] * b.z;
    return true;
}

bool Solve(const FloatMatrix& a, const std::vector<float>& b, std::vector<float>& x) {
    const int n = a.RowCount();
    // x is emptied before b is read, so the two must be different vectors. Every failure below
    // leaves x empty.
    x.clear();
    if (a.ColumnCount() != n || int(b.size()) != n) return false;
    FloatMatrix m = a;
    std::vector<float> solution = b;
    std::vector<bool> used(static_cast<size_t>(n), false);
    for (int round = 0; round < n; ++round) {
        int pivotRow = 0, pivotColumn = 0;
        float largest = 0;
        for (int r = 0; r < n; ++r) {
            if (used[r]) continue;
            for (int c = 0; c < n; ++c) {
                if (!used[c] && std::abs(m(r, c)) > largest) {
                    largest = std::abs(m(r, c));
                    pivotRow = r;
                    pivotColumn = c;
                }
            }
        }
        if (largest == 0) return false;

        const int c = pivotColumn;
        used[c] = true;
        // Moving the pivot onto the diagonal, with the right-hand side alongside, makes row c the
        // equation for unknown c. The solution therefore needs no reordering at the end, and one
        // `used` list serves both rows and columns.
        if (pivotRow != c) {
            SwapRows(m, pivotRow, c, n);
            std::swap(solution[pivotRow], solution[c]);
        }
        const float inverse = 1 / m(c, c);
        m(c, c) = 1;
        for (int l = 0; l < n; ++l) m(c, l) *= inverse;
        solution[c] *= inverse;
        for (int k = 0; k < n; ++k) {
            if (k == c) continue;
            // Saved first, because the next line overwrites it and both the row and the right-hand
            // side need it.
            const float factor = m(k, c);
            m(k, c) = 0;
            for (int l = 0; l < n; ++l) m(k, l) -= factor * m(c, l);
            solution[k] -= factor * solution[c];
        }
    }
    x = std::move(solution);
    return true;
}

void SwapRows(FloatMatrix& matrix, int row0, int row1, int count) {
    if (row0 == row1) return;
    for (int column = 0; column < count; ++column) std::swap(matrix(row0, column), matrix(row1, column));
}

}  // namespace undercut::geometry::LinearSystem
