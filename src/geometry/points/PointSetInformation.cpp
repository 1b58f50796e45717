/*
 * Finds how many dimensions a set of points spans by picking extreme points one after another. The
 * longest side of the bounds gives the first two, the point furthest from their line the next, and
 * in 3D the point furthest from that plane the last. Each stage builds on the directions of the
 * one before, and the first stage that finds too little extent settles the dimension and returns.
 */
#include "geometry/points/PointSetInformation.h"

#include <cmath>

namespace undercut::geometry {

template <class V>
std::optional<PointSetInformation<V>> PointSetInformation<V>::Compute(std::span<const V> points, float epsilon) {
    if (points.empty() || epsilon < 0) return std::nullopt;
    constexpr int Dimensions = DimensionOf<V>;
    PointSetInformation info;

    // The bounds, with the index of the point on each side.
    info.min = info.max = points[0];
    std::array<int, Dimensions> minIndex{}, maxIndex{};
    for (int i = 1; i < int(points.size()); ++i) {
        for (int axis = 0; axis < Dimensions; ++axis) {
            // Strict comparisons keep the first of equal points, and a point below the minimum
            // cannot also be above the maximum.
            if (points[i][axis] < info.min[axis]) {
                info.min[axis] = points[i][axis];
                minIndex[axis] = i;
            } else if (points[i][axis] > info.max[axis]) {
                info.max[axis] = points[i][axis];
                maxIndex[axis] = i;
            }
        }
    }
    info.maxRange = info.max[0] - info.min[0];
    info.extreme[0] = minIndex[0];
    info.extreme[1] = maxIndex[0];
    for (int axis = 1; axis < Dimensions; ++axis) {
        if (info.max[axis] - info.min[axis] > info.maxRange) {
            info.maxRange = info.max[axis] - info.min[axis];
            info.extreme[0] = minIndex[axis];
            info.extreme[1] = maxIndex[axis];
        }
    }
    info.origin = points[info.extreme[0]];
    // Fills the unused places, so that every index stays valid: dimension 1 in 3D leaves the
    // extremes a, b, b, b.
    const auto settle = [&info](int dimension) {
        info.dimension = dimension;
        for (int k = dimension + 1; k <= Dimensions; ++k) info.extreme[k] = info.extreme[dimension];
    };
    // This test is absolute, whereas the later ones scale with the size of the set: a range of 10
    // and an epsilon of 0.001 give a flatness of 0.01.
    if (info.maxRange < epsilon) {
        settle(0);
        return info;
    }

    info.direction[0] = (points[info.extreme[1]] - info.origin).Normalized();
    const float flatness = info.maxRange * epsilon;
    if constexpr (Dimensions == 3) {
        // The point furthest from the line through the first two extremes.
        float largest = 0;
        info.extreme[2] = info.extreme[0];
        for (int i = 0; i < int(points.size()); ++i) {
            const V offset = points[i] - info.origin;
            const float distance = (offset - info.direction[0] * Dot(info.direction[0], offset)).Magnitude();
            if (distance > largest) {
                largest = distance;
                info.extreme[2] = i;
            }
        }
        if (largest < flatness) {
            settle(1);
            return info;
        }
        const V offset = points[info.extreme[2]] - info.origin;
        // Taking away the part along the first direction leaves a perpendicular one, and the cross
        // product then completes a right-handed frame.
        info.direction[1] = (offset - info.direction[0] * Dot(info.direction[0], offset)).Normalized();
        info.direction[2] = Cross(info.direction[0], info.direction[1]);
    } else {
        // A quarter turn counter-clockwise: (1, 0) gives (0, 1).
        info.direction[1] = {-info.direction[0].y, info.direction[0].x};
    }

    // The point furthest from the line, or plane, spanned so far decides the last dimension.
    constexpr int last = Dimensions;
    float largest = 0;
    int sign = 0;
    info.extreme[last] = info.extreme[0];
    for (int i = 0; i < int(points.size()); ++i) {
        const float distance = Dot(info.direction[last - 1], points[i] - info.origin);
        if (std::abs(distance) > largest) {
            largest = std::abs(distance);
            info.extreme[last] = i;
            // The magnitude picks the extreme, so its side has to be remembered separately.
            sign = distance >= 0 ? 1 : -1;
        }
    }
    if (largest < flatness) {
        settle(last - 1);
    } else {
        info.dimension = last;
        info.extremeCCW = sign > 0;
    }
    return info;
}

// The template's body is visible only here, so other sources can link to just these two instances.
template struct PointSetInformation<Vector2>;
template struct PointSetInformation<Vector3>;

}  // namespace undercut::geometry
