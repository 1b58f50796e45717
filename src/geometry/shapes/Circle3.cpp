/*
 * Builds circles in space from a frame or a triangle, and evaluates points and distances on them.
 * The triangle builders clear the output first, so a failed call leaves zeros, and then fill in
 * centre, radius and a full frame. Evaluation needs that frame to be perpendicular and of unit
 * length, since it does not normalise.
 */
#include "geometry/shapes/Circle3.h"

#include <fmt/format.h>

#include "geometry/distance/Distance3.h"

namespace undercut::geometry {

Circle3::Circle3(Vector3 center, Vector3 axis0, Vector3 axis1, float radius)
    : center(center), axis0(axis0), axis1(axis1), normal(Cross(axis0, axis1)), radius(radius) {}

Circle3::Circle3(Vector3 center, Vector3 normal, float radius) : center(center), normal(normal), radius(radius) {
    VectorMath::CompleteBasis(axis0, axis1, normal);
}

bool Circle3::CreateCircumscribed(Vector3 p0, Vector3 p1, Vector3 p2, Circle3& circle) {
    circle = {};
    const Vector3 e0 = p0 - p2, e1 = p1 - p2;
    const float a = Dot(e0, e0), b = Dot(e0, e1), c = Dot(e1, e1);
    // This is the squared length of the cross product of the edges, so it nears zero as the
    // corners approach a line.
    const float determinant = a * c - b * b;
    if (std::abs(determinant) < ZeroTolerance) return false;
    const float half = 0.5f / determinant;
    // For corners (2, 0, 0), (0, 2, 0) and p2 at the origin, a = c = 4, b = 0 and half = 1/32:
    // both factors are 0.5 and the offset is (1, 1, 0).
    const Vector3 offset = e0 * ((a - b) * c * half) + e1 * ((c - b) * a * half);
    circle.center = p2 + offset;
    circle.radius = offset.Magnitude();
    circle.normal = UnitCross(e0, e1);
    const Vector3& n = circle.normal;
    // Either choice keeps the normal's largest component, so the axis cannot be zero before it is
    // normalised.
    circle.axis0 = std::abs(n.x) >= std::abs(n.y) && std::abs(n.x) >= std::abs(n.z) ? Vector3{-n.y, n.x, 0}
                                                                                    : Vector3{0, n.z, -n.y};
    VectorMath::Normalize(circle.axis0);
    circle.axis1 = Cross(circle.normal, circle.axis0);
    return true;
}

bool Circle3::CreateInscribed(Vector3 p0, Vector3 p1, Vector3 p2, Circle3& circle) {
    circle = {};
    const Vector3 d10 = p1 - p0, d21 = p2 - p1, d02 = p0 - p2;
    Vector3 normal = Cross(d21, d10);
    const Vector3 w10 = UnitCross(normal, d10), w21 = UnitCross(normal, d21), w02 = UnitCross(normal, d02);
    // Each corner's height over the side opposite it.
    const float h0 = Dot(w21, d10), h1 = Dot(w02, d21), h2 = Dot(w10, d02);
    // Has to come before the divisions by the heights.
    if (std::abs(h0) < ZeroTolerance || std::abs(h1) < ZeroTolerance || std::abs(h2) < ZeroTolerance) return false;
    // Each inverse height is a side over twice the area, so their sum is the perimeter over twice
    // the area. A 3-4-5 triangle has heights 4, 3 and 2.4, whose inverses add up to 1: radius 1.
    circle.radius = 1 / (1 / h0 + 1 / h1 + 1 / h2);
    // The weights, radius over height, add up to 1, so the centre is a weighted mean of the
    // corners.
    circle.center = (p0 / h0 + p1 / h1 + p2 / h2) * circle.radius;
    VectorMath::Normalize(normal);
    circle.normal = normal;
    circle.axis0 = w10;
    circle.axis1 = Cross(normal, w10);
    return true;
}

Vector3 Circle3::Eval(float angle) const {
    return center + (axis0 * std::cos(angle) + axis1 * std::sin(angle)) * radius;
}

float Circle3::DistanceTo(Vector3 point, bool solid) const {
    return Distance3::PointCircle3(point, *this, nullptr, solid);
}

std::string Circle3::ToString() const {
    return fmt::format("[center: {} axis0: {} axis1: {} normal: {} radius: {}]", VectorMath::ToString(center),
                       VectorMath::ToString(axis0), VectorMath::ToString(axis1), VectorMath::ToString(normal), radius);
}

}  // namespace undercut::geometry
