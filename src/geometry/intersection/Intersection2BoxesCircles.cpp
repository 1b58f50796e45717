/*
 * Answers whether and where lines, rays, segments, boxes and circles of the plane meet. The public
 * functions are thin: box queries on a linear component pass through one clip, and rim queries
 * through one root solver, whichever kind of component comes in. The disk tests work instead from
 * two precomputed terms and never build the points. Box against box and circle against circle have
 * their own closed forms. Everything that solves for a parameter along a component relies on its
 * direction having unit length, and no state is kept between calls.
 */
#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/IntersectionHelpers.h"

namespace undercut::geometry::Intersection2 {

namespace {

// Nothing is trimmed after the clip, so the component's own range has to be respected inside it.
bool FindLinearBox(const LinearComponent2& component, const Box2& box, PointPairIntersection<Vector2>& result) {
    result = Intersection::ClipToBox(component, box);
    return result.type != IntersectionType::Empty;
}

/// What the find says, so that the two agree where the component only touches the box, which a test of its own
/// would decide by its own rounding.
bool TestLinearBox(const LinearComponent2& component, const Box2& box) {
    PointPairIntersection<Vector2> result;
    return FindLinearBox(component, box, result);
}

/// Where the component's line meets the rim; a touching line has one root.
struct CircleRoots {
    int count = 0;
    float t0 = 0, t1 = 0;
};

// Solves t * t + 2 * a1 * t + a0 = 0, where a0 is the bracketed term; the leading 1 is the squared
// length of the direction. From (-5, 0) along +x to a circle of radius 3 at the origin, a1 is -5
// and the discriminant 25 - 16 = 9, so the roots are 2 and 8.
CircleRoots FindLinearCircleRoots(Vector2 origin, Vector2 direction, const Circle2& circle) {
    const Vector2 delta = origin - circle.center;
    const float a1 = Dot(direction, delta);
    const float discriminant = a1 * a1 - (delta.SqrMagnitude() - circle.radius * circle.radius);
    if (discriminant > ZeroTolerance) {
        const float root = std::sqrt(discriminant);
        return {2, -a1 - root, -a1 + root};
    }
    if (discriminant < -ZeroTolerance) return {};
    // Within the tolerance on either side of zero the line counts as touching, and the one
    // parameter is the foot of the centre on the line.
    return {1, -a1, 0};
}

/// The rim's points within the component: a segment keeps those a little beyond its ends, a ray none behind it.
bool FindLinearCircle(const LinearComponent2& component, const Circle2& circle,
                      PointPairIntersection<Vector2>& result) {
    const CircleRoots roots = FindLinearCircleRoots(component.origin, component.direction, circle);
    const float tolerance = component.IsSegment() ? ZeroTolerance : 0;
    const float ts[] = {roots.t0, roots.t1};
    result = {};
    for (int i = 0; i < roots.count; ++i) {
        // The roots come in ascending order, so two kept points follow the component's direction.
        // If the first is dropped, the second takes point0, and quantity stays a valid index into
        // the types below: a segment with one end in the disk gives a `Point`.
        if (!component.Covers(ts[i], tolerance)) continue;
        (result.quantity == 0 ? result.point0 : result.point1) = component.Eval(ts[i]);
        ++result.quantity;
    }
    const IntersectionType types[] = {IntersectionType::Empty, IntersectionType::Point, IntersectionType::Segment};
    result.type = types[result.quantity];
    return result.type != IntersectionType::Empty;
}

/// The two numbers that decide the tests of a component against the disk: the origin's squared distance beyond the
/// rim, and how far along the direction the centre lies behind the origin.
struct DiskTerms {
    DiskTerms(Vector2 origin, Vector2 direction, const Circle2& circle) {
        const Vector2 delta = origin - circle.center;
        a0 = delta.SqrMagnitude() - circle.radius * circle.radius;
        a1 = Dot(direction, delta);
    }
    // The same discriminant and bound as in FindLinearCircleRoots, so a touching line is accepted
    // by both.
    bool LineReaches() const { return a1 * a1 - a0 >= -ZeroTolerance; }

    // a0 is negative inside the disk, and a1 is negative when the centre lies ahead of the origin.
    float a0, a1;
};

}  // namespace

bool FindAxisAlignedBoxAxisAlignedBox(const AxisAlignedBox2& box0, const AxisAlignedBox2& box1,
                                      AxisAlignedBox2& overlap) {
    return Intersection::OverlapAxisAlignedBoxes(box0, box1, overlap);
}

bool TestAxisAlignedBoxCircle(const AxisAlignedBox2& box, const Circle2& circle) {
    return Intersection::BallReachesBox(circle.center, circle.radius, box);
}

bool TestBoxCircle(const Box2& box, const Circle2& circle) {
    return Intersection::BallReachesBox(circle.center, circle.radius, box);
}

// Separating axes: two rectangles are disjoint only if their projections are apart on one of the
// four edge directions. Each line compares the distance of the centres along one axis with the sum
// of both half-widths there. Equality passes, so boxes that touch count as meeting.
bool TestBoxBox(const Box2& box0, const Box2& box1) {
    const Vector2 delta = box1.center - box0.center;
    const Vector2 e = box0.extents, f = box1.extents;
    const auto& a = box0.axes;
    const auto& b = box1.axes;
    const float c00 = std::abs(Dot(a[0], b[0])), c01 = std::abs(Dot(a[0], b[1]));
    const float c10 = std::abs(Dot(a[1], b[0])), c11 = std::abs(Dot(a[1], b[1]));
    return std::abs(Dot(a[0], delta)) <= e.x + f.x * c00 + f.y * c01 &&
           std::abs(Dot(a[1], delta)) <= e.y + f.x * c10 + f.y * c11 &&
           std::abs(Dot(b[0], delta)) <= f.x + e.x * c00 + e.y * c10 &&
           std::abs(Dot(b[1], delta)) <= f.y + e.x * c01 + e.y * c11;
}

bool FindCircleCircle(const Circle2& circle0, const Circle2& circle1, Circle2Circle2Intersection& result) {
    result = {};
    const Vector2 delta = circle1.center - circle0.center;
    const float r0 = circle0.radius, r1 = circle1.radius;
    // Both length and the values it is compared with are squared, except difference and sum
    // themselves.
    const float length = delta.SqrMagnitude(), difference = r0 - r1, sum = r0 + r1;
    // This has to come first: with equal radii and one centre, the touching case below would
    // divide by a zero difference.
    if (length < ZeroTolerance * ZeroTolerance && std::abs(difference) < ZeroTolerance) {
        result.type = IntersectionType::Other;
        return true;
    }
    // Either one circle lies strictly inside the other or they are too far apart.
    if (length < difference * difference || length > sum * sum) return false;
    result.type = IntersectionType::Point;
    if (length < sum * sum && length > difference * difference) {
        // s is the fraction of delta at which the common chord crosses it, and h the squared half
        // chord in units of delta's squared length. With both radii 5 and centres 6 apart, s is
        // 0.5 and h is 25/36 - 1/4 = 4/9, so the points lie 6 * 2/3 = 4 to either side of the
        // middle.
        const float s = (1 / length * (r0 * r0 - r1 * r1) + 1) * 0.5f;
        const Vector2 middle = circle0.center + delta * s;
        float h = r0 * r0 / length - s * s;
        // Rounding close to a touch can take h below 0, where the square root would give NaN.
        if (h <= 0) h = 0;
        const Vector2 half = Perp(delta) * std::sqrt(h);
        result.quantity = 2;
        result.point0 = middle - half;
        result.point1 = middle + half;
    } else {
        // Touching inside or outside. A negative t lies on the far side of centre 0 from centre 1.
        const float t = length == difference * difference ? r0 / difference : r0 / sum;
        // For radii 2 and 5 with centres 3 apart, t is 2 / -3, which puts the point 2 behind
        // centre 0.
        result.quantity = 1;
        result.point0 = circle0.center + delta * t;
    }
    return true;
}

// The aligned box becomes an oriented one, so both kinds share a single clip.
bool TestLineAxisAlignedBox(const Line2& line, const AxisAlignedBox2& box) {
    return TestLinearBox(line, Box2(box));
}

bool TestRayAxisAlignedBox(const Ray2& ray, const AxisAlignedBox2& box) {
    return TestLinearBox(ray, Box2(box));
}

bool TestSegmentAxisAlignedBox(const Segment2& segment, const AxisAlignedBox2& box) {
    return TestLinearBox(segment, Box2(box));
}

bool TestLineBox(const Line2& line, const Box2& box) {
    return TestLinearBox(line, box);
}

bool TestRayBox(const Ray2& ray, const Box2& box) {
    return TestLinearBox(ray, box);
}

bool TestSegmentBox(const Segment2& segment, const Box2& box) {
    return TestLinearBox(segment, box);
}

bool FindLineAxisAlignedBox(const Line2& line, const AxisAlignedBox2& box, Line2AxisAlignedBox2Intersection& result) {
    return FindLinearBox(line, Box2(box), result);
}

bool FindRayAxisAlignedBox(const Ray2& ray, const AxisAlignedBox2& box, Ray2AxisAlignedBox2Intersection& result) {
    return FindLinearBox(ray, Box2(box), result);
}

bool FindSegmentAxisAlignedBox(const Segment2& segment, const AxisAlignedBox2& box,
                               Segment2AxisAlignedBox2Intersection& result) {
    return FindLinearBox(segment, Box2(box), result);
}

bool FindLineBox(const Line2& line, const Box2& box, Line2Box2Intersection& result) {
    return FindLinearBox(line, box, result);
}

bool FindRayBox(const Ray2& ray, const Box2& box, Ray2Box2Intersection& result) {
    return FindLinearBox(ray, box, result);
}

bool FindSegmentBox(const Segment2& segment, const Box2& box, Segment2Box2Intersection& result) {
    return FindLinearBox(segment, box, result);
}

bool TestLineCircle(const Line2& line, const Circle2& circle) {
    const DiskTerms terms(line.origin, line.direction, circle);
    return terms.a0 <= ZeroTolerance || terms.LineReaches();
}

bool TestRayCircle(const Ray2& ray, const Circle2& circle) {
    const DiskTerms terms(ray.origin, ray.direction, circle);
    if (terms.a0 <= ZeroTolerance) return true;  // The origin is on the disk.
    // From outside the disk, a ray with a1 >= 0 only gets farther from the centre, even if its
    // line reaches the disk behind it.
    return terms.a1 < 0 && terms.LineReaches();
}

bool TestSegmentCircle(const Segment2& segment, const Circle2& circle) {
    const DiskTerms terms(segment.center, segment.direction, circle);
    if (terms.a0 <= ZeroTolerance) return true;
    if (!terms.LineReaches()) return false;
    const float extent = segment.extent;
    // The squared distance of the end nearer the centre, less the squared radius. With the
    // segment's centre 5 from that of a unit disk, pointing at it with extent 4.5, this is 24 +
    // 4.5 * (4.5 - 10) = -0.75, so that end is inside.
    const bool nearerEndInside = terms.a0 + extent * (extent - 2 * std::abs(terms.a1)) <= ZeroTolerance;
    // With both ends outside, the segment still crosses if it contains the line's closest point to
    // the centre, |a1| from its middle.
    return nearerEndInside || extent >= std::abs(terms.a1);
}

bool FindLineCircle(const Line2& line, const Circle2& circle, Line2Circle2Intersection& result) {
    return FindLinearCircle(line, circle, result);
}

bool FindRayCircle(const Ray2& ray, const Circle2& circle, Ray2Circle2Intersection& result) {
    return FindLinearCircle(ray, circle, result);
}

bool FindSegmentCircle(const Segment2& segment, const Circle2& circle, Segment2Circle2Intersection& result) {
    return FindLinearCircle(segment, circle, result);
}

}  // namespace undercut::geometry::Intersection2
