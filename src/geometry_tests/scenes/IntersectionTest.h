#pragma once

#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/Intersection3.h"
#include "geometry_tests/scenes/PairTest.h"

namespace undercut::geometry_tests {

/// The flags that set how an intersection test draws and logs what it found.
enum IntersectionFlags : unsigned {
    NoFlags = 0,
    ConvexPolygon = 1,    // The second input must be convex; a concave one is reported.
    Classifying = 2,      // The test also gives the kind, which must agree with the record's.
    LogTestKind = 4,      // The log line shows the test's kind rather than the record's.
    LogParameter = 8,     // The line adds the record's parameter to its kind.
    LogQuantity = 16,     // The line adds the record's count of points to its kind.
    LogTestAndKind = 32,  // The line shows the test's answer beside the record's kind, and the two are not compared.
    LabelTest = 64,       // A test without a find logs its answer after a label.
    LogFound = 128,       // The line is the find's answer alone.
    MarkWhenFound = 256,  // The record's one point is marked whenever the find succeeds, whatever its kind.
    InputSegment = 512,   // A `Segment` result is the input segment itself, redrawn in blue without markers.
    DrawChord = 1024,     // Only a result of two points is drawn, as the line between them.
    CounterClockwisePolygons = 2048,  // Both polygons must be convex and counter-clockwise, or the test is not run.
};

/// The label before a test's answer where a line shows it, and the text between a kind and its figure.
inline constexpr std::string_view kTestLabel = "Intersects: ";
inline constexpr std::string_view kSeparator = " | ";

std::string_view SphereKindName(SphereSphereIntersectionType kind);

/// Draws in blue what an intersection routine found, by the record's kind.
template <unsigned Flags>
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
    static void Draw(const LinearIntersection2& r, const Segment2* input) {
        if constexpr ((Flags & InputSegment) != 0) {
            if (r.type == IntersectionType::Segment) {
                B::DrawSegment2(*input);
                return;
            }
        }
        if ((Flags & MarkWhenFound) != 0 || r.type == IntersectionType::Point) B::DrawPoint2(r.point);
    }
    /// Only a point has a place: a component lying in the surface leaves the record's point unset.
    static void Draw(const SurfaceIntersection3& r) {
        if (r.type == IntersectionType::Point) B::DrawPoint3(r.point);
    }
    /// A chain through the points, back to the first; or the chord of two points alone.
    template <class V>
    static void Draw(const PolygonIntersection<V>& r) {
        if constexpr ((Flags & DrawChord) != 0) {
            if (r.quantity == 2) B::DrawLineBetween3(ToWorld(r.GetPoint(0)), ToWorld(r.GetPoint(1)));
        } else {
            DrawChain(r);
        }
    }
    static void Draw(const Triangle3Triangle3Intersection& r) {
        if (r.type == IntersectionType::Point) {
            B::DrawPoint3(r.GetPoint(0));
        } else if (r.type == IntersectionType::Segment) {
            B::DrawLineBetween3(r.GetPoint(0), r.GetPoint(1));
            B::DrawPoint3(r.GetPoint(0));
            B::DrawPoint3(r.GetPoint(1));
        } else if (r.type == IntersectionType::Plane) {
            DrawChain(r);
        }
    }
    static void Draw(const Plane3Plane3Intersection& r) {
        if (r.type == IntersectionType::Line) B::DrawLine3(r.line);
    }
    static void Draw(const Plane3Sphere3Intersection& r) {
        if (r.type == IntersectionType::Other) B::DrawCircle3(r.circle, 20);
    }
    /// The sphere that lies inside is redrawn, with the contact point where the two touch.
    static void Draw(const Sphere3Sphere3Intersection& r, const Sphere3& first, const Sphere3& second) {
        using Kind = SphereSphereIntersectionType;
        switch (r.kind) {
            case Kind::Point: B::DrawPoint3(r.contactPoint); break;
            case Kind::Circle: B::DrawCircle3(r.circle, 20); break;
            case Kind::FirstInsideSecond:
            case Kind::Same: B::DrawSphere3(first); break;
            case Kind::FirstInsideSecondPoint:
                B::DrawSphere3(first);
                B::DrawPoint3(r.contactPoint);
                break;
            case Kind::SecondInsideFirst: B::DrawSphere3(second); break;
            case Kind::SecondInsideFirstPoint:
                B::DrawSphere3(second);
                B::DrawPoint3(r.contactPoint);
                break;
            case Kind::Empty: break;
        }
    }
    static void Draw(const AxisAlignedBox2& overlap) { B::DrawAxisAlignedBox2(overlap); }
    static void Draw(const AxisAlignedBox3& overlap) { B::DrawAxisAlignedBox3(overlap); }

    /// Picks the drawing that the record needs, with the inputs where it redraws one.
    template <class Record, class First, class Second>
    static void DrawResult(const Record& r, const First& first, const Second& second) {
        if constexpr (std::is_same_v<Record, LinearIntersection2>) {
            const Segment2* input = nullptr;
            if constexpr (std::is_same_v<Second, Segment2>) input = &second;
            Draw(r, input);
        } else if constexpr (std::is_same_v<Record, Sphere3Sphere3Intersection>) {
            Draw(r, first, second);
        } else {
            Draw(r);
        }
    }

private:
    template <class V>
    static void DrawChain(const PolygonIntersection<V>& r) {
        for (int i = 0; i < r.quantity; ++i) {
            const Vector3 p = ToWorld(r.GetPoint(i));
            B::DrawLineBetween3(p, ToWorld(r.GetPoint((i + 1) % r.quantity)));
            B::DrawPoint3(p);
        }
    }
};

/// What a result record says it found, by its kind's name.
template <class Record>
std::string KindText(const Record& record) {
    if constexpr (std::is_same_v<Record, Sphere3Sphere3Intersection>) {
        return std::string(SphereKindName(record.kind));
    } else {
        return std::string(B::KindName(record.type));
    }
}

/// The log line of a find: its kind, with the figures that the flags ask for.
template <unsigned Flags, class Record>
std::string DescribeRecord(const Record& record, bool found) {
    if constexpr ((Flags & LogFound) != 0) {
        return fmt::format("{}", found);
    } else if constexpr (std::is_same_v<Record, Triangle3Triangle3Intersection>) {
        return fmt::format("Kind: {}, coplanar: {}, touching: {}, points: {}", B::KindName(record.type),
                           B::KindName(record.coplanarType), record.touching, record.quantity);
    } else {
        std::string line = KindText(record);
        if constexpr ((Flags & LogParameter) != 0) line += fmt::format("{}{}", kSeparator, record.parameter);
        if constexpr ((Flags & LogQuantity) != 0) line += fmt::format("{}{}", kSeparator, record.quantity);
        return line;
    }
}

/// Whether both polygons are convex and counter-clockwise, as the test of two convex polygons needs; logs an
/// error with what each is when not.
bool CheckCounterClockwise(const Polygon2& first, const Polygon2& second);

/// A pair of intersection routines on two inputs: the yes-or-no `Test` and the `Find` that says where. It draws what
/// `Find` found, logs its kind and reports as errors a test and a find that disagree. Either routine may be absent.
template <class First, class Second, auto Test, auto Find, class Record, unsigned Flags = NoFlags>
class IntersectionTest : public PairTest<First, Second> {
public:
    void OnDrawGizmos() override {
        const First first = this->BuildFirst();
        const Second second = this->BuildSecond();
        if constexpr ((Flags & CounterClockwisePolygons) != 0) {
            if (!CheckCounterClockwise(first, second)) {
                this->DrawInputs(first, second);
                return;
            }
        }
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
            ResultDrawing<Flags>::DrawResult(record, first, second);
        }
        if constexpr (!kHasRoutine<Find>) {
            if constexpr ((Flags & LabelTest) != 0) {
                B::LogInfo(kTestLabel, tested);
            } else {
                B::LogInfo(tested);
            }
        } else if constexpr ((Flags & LogTestAndKind) != 0) {
            B::LogInfo("Test: ", tested, ", find: ", KindText(record));
        } else if constexpr ((Flags & LogTestKind) != 0) {
            B::LogInfo(B::KindName(testKind));
        } else {
            B::LogInfo(DescribeRecord<Flags>(record, found));
        }
        if constexpr (kHasRoutine<Test> && kHasRoutine<Find> && (Flags & LogTestAndKind) == 0) {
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
