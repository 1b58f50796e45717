#pragma once

#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/Intersection3.h"
#include "geometry_tests/scenes/PairTest.h"

namespace undercut::geometry_tests {

/// Draws in blue what an intersection routine found.
struct ResultDrawing {
    template <class V>
    static void Draw(const PointPairIntersection<V>& r) {
        if (r.type == IntersectionType::Segment) {
            B::DrawLineBetween3(ToWorld(r.point0), ToWorld(r.point1));
            B::DrawPoint3(ToWorld(r.point0));
            B::DrawPoint3(ToWorld(r.point1));
        } else if (r.type == IntersectionType::Point) {
            B::DrawPoint3(ToWorld(r.point0));
            if (r.quantity > 1) B::DrawPoint3(ToWorld(r.point1));
        }
    }
    static void Draw(const LinearIntersection2& r) {
        if (r.type == IntersectionType::Point || r.type == IntersectionType::Ray) B::DrawPoint2(r.point);
    }
    /// Only a point has a place: a component lying in the surface leaves the record's point unset.
    static void Draw(const SurfaceIntersection3& r) {
        if (r.type == IntersectionType::Point) B::DrawPoint3(r.point);
    }
    template <class V>
    static void Draw(const PolygonIntersection<V>& r) {
        for (int i = 0; i < r.quantity; ++i) {
            B::DrawPoint3(ToWorld(r.GetPoint(i)));
            if (r.quantity > 1) B::DrawLineBetween3(ToWorld(r.GetPoint(i)), ToWorld(r.GetPoint((i + 1) % r.quantity)));
        }
    }
    static void Draw(const Plane3Plane3Intersection& r) {
        if (r.type == IntersectionType::Line) B::DrawLine3(r.line);
    }
    static void Draw(const Plane3Sphere3Intersection& r) {
        if (r.type == IntersectionType::Other) B::DrawCircle3(r.circle, 20);
    }
    static void Draw(const Sphere3Sphere3Intersection& r) {
        if (r.kind == SphereSphereIntersectionType::Circle) B::DrawCircle3(r.circle, 20);
        if (r.kind == SphereSphereIntersectionType::Point ||
            r.kind == SphereSphereIntersectionType::FirstInsideSecondPoint ||
            r.kind == SphereSphereIntersectionType::SecondInsideFirstPoint) {
            B::DrawPoint3(r.contactPoint);
        }
    }
    static void Draw(const AxisAlignedBox2& overlap) { B::DrawAxisAlignedBox2(overlap); }
    static void Draw(const AxisAlignedBox3& overlap) { B::DrawAxisAlignedBox3(overlap); }
};

/// What a result record says it found.
template <class Record>
std::string KindText(const Record& record) {
    if constexpr (requires { record.type; }) {
        return std::string(B::KindName(record.type));
    } else if constexpr (requires { record.kind; }) {
        return fmt::format("{}", static_cast<int>(record.kind));
    } else {
        return "Box";
    }
}

enum IntersectionFlags : unsigned {
    NoFlags = 0,
    ConvexPolygon = 1,  // The second input must be convex; a concave one is reported.
    Classifying = 2,    // The test also gives the kind, which must agree with the record's.
    LogTestKind = 4,    // The log line shows the test's kind rather than the record's.
};

/// A pair of intersection routines on two inputs: the yes-or-no `Test` and the `Find` that says where. It draws what
/// `Find` found, logs its kind and reports as errors a test and a find that disagree. Either routine may be absent.
template <class First, class Second, auto Test, auto Find, class Record, unsigned Flags = NoFlags>
class IntersectionTest : public PairTest<First, Second> {
public:
    void OnDrawGizmos() override {
        const First first = this->BuildFirst();
        const Second second = this->BuildSecond();
        bool tested = false;
        IntersectionType testKind = IntersectionType::Empty;
        if constexpr (kHasRoutine<Test>) {
            if constexpr ((Flags & Classifying) != 0) {
                tested = Test(first, second, &testKind);
            } else {
                tested = Test(first, second);
            }
        }
        Record record{};
        bool found = false;
        if constexpr (kHasRoutine<Find>) found = Find(first, second, record);

        this->DrawInputs(first, second);
        if (found) {
            B::SetColorBlue();
            ResultDrawing::Draw(record);
        }
        if constexpr (!kHasRoutine<Find>) {
            B::LogInfo(tested);
        } else if constexpr ((Flags & LogTestKind) != 0) {
            B::LogInfo(B::KindName(testKind));
        } else {
            B::LogInfo(KindText(record));
        }
        if constexpr (kHasRoutine<Test> && kHasRoutine<Find>) {
            if (tested != found) B::LogError("The test and the find disagree");
            if constexpr ((Flags & Classifying) != 0 && requires { record.type; }) {
                if (testKind != record.type) B::LogError("The test and the find give different kinds");
            }
        }
        if constexpr ((Flags & ConvexPolygon) != 0) {
            if (!second.IsConvex()) B::LogError("The polygon is not convex");
        }
    }
};

}  // namespace undercut::geometry_tests
