#pragma once

#include "geometry/shapes/SideQueries.h"

namespace undercut::geometry {

/// The points origin + t * direction for every t. The direction is to be of unit length: nothing normalises it.
template <class V>
struct Line {
    Line() = default;
    Line(V origin, V direction) : origin(origin), direction(direction) {}

    V Eval(float t) const { return origin + direction * t; }
    float GetDistance(V point) const;
    std::string ToString() const;

    V origin;
    V direction;
};
using Line3 = Line<Vector3>;

/// A line of the plane, which has two sides: the positive one is to the right of its direction.
struct Line2 : Line<Vector2>, SideQueries<Line2, Vector2> {
    using Line::Line;

    Vector2 GetNormal() const { return Perp(direction); }
    float GetSignedDistance(Vector2 point) const { return DotPerp(point - origin, direction); }
};

/// The points origin + t * direction for t >= 0. The direction is to be of unit length: nothing normalises it.
template <class V>
struct Ray {
    V Eval(float t) const { return origin + direction * t; }
    float GetDistance(V point) const;
    std::string ToString() const;

    V origin;
    V direction;
};
using Ray2 = Ray<Vector2>;
using Ray3 = Ray<Vector3>;

/// The points from p0 to p1, which are also center + t * direction for t within `extent` of 0.
template <class V>
struct Segment {
    Segment() = default;
    Segment(V p0, V p1) : p0(p0), p1(p1) { CalcCenterDirectionExtent(); }

    /// To be called after moving an end.
    void CalcCenterDirectionExtent();
    float GetDistance(V point) const;
    std::string ToString() const;

    V p0;
    V p1;
    V center;
    V direction;  // Zero when the ends coincide.
    float extent = 0;
};
using Segment2 = Segment<Vector2>;
using Segment3 = Segment<Vector3>;

/// Any of the three, as origin + t * direction for t from `min` to `max`, so that one routine serves them all.
template <class V>
struct LinearComponent {
    LinearComponent(const Line<V>& line) : origin(line.origin), direction(line.direction) {}
    LinearComponent(const Ray<V>& ray) : origin(ray.origin), direction(ray.direction), min(0) {}
    LinearComponent(const Segment<V>& segment)
        : origin(segment.center), direction(segment.direction), min(-segment.extent), max(segment.extent) {}

    bool IsLine() const { return min == -Math::Infinity; }
    bool IsSegment() const { return max != Math::Infinity; }
    V Eval(float t) const { return origin + direction * t; }
    float Clamp(float t) const { return Math::Clamp(t, min, max); }
    bool Covers(float t, float tolerance) const { return t >= min - tolerance && t <= max + tolerance; }
    /// The parameter as results give it: a segment's runs from 0 at p0 to 1 at p1.
    float Reported(float t) const { return !IsSegment() ? t : max > 0 ? (t + max) / (2 * max) : 0; }

    V origin;
    V direction;
    float min = -Math::Infinity;
    float max = Math::Infinity;
};
using LinearComponent2 = LinearComponent<Vector2>;
using LinearComponent3 = LinearComponent<Vector3>;

}  // namespace undercut::geometry
