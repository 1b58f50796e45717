/*
 * Fits boxes, lines and planes to points by reading the eigenvectors of their covariance matrix.
 * Each public function guards against an empty set, gathers the mean and covariance in a `Spread`,
 * hands a matrix to the eigenvalue solver and picks the eigenvector that answers the question. The
 * mean becomes the centre or origin of the shape. Nothing is kept between calls.
 */
#include "geometry/points/PointFit.h"

#include "geometry/numeric/SymmetricEigenSolver.h"

namespace undercut::geometry::PointFit {
namespace {

/// The mean of some points and their covariance about it, averaged over the points.
template <class V>
struct Spread {
    // There must be at least one point, since the share divides by their number; the callers
    // return early for none. Two passes are needed because the covariance is taken about the
    // finished mean.
    explicit Spread(std::span<const V> points) {
        constexpr int Dimensions = DimensionOf<V>;
        const float share = 1 / static_cast<float>(points.size());
        for (const V& point : points) mean += point;
        mean *= share;
        for (const V& point : points) {
            const V d = point - mean;
            for (int row = 0; row < Dimensions; ++row) {
                // Only the upper triangle is summed, the matrix being symmetric; the loop below
                // mirrors it.
                for (int column = row; column < Dimensions; ++column) covariance(row, column) += d[row] * d[column];
            }
        }
        for (int row = 0; row < Dimensions; ++row) {
            for (int column = row; column < Dimensions; ++column) {
                covariance(row, column) *= share;
                covariance(column, row) = covariance(row, column);
            }
        }
    }

    /// The matrix whose least eigenvalue belongs to the direction of largest spread: trace * I - covariance.
    FloatMatrix Complement() const {
        // The eigenvectors stay the same and each eigenvalue e becomes trace - e, which reverses
        // their order. Variances 4 and 1 have trace 5 and turn into 1 and 4.
        FloatMatrix complement(DimensionOf<V>, DimensionOf<V>);
        float trace = 0;
        for (int i = 0; i < DimensionOf<V>; ++i) trace += covariance(i, i);
        for (int row = 0; row < DimensionOf<V>; ++row) {
            for (int column = 0; column < DimensionOf<V>; ++column) {
                complement(row, column) = (row == column ? trace : 0) - covariance(row, column);
            }
        }
        return complement;
    }

    V mean;
    FloatMatrix covariance{DimensionOf<V>, DimensionOf<V>};
};

template <class V>
V Eigenvector(const SymmetricEigenSolver& solver, int index) {
    if constexpr (Planar<V>) {
        return solver.GetEigenvector2(index);
    } else {
        return solver.GetEigenvector3(index);
    }
}

template <class V>
Box<V> GaussianBox(std::span<const V> points) {
    if (points.empty()) return {};
    const Spread<V> spread(points);
    // True asks for ascending eigenvalues, so axis 0 has the least variance; the fits below pass
    // false for descending ones.
    const auto solver = SymmetricEigenSolver::Create(spread.covariance, true);
    Box<V> box;
    box.center = spread.mean;
    for (int k = 0; k < DimensionOf<V>; ++k) {
        box.axes[k] = Eigenvector<V>(*solver, k);
        box.extents[k] = solver->GetEigenvalue(k);
    }
    return box;
}

template <class V>
Line<V> OrthogonalLine(std::span<const V> points) {
    if (points.empty()) return {};
    const Spread<V> spread(points);
    const auto solver = SymmetricEigenSolver::Create(spread.Complement(), false);
    // The last eigenvector of the complement has its least eigenvalue, hence the largest spread.
    return {spread.mean, Eigenvector<V>(*solver, DimensionOf<V> - 1)};
}

}  // namespace

Box2 GaussianBox2(std::span<const Vector2> points) {
    return GaussianBox(points);
}

Box3 GaussianBox3(std::span<const Vector3> points) {
    return GaussianBox(points);
}

Line2 OrthogonalLine2(std::span<const Vector2> points) {
    const Line<Vector2> line = OrthogonalLine(points);
    return {line.origin, line.direction};
}

Line3 OrthogonalLine3(std::span<const Vector3> points) {
    return OrthogonalLine(points);
}

Plane3 OrthogonalPlane3(std::span<const Vector3> points) {
    if (points.empty()) return {};
    const Spread<Vector3> spread(points);
    const auto solver = SymmetricEigenSolver::Create(spread.covariance, false);
    // The normal is the direction of least spread, last in descending order.
    return {solver->GetEigenvector3(2), spread.mean};
}

}  // namespace undercut::geometry::PointFit
