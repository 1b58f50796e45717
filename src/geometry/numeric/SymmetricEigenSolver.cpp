/*
 * Decomposes a symmetric matrix in three stages: reduce it to tridiagonal form, turn that diagonal
 * by shifted QL rotations, then sort the eigenvalues. Create runs the stages in that order on one
 * Tridiagonal, whose a, d and e are handed from each to the next. Each column of a stays paired
 * with the entry of d at the same index, so rotations and swaps must touch both. The sign of the
 * determinant is tracked along the way and put right at the end by negating one column.
 */
#include "geometry/numeric/SymmetricEigenSolver.h"

#include <cmath>
#include <utility>

namespace undercut::geometry {
namespace {

constexpr int MaxSweeps = 32;  // Per eigenvalue.

/// The work of one decomposition: a becomes the eigenvectors, d the eigenvalues; e couples d[i] and d[i + 1].
struct Tridiagonal {
    explicit Tridiagonal(const FloatMatrix& matrix)
        : a(matrix), n(matrix.RowCount()), d(static_cast<size_t>(n)), e(static_cast<size_t>(n)) {}

    // Two rows are tridiagonal already, so the entries are copied out before a is overwritten with
    // the identity. Reads the upper triangle alone.
    void Reduce2() {
        d = {a(0, 0), a(1, 1)};
        e = {a(0, 1), 0};
        a = FloatMatrix{{1, 0}, {0, 1}};
        isRotation = true;
    }

    void Reduce3() {
        float m01 = a(0, 1), m02 = a(0, 2);
        const float m00 = a(0, 0), m11 = a(1, 1), m12 = a(1, 2), m22 = a(2, 2);
        d[0] = m00;
        e[2] = 0;
        // Only a(0, 2) stands in the way of tridiagonal form. The reflection turns the pair (m01,
        // m02) into (length, 0): 3 and 4 become 5 and 0, with 0.6 and 0.8 kept for the matrix. A
        // smaller m02 counts as zero, which also keeps length away from zero.
        if (std::abs(m02) > 1e-5f) {
            const float length = std::sqrt(m01 * m01 + m02 * m02);
            m01 *= 1 / length;
            m02 *= 1 / length;
            const float q = (m22 - m11) * m02 + m12 * (2 * m01);
            d[1] = m11 + m02 * q;
            d[2] = m22 - m02 * q;
            e[0] = length;
            e[1] = m12 - m01 * q;
            a = FloatMatrix{{1, 0, 0}, {0, m01, m02}, {0, m02, -m01}};  // A reflection.
            isRotation = false;
        } else {
            d[1] = m11;
            d[2] = m22;
            e[0] = m01;
            e[1] = m12;
            a = FloatMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            isRotation = true;
        }
    }

    /// Householder reflections, accumulated in a.
    void ReduceHouseholder() {
        // Works from the last row up, reading the lower triangle only. Row i keeps its reflection
        // vector and column i the same vector divided by h, both for the accumulation below.
        for (int i = n - 1; i >= 1; --i) {
            const int j = i - 1;
            float h = 0;
            if (j > 0) {
                float scale = 0;
                for (int k = 0; k <= j; ++k) scale += std::abs(a(i, k));
                if (scale == 0) {
                    // The row is all zero here, so h stays 0 and marks that no reflection was
                    // made.
                    e[i] = a(i, j);
                } else {
                    // Scaling keeps the squares in h from overflowing or vanishing; e[i] is scaled
                    // back.
                    for (int k = 0; k <= j; ++k) a(i, k) *= 1 / scale;
                    for (int k = 0; k <= j; ++k) h += a(i, k) * a(i, k);
                    float f = a(i, j);
                    // The sign opposite to f makes f - g add magnitudes instead of cancelling. For
                    // a row 3, 4 the scale is 7, g is -5/7 and e[i] becomes -5.
                    float g = f > 0 ? -std::sqrt(h) : std::sqrt(h);
                    e[i] = scale * g;
                    h -= f * g;
                    a(i, j) = f - g;
                    f = 0;
                    const float inverse = 1 / h;
                    for (int k = 0; k <= j; ++k) {
                        a(k, i) = a(i, k) * inverse;
                        g = 0;
                        for (int m = 0; m <= k; ++m) g += a(k, m) * a(i, m);
                        for (int m = k + 1; m <= j; ++m) g += a(m, k) * a(i, m);
                        // The entries of e below i are not final yet, so they serve as scratch
                        // space.
                        e[k] = g * inverse;
                        f += e[k] * a(i, k);
                    }
                    const float hh = inverse * (0.5f * f);
                    for (int k = 0; k <= j; ++k) {
                        f = a(i, k);
                        g = e[k] - hh * f;
                        e[k] = g;
                        for (int m = 0; m <= k; ++m) a(k, m) -= f * e[m] + g * a(i, m);
                    }
                }
            } else {
                e[i] = a(i, j);
            }
            // A flag for the accumulation, which skips rows with zero and then puts the real
            // diagonal entry here.
            d[i] = h;
        }
        d[0] = 0;
        e[0] = 0;
        // Grows the transform from the top left: each step applies reflection i to the block
        // before it, then clears row and column i to the identity. The diagonal entry must be
        // saved in d first.
        for (int i = 0; i < n; ++i) {
            const int j = i - 1;
            if (d[i] != 0) {
                for (int k = 0; k <= j; ++k) {
                    float s = 0;
                    for (int m = 0; m <= j; ++m) s += a(i, m) * a(m, k);
                    for (int m = 0; m <= j; ++m) a(m, k) -= s * a(m, i);
                }
            }
            d[i] = a(i, i);
            a(i, i) = 1;
            for (int k = 0; k <= j; ++k) a(k, i) = a(i, k) = 0;
        }
        // The reduction left the coupling of d[i - 1] and d[i] in e[i]; Diagonalise expects it in
        // e[i - 1].
        for (int k = 0; k + 1 < n; ++k) e[k] = e[k + 1];
        e[n - 1] = 0;
        isRotation = n % 2 == 0;
    }

    /// QL with implicit shifts. False when an eigenvalue did not settle, leaving what was reached.
    bool Diagonalise() {
        // Settles one eigenvalue at a time from the top. For the matrix 2, 1, 1, 2 the shift is 1,
        // and a single sweep gives d = 1, 3 and e = 0.
        for (int i0 = 0; i0 < n; ++i0) {
            int sweep = 0;
            for (;; ++sweep) {
                if (sweep == MaxSweeps) return false;
                int i2 = i0;
                for (; i2 <= n - 2; ++i2) {
                    const float t = std::abs(d[i2]) + std::abs(d[i2 + 1]);
                    // A coupling too small to change the sum counts as zero and ends the block;
                    // beside a sum of 1 that is about 6e-8. If none is found, i2 ends at n - 1.
                    if (std::abs(e[i2]) + t == t) break;
                }
                if (i2 == i0) break;

                // Here e[i0] is not zero, or the search would have stopped at i0. The shift is the
                // eigenvalue of the block's first two rows that lies nearer d[i0]; giving r the
                // sign of g keeps the denominator at 1 or more in size.
                float g = (d[i0 + 1] - d[i0]) / (2 * e[i0]);
                float r = std::sqrt(g * g + 1);
                g = d[i2] - d[i0] + e[i0] / (g < 0 ? g - r : g + r);
                float sine = 1, cosine = 1, p = 0;
                for (int i3 = i2 - 1; i3 >= i0; --i3) {
                    float f = sine * e[i3];
                    const float b = cosine * e[i3];
                    // Dividing the smaller magnitude by the larger keeps the squared ratio from
                    // overflowing.
                    if (std::abs(f) >= std::abs(g)) {
                        cosine = g / f;
                        r = std::sqrt(cosine * cosine + 1);
                        e[i3 + 1] = f * r;
                        sine = 1 / r;
                        cosine *= sine;
                    } else {
                        sine = f / g;
                        r = std::sqrt(sine * sine + 1);
                        e[i3 + 1] = g * r;
                        cosine = 1 / r;
                        sine *= cosine;
                    }
                    g = d[i3 + 1] - p;
                    r = (d[i3] - g) * sine + 2 * b * cosine;
                    p = sine * r;
                    d[i3 + 1] = g + p;
                    g = cosine * r - b;
                    // The same rotation goes to the columns of a. Its determinant is +1, so
                    // isRotation need not change.
                    for (int k = 0; k < n; ++k) {
                        f = a(k, i3 + 1);
                        a(k, i3 + 1) = sine * a(k, i3) + cosine * f;
                        a(k, i3) = cosine * a(k, i3) - sine * f;
                    }
                }
                d[i0] -= p;
                e[i0] = g;
                // The first rotation of the sweep wrote to e[i2], which lies outside the block;
                // for i2 = n - 1 that is the spare last slot.
                e[i2] = 0;
            }
        }
        return true;
    }

    /// A selection sort; the first of equal values stays first.
    void Sort(bool increasing) {
        for (int i0 = 0; i0 + 1 < n; ++i0) {
            int i1 = i0;
            for (int i = i0 + 1; i < n; ++i) {
                if (increasing ? d[i] < d[i1] : d[i] > d[i1]) i1 = i;
            }
            if (i1 == i0) continue;
            std::swap(d[i0], d[i1]);
            for (int row = 0; row < n; ++row) std::swap(a(row, i0), a(row, i1));
            // Swapping two columns flips the sign of the determinant.
            isRotation = !isRotation;
        }
    }

    FloatMatrix a;
    // Must stay declared before d and e, whose sizes are read from it during construction.
    int n;
    std::vector<float> d;
    std::vector<float> e;
    bool isRotation = true;  // Whether the accumulated transform has determinant +1.
};

}  // namespace

std::optional<SymmetricEigenSolver> SymmetricEigenSolver::Create(const FloatMatrix& matrix, bool increasing) {
    if (matrix.RowCount() < 2 || matrix.RowCount() != matrix.ColumnCount()) return std::nullopt;
    Tridiagonal work(matrix);
    if (work.n == 2) {
        work.Reduce2();
    } else if (work.n == 3) {
        work.Reduce3();
    } else {
        work.ReduceHouseholder();
    }
    work.Diagonalise();  // A matrix that does not settle keeps the values reached.
    work.Sort(increasing);
    // A negated eigenvector is still one for the same eigenvalue, but the determinant changes
    // sign. This has to follow Sort, whose swaps may flip it again.
    if (!work.isRotation) {
        for (int row = 0; row < work.n; ++row) work.a(row, 0) = -work.a(row, 0);
    }
    return SymmetricEigenSolver(std::move(work.d), std::move(work.a));
}

SymmetricEigenSolver::SymmetricEigenSolver(std::vector<float> eigenvalues, FloatMatrix eigenvectors)
    : eigenvalues(std::move(eigenvalues)), eigenvectors(std::move(eigenvectors)) {}

Vector2 SymmetricEigenSolver::GetEigenvector2(int index) const {
    if (Size() != 2) return {};
    return {eigenvectors(0, index), eigenvectors(1, index)};
}

Vector3 SymmetricEigenSolver::GetEigenvector3(int index) const {
    if (Size() != 3) return {};
    return {eigenvectors(0, index), eigenvectors(1, index), eigenvectors(2, index)};
}

}  // namespace undercut::geometry
