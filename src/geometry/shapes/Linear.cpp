/*
 * Measures distances from points to lines, rays and segments, and keeps a segment's centred form
 * in step with its ends. The distance routines return squares, so the root is taken here.
 */
#include "geometry/shapes/Linear.h"

#include <fmt/format.h>

#include "geometry/distance/PointDistance.h"

namespace undercut::geometry {
namespace {

template <class V>
std::string OriginDirectionText(V origin, V direction) {
    return fmt::format("[origin: {} direction: {}]", VectorMath::ToString(origin), VectorMath::ToString(direction));
}

}  // namespace

template <class V>
float Line<V>::GetDistance(V point) const {
    return std::sqrt(PointDistance::SqrPointLine(point, *this));
}

template <class V>
std::string Line<V>::ToString() const {
    return OriginDirectionText(origin, direction);
}

template <class V>
float Ray<V>::GetDistance(V point) const {
    return std::sqrt(PointDistance::SqrPointRay(point, *this));
}

template <class V>
std::string Ray<V>::ToString() const {
    return OriginDirectionText(origin, direction);
}

template <class V>
void Segment<V>::CalcCenterDirectionExtent() {
    // Ends (0, 0) and (6, 8) give the centre (3, 4), the direction (0.6, 0.8) and the extent 5.
    // `LinearComponent` reads these derived fields rather than the ends, so stale ones would
    // describe the old segment.
    center = (p0 + p1) * 0.5f;
    direction = p1 - p0;
    const float length = direction.Magnitude();
    // Ends that coincide leave no direction; the distance routines then measure to the centre.
    direction = length > 0 ? direction * (1 / length) : V{};
    extent = length * 0.5f;
}

template <class V>
float Segment<V>::GetDistance(V point) const {
    return std::sqrt(PointDistance::SqrPointSegment(point, *this));
}

template <class V>
std::string Segment<V>::ToString() const {
    return fmt::format("[p0: {} p1: {} center: {} direction: {} extent: {}]", VectorMath::ToString(p0),
                       VectorMath::ToString(p1), VectorMath::ToString(center), VectorMath::ToString(direction), extent);
}

// The template members are defined in this source file, so a further vector type needs its own
// instantiation here to link.
template struct Line<Vector2>;
template struct Line<Vector3>;
template struct Ray<Vector2>;
template struct Ray<Vector3>;
template struct Segment<Vector2>;
template struct Segment<Vector3>;

}  // namespace undercut::geometry
