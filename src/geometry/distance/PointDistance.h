#pragma once

#include "geometry/shapes/Linear.h"

/// The point queries that read the same in the plane and in space. Each gives the squared distance and writes the
/// closest point of the shape where one is asked for.
namespace undercut::geometry::PointDistance {

template <class V>
float SqrPointLine(V point, const Line<V>& line, V* closest = nullptr) {
    const V foot = line.origin + line.direction * Dot(line.direction, point - line.origin);
    if (closest) *closest = foot;
    return (foot - point).SqrMagnitude();
}

template <class V>
float SqrPointRay(V point, const Ray<V>& ray, V* closest = nullptr) {
    const float along = Dot(ray.direction, point - ray.origin);
    const V nearest = along > 0 ? ray.origin + ray.direction * along : ray.origin;
    if (closest) *closest = nearest;
    return (nearest - point).SqrMagnitude();
}

/// Past an end this gives the stored end point itself.
template <class V>
float SqrPointSegment(V point, const Segment<V>& segment, V* closest = nullptr) {
    const float along = Dot(segment.direction, point - segment.center);
    const V nearest = along <= -segment.extent  ? segment.p0
                      : along >= segment.extent ? segment.p1
                                                : segment.center + segment.direction * along;
    if (closest) *closest = nearest;
    return (nearest - point).SqrMagnitude();
}

template <class V>
float SqrPointAxisAlignedBox(V point, const AxisAlignedBox<V>& box, V* closest = nullptr) {
    float sqrDistance = 0;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        if (point[axis] < box.min[axis]) {
            sqrDistance += Math::Square(box.min[axis] - point[axis]);
            point[axis] = box.min[axis];
        } else if (point[axis] > box.max[axis]) {
            sqrDistance += Math::Square(point[axis] - box.max[axis]);
            point[axis] = box.max[axis];
        }
    }
    if (closest) *closest = point;
    return sqrDistance;
}

template <class V>
float SqrPointBox(V point, const Box<V>& box, V* closest = nullptr) {
    V local = box.ToLocalPoint(point);
    float sqrDistance = 0;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        const float extent = box.extents[axis];
        if (local[axis] < -extent) {
            sqrDistance += Math::Square(local[axis] + extent);
            local[axis] = -extent;
        } else if (local[axis] > extent) {
            sqrDistance += Math::Square(local[axis] - extent);
            local[axis] = extent;
        }
    }
    if (closest) *closest = box.ToWorldPoint(local);
    return sqrDistance;
}

/// To the solid disk or ball: this one gives the distance itself, 0 inside.
template <class V>
float PointBall(V point, const Ball<V>& ball, V* closest = nullptr) {
    const V offset = point - ball.center;
    const float sqrLength = offset.SqrMagnitude();
    if (sqrLength <= ball.radius * ball.radius) {
        if (closest) *closest = point;
        return 0;
    }
    const float length = std::sqrt(sqrLength);
    if (closest) *closest = ball.center + offset * (ball.radius / length);
    return length - ball.radius;
}

}  // namespace undercut::geometry::PointDistance
