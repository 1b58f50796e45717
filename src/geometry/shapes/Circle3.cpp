#include "geometry/shapes/Circle3.h"

#include <fmt/format.h>

#include "geometry/distance/Distance3.h"

namespace undercut::geometry {

Circle3::Circle3(Vector3 center, Vector3 axis0, Vector3 axis1, float radius)
    : center(center), axis0(axis0), axis1(axis1), normal(Cross(axis0, axis1)), radius(radius) {}

Circle3::Circle3(Vector3 center, Vector3 normal, float radius) : center(center), normal(normal), radius(radius) {
    VectorMath::CompleteBasis(axis0, axis1, normal);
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
