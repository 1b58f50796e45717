#include "geometry/shapes/Plane3.h"

#include <fmt/format.h>

#include "geometry/math/ScalarMath.h"

namespace undercut::geometry {

void Plane3::GetBasis(Vector3& u, Vector3& v, Vector3& n) const {
    n = normal;
    // u drops the normal's smaller one of x and y, so that it never degenerates for a unit normal.
    if (std::abs(normal.x) >= std::abs(normal.y)) {
        const float scale = ScalarMath::InvSqrt(normal.x * normal.x + normal.z * normal.z);
        u = {normal.z * scale, 0, -normal.x * scale};
    } else {
        const float scale = ScalarMath::InvSqrt(normal.y * normal.y + normal.z * normal.z);
        u = {0, normal.z * scale, -normal.y * scale};
    }
    v = Cross(normal, u);
}

std::string Plane3::ToString() const {
    return fmt::format("[normal: {} constant: {}]", VectorMath::ToString(normal), constant);
}

}  // namespace undercut::geometry
