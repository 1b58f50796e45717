/*
 * Fits, merges and queries boxes that may be turned any way. Fitting and merging share two steps:
 * `Reach` measures how far the points extend along chosen axes from a provisional centre, then
 * `Recentre` turns that range into the final centre and extents. They differ in where the axes
 * come from, a Gaussian fit or a blend of two boxes. The queries are dot products with the axes,
 * and rely on these being perpendicular and of unit length.
 */
#include "geometry/shapes/Box.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/Matrix4x4.h"
#include "base/Quaternion.h"
#include "geometry/math/MatrixMath.h"
#include "geometry/math/ScalarMath.h"
#include "geometry/points/PointFit.h"

namespace undercut::geometry {

template <class V>
Box<V>::Box(const AxisAlignedBox<V>& box) {
    box.CalcCenterExtents(center, extents);
    // The axes start as zeros, so setting the diagonal is enough to align them with the coordinate
    // axes.
    for (int axis = 0; axis < DimensionOf<V>; ++axis) axes[axis][axis] = 1;
}

namespace {

/// Widens [lowest, highest] along each axis to reach every point, measured from `center`. The first point seeds
/// the range unless `fromZero`, in which case the range starts at zero as the merge wants.
template <class V, class Points>
void Reach(const V& center, const std::array<V, DimensionOf<V>>& axes, const Points& points, bool fromZero, V& lowest,
           V& highest) {
    bool first = !fromZero;
    for (const V& point : points) {
        const V offset = point - center;
        for (int axis = 0; axis < DimensionOf<V>; ++axis) {
            const float along = Dot(offset, axes[axis]);
            if (first) {
                // The first point sets both ends, so a range that lies wholly on one side of the
                // centre does not get stretched to include zero.
                lowest[axis] = highest[axis] = along;
            } else if (along > highest[axis]) {
                highest[axis] = along;
            } else if (along < lowest[axis]) {
                lowest[axis] = along;
            }
        }
        // Cleared only after the axis loop, since the first point has to seed every axis.
        first = false;
    }
}

/// Moves the centre to the middle of the reached range and takes half its width as the extents.
template <class V>
void Recentre(Box<V>& box, V lowest, V highest) {
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        // A range from -1 to 3 moves the centre by 1 along the axis and gives an extent of 2. As
        // the axes are perpendicular, a shift along one leaves the ranges of the others valid.
        box.center += box.axes[axis] * ((highest[axis] + lowest[axis]) * 0.5f);
        box.extents[axis] = (highest[axis] - lowest[axis]) * 0.5f;
    }
}

/// The axes halfway between two boxes' axes, as the merge turns them.
std::array<Vector2, 2> BlendAxes(const Box2& a, const Box2& b) {
    // An axis and its opposite describe the same box, so b's axis is flipped when it points away
    // from a's. For axes at 0 and 170 degrees, the second counts as -10 and the blend lies at -5;
    // a plain sum could cancel out to nothing.
    Vector2 axis0 = Dot(a.axes[0], b.axes[0]) >= 0 ? (a.axes[0] + b.axes[0]) * 0.5f : (a.axes[0] - b.axes[0]) * 0.5f;
    VectorMath::Normalize(axis0);
    return {axis0, Vector2{-axis0.y, axis0.x}};
}

std::array<Vector3, 3> BlendAxes(const Box3& a, const Box3& b) {
    const auto toRotation = [](const Box3& box) {
        Matrix4x4 matrix = Matrix4x4::Identity();
        for (int column = 0; column < 3; ++column) {
            // The axes are the columns of the matrix, and the result is read back from columns
            // below; the two must agree.
            for (int row = 0; row < 3; ++row) matrix(row, column) = box.axes[column][row];
        }
        return MatrixMath::ExtractRotation(matrix);
    };
    const Quaternion q0 = toRotation(a);
    Quaternion q1 = toRotation(b);
    // A quaternion and its negative stand for the same rotation. Flipping one when their dot
    // product is negative blends along the shorter way and keeps the sum of two unit quaternions
    // well away from zero, which the scaling below divides by.
    if (q0.x * q1.x + q0.y * q1.y + q0.z * q1.z + q0.w * q1.w < 0) q1 = {-q1.x, -q1.y, -q1.z, -q1.w};
    Quaternion q{q0.x + q1.x, q0.y + q1.y, q0.z + q1.z, q0.w + q1.w};
    const float scale = ScalarMath::InvSqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    q = {q.x * scale, q.y * scale, q.z * scale, q.w * scale};
    const Matrix4x4 rotation = MatrixMath::RotationFromQuaternion(q);
    std::array<Vector3, 3> axes;
    for (int column = 0; column < 3; ++column)
        axes[column] = {rotation(0, column), rotation(1, column), rotation(2, column)};
    return axes;
}

// These two overloads let the template `CreateFromPoints` choose the fit by its point type.
Box2 FitGaussianBox(std::span<const Vector2> points) {
    return PointFit::GaussianBox2(points);
}

Box3 FitGaussianBox(std::span<const Vector3> points) {
    return PointFit::GaussianBox3(points);
}

}  // namespace

template <class V>
Box<V> Box<V>::CreateFromPoints(std::span<const V> points) {
    if (points.empty()) return {};
    // The fit supplies the axes and a provisional centre; its extents are overwritten by
    // `Recentre`.
    Box box = FitGaussianBox(points);
    V lowest, highest;
    Reach(box.center, box.axes, points, false, lowest, highest);
    Recentre(box, lowest, highest);
    return box;
}

template <class V>
void Box<V>::Include(const Box& other) {
    // Built apart from this box, whose old centre, axes and vertices are read until the merge is
    // done.
    Box merged;
    merged.center = (center + other.center) * 0.5f;
    merged.axes = BlendAxes(*this, other);
    std::vector<V> vertices;
    // The cast gives both pointers the same type, as the braced list needs.
    for (const Box* box : {static_cast<const Box*>(this), &other})
        std::ranges::copy(box->CalcVertices(), std::back_inserter(vertices));
    V lowest, highest;
    // Starting at zero widens nothing here: the provisional centre is midway between the two box
    // centres, so it already lies among the vertices along each axis.
    Reach(merged.center, merged.axes, vertices, true, lowest, highest);
    Recentre(merged, lowest, highest);
    *this = merged;
}

template <class V>
V Box<V>::GetAxis(int index) const {
    return index >= 0 && index < DimensionOf<V> ? axes[index] : V{};
}

template <class V>
V Box<V>::ToLocalDirection(V direction) const {
    V local;
    // Dot products undo `ToWorldPoint` without a matrix inverse because the axes are perpendicular
    // unit vectors.
    for (int axis = 0; axis < DimensionOf<V>; ++axis) local[axis] = Dot(direction, axes[axis]);
    return local;
}

template <class V>
V Box<V>::ToWorldPoint(V local) const {
    V point = center;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) point += axes[axis] * local[axis];
    return point;
}

template <class V>
float Box<V>::GetReach(V direction) const {
    float reach = 0;
    // Taking each term's absolute value picks the corner furthest along the direction. Extents 2
    // and 1 on the x and y axes with direction (0.6, 0.8) give 1.2 + 0.8 = 2. The result scales
    // with the direction's length.
    for (int axis = 0; axis < DimensionOf<V>; ++axis) reach += std::abs(extents[axis] * Dot(direction, axes[axis]));
    return reach;
}

template <class V>
std::array<V, 1 << DimensionOf<V>> Box<V>::CalcVertices() const {
    std::array<V, 1 << DimensionOf<V>> vertices;
    for (int vertex = 0; vertex < static_cast<int>(vertices.size()); ++vertex) {
        V local;
        for (int axis = 0; axis < DimensionOf<V>; ++axis) {
            local[axis] = IsUpperVertex(vertex, axis) ? extents[axis] : -extents[axis];
        }
        vertices[vertex] = ToWorldPoint(local);
    }
    return vertices;
}

template <class V>
bool Box<V>::Contains(V point) const {
    const V offset = point - center;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        const float along = Dot(offset, axes[axis]);
        if (along < -extents[axis] || along > extents[axis]) return false;
    }
    return true;
}

template <class V>
std::string Box<V>::ToString() const {
    std::string text = fmt::format("[center: {} axes:", VectorMath::ToString(center));
    for (const V& axis : axes) text += " " + VectorMath::ToString(axis);
    return text + fmt::format(" extents: {}]", VectorMath::ToString(extents));
}

template struct Box<Vector2>;
template struct Box<Vector3>;

}  // namespace undercut::geometry
