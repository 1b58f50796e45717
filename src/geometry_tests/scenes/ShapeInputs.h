/*
 * Gives each shape type the same small set of static functions, so that a templated test can take
 * a shape as input without code of its own for it. Handles is the number of consecutive handles a
 * shape uses, Build reads the shape from them, Draw shows it, and Place says where they start.
 * Build indexes its pointer without a check, so the caller must pass at least Handles entries, in
 * the order in which Place lists them. A placement holds position, angles in degrees and scale,
 * and trailing groups may be left out. A type without a specialisation here does not compile as an
 * input.
 */
#pragma once

#include <array>

#include "geometry/shapes/Ball.h"
#include "geometry/shapes/Box.h"
#include "geometry_tests/common/SceneRegistry.h"

namespace undercut::geometry_tests {

/// How a test reads one input shape from its handles, draws it in grey, and where the handles of a new scene
/// stand. `slot` 0 is a test's first input and 1 its second, so that the two start apart and crossing.
template <class Shape>
struct ShapeInput;

using B = GeometryTestBase;
using Placements = std::vector<HandlePlacement>;

/// No second input, for a test of a single shape.
struct NoInput {};
// Zero handles and an empty placement let code written for two inputs run unchanged with one.
template <>
struct ShapeInput<NoInput> {
    static constexpr int Handles = 0;
    static NoInput Build(const Handle*) { return {}; }
    static void Draw(const NoInput&, const Handle*) {}
    static Placements Place(int) { return {}; }
};
template <>
struct ShapeInput<Vector2> {
    static constexpr int Handles = 1;
    static Vector2 Build(const Handle* h) { return B::GetPosition2(h[0]); }
    // Draws nothing, so a test that takes a point has to show it itself, as Triangle2PointTest
    // does in the colour of its result.
    static void Draw(const Vector2&, const Handle*) {}
    static Placements Place(int) { return {{{2.5f, 2, 0}}}; }
};
template <>
struct ShapeInput<Vector3> {
    static constexpr int Handles = 1;
    static Vector3 Build(const Handle* h) { return B::GetPosition3(h[0]); }
    static void Draw(const Vector3&, const Handle*) {}
    static Placements Place(int) { return {{{2.5f, 2, 1.5f}}}; }
};
template <>
struct ShapeInput<Line2> {
    static constexpr int Handles = 1;
    static Line2 Build(const Handle* h) { return B::CreateLine2(h[0]); }
    static void Draw(const Line2& s, const Handle*) { B::DrawLine2(s); }
    // The slopes of 20 and -40 degrees make the two lines cross, near (0.7, 0.1).
    static Placements Place(int slot) { return {{{-1, slot ? 1.5f : -0.5f, 0}, {0, 0, slot ? -40.0f : 20.0f}}}; }
};
template <>
struct ShapeInput<Line3> {
    static constexpr int Handles = 1;
    static Line3 Build(const Handle* h) { return B::CreateLine3(h[0]); }
    static void Draw(const Line3& s, const Handle*) { B::DrawLine3(s); }
    // Beside the places and slopes of Line2, the slots differ in z and in their turn about y, so
    // the lines leave the plane z = 0.
    static Placements Place(int slot) {
        return {{{-1, slot ? 1.5f : -0.5f, slot ? 0.5f : 0}, {0, slot ? 30.0f : -15.0f, slot ? -40.0f : 20.0f}}};
    }
};
/// A line along its handle's forward rather than its right, for the test that asks for that.
struct ForwardLine3 : Line3 {};
template <>
struct ShapeInput<ForwardLine3> {
    static constexpr int Handles = 1;
    // The inner braces fill the Line3 base from a point and a direction.
    static ForwardLine3 Build(const Handle* h) { return {{B::GetPosition3(h[0]), h[0]->transform.Forward()}}; }
    static void Draw(const ForwardLine3& s, const Handle*) { B::DrawLine3(s); }
    static Placements Place(int slot) {
        // The turn about y is that of Line3 plus 90 degrees, 75 for -15 and 120 for 30, since a
        // quarter turn about y brings forward to where right pointed.
        return {{{-1, slot ? 1.5f : -0.5f, slot ? 0.5f : 0}, {0, slot ? 120.0f : 75.0f, slot ? -40.0f : 20.0f}}};
    }
};
template <>
struct ShapeInput<Ray2> {
    static constexpr int Handles = 1;
    static Ray2 Build(const Handle* h) { return B::CreateRay2(h[0]); }
    static void Draw(const Ray2& s, const Handle*) { B::DrawRay2(s); }
    static Placements Place(int slot) { return {{{-3, slot ? 2.5f : -1, 0}, {0, 0, slot ? -40.0f : 20.0f}}}; }
};
template <>
struct ShapeInput<Ray3> {
    static constexpr int Handles = 1;
    static Ray3 Build(const Handle* h) { return B::CreateRay3(h[0]); }
    static void Draw(const Ray3& s, const Handle*) { B::DrawRay3(s); }
    static Placements Place(int slot) {
        return {{{-3, slot ? 2.5f : -1, slot ? 1.0f : -0.5f}, {0, slot ? 20.0f : -10.0f, slot ? -40.0f : 20.0f}}};
    }
};
template <>
struct ShapeInput<Segment2> {
    static constexpr int Handles = 2;
    static Segment2 Build(const Handle* h) { return B::CreateSegment2(h[0], h[1]); }
    static void Draw(const Segment2& s, const Handle*) { B::DrawSegment2(s); }
    static Placements Place(int slot) {
        // The two segments cross near (0.41, 0.25), well inside both, so an intersection test
        // starts with a hit.
        return slot ? Placements{{{-1, 2.5f, 0}}, {{1.5f, -1.5f, 0}}} : Placements{{{-3, -1, 0}}, {{3, 1.2f, 0}}};
    }
};
template <>
struct ShapeInput<Segment3> {
    static constexpr int Handles = 2;
    static Segment3 Build(const Handle* h) { return B::CreateSegment3(h[0], h[1]); }
    static void Draw(const Segment3& s, const Handle*) { B::DrawSegment3(s); }
    static Placements Place(int slot) {
        // In x and y these are the places of Segment2, so the segments cross when seen along z. At
        // that crossing slot 0 is at z of about 0.07 and slot 1 at about 0.16, so they pass close
        // by without touching.
        return slot ? Placements{{{-1, 2.5f, 1}}, {{1.5f, -1.5f, -0.5f}}}
                    : Placements{{{-3, -1, -0.5f}}, {{3, 1.2f, 0.5f}}};
    }
};
template <>
struct ShapeInput<AxisAlignedBox2> {
    static constexpr int Handles = 2;
    static AxisAlignedBox2 Build(const Handle* h) { return B::CreateAxisAlignedBox2(h[0], h[1]); }
    static void Draw(const AxisAlignedBox2& s, const Handle*) { B::DrawAxisAlignedBox2(s); }
    static Placements Place(int slot) {
        // The shift makes the boxes overlap in part: slot 0 spans -1 to 1 in x and -1 to 0.8 in y,
        // slot 1 spans -0.2 to 1.8 and -0.2 to 1.6.
        const float o = slot ? 0.8f : 0;
        return {{{-1 + o, -1 + o, 0}}, {{1 + o, 0.8f + o, 0}}};
    }
};
template <>
struct ShapeInput<AxisAlignedBox3> {
    static constexpr int Handles = 2;
    static AxisAlignedBox3 Build(const Handle* h) { return B::CreateAxisAlignedBox3(h[0], h[1]); }
    static void Draw(const AxisAlignedBox3& s, const Handle*) { B::DrawAxisAlignedBox3(s); }
    static Placements Place(int slot) {
        const float o = slot ? 0.8f : 0;
        // In z the spans are -1 to 1.2 and -0.2 to 2, so the boxes overlap on the third axis as
        // well.
        return {{{-1 + o, -1 + o, -1 + o}}, {{1 + o, 0.8f + o, 1.2f + o}}};
    }
};
template <>
struct ShapeInput<Box2> {
    static constexpr int Handles = 1;
    static Box2 Build(const Handle* h) { return B::CreateBox2(h[0]); }
    static void Draw(const Box2& s, const Handle*) { B::DrawBox2(s); }
    static Placements Place(int slot) {
        // The turns are 25 degrees apart, so no side of one box is parallel to a side of the other
        // and a pair test meets the general case.
        return {{{slot ? 1.0f : 0, slot ? 0.8f : 0, 0}, {0, 0, slot ? 45.0f : 20.0f}, {1.5f, 1, 1}}};
    }
};
template <>
struct ShapeInput<Box3> {
    static constexpr int Handles = 1;
    static Box3 Build(const Handle* h) { return B::CreateBox3(h[0]); }
    static void Draw(const Box3& s, const Handle*) { B::DrawBox3(s); }
    static Placements Place(int slot) {
        return {{{slot ? 1.2f : 0, slot ? 0.8f : 0, 0}, {10, slot ? 45.0f : 20.0f, 15}, {1.5f, 1, 0.8f}}};
    }
};
template <>
struct ShapeInput<Circle2> {
    static constexpr int Handles = 1;
    static Circle2 Build(const Handle* h) { return B::CreateCircle2(h[0]); }
    static void Draw(const Circle2& s, const Handle*) { B::DrawCircle2(s); }
    // The centres start about 1.34 apart with equal sizes, near enough for the outlines to cross.
    static Placements Place(int slot) { return {{{slot ? 1.2f : 0, slot ? 0.6f : 0, 0}, {}, {1.5f, 1.5f, 1.5f}}}; }
};
template <>
struct ShapeInput<Circle3> {
    static constexpr int Handles = 1;
    static Circle3 Build(const Handle* h) { return B::CreateCircle3(h[0]); }
    static void Draw(const Circle3& s, const Handle*) { B::DrawCircle3(s, 20); }
    static Placements Place(int) { return {{{0, 0, 0}, {20, 0, 10}, {1.5f, 1.5f, 1.5f}}}; }
};
template <>
struct ShapeInput<Sphere3> {
    static constexpr int Handles = 1;
    static Sphere3 Build(const Handle* h) { return B::CreateSphere3(h[0]); }
    static void Draw(const Sphere3& s, const Handle*) { B::DrawSphere3(s); }
    static Placements Place(int slot) { return {{{slot ? 1.5f : 0, slot ? 0.5f : 0, 0}, {}, {1.5f, 1.5f, 1.5f}}}; }
};
template <>
struct ShapeInput<Rectangle3> {
    static constexpr int Handles = 1;
    static Rectangle3 Build(const Handle* h) { return B::CreateRectangle3(h[0]); }
    static void Draw(const Rectangle3& s, const Handle*) { B::DrawRectangle3(s); }
    static Placements Place(int) { return {{{0, 0, 0}, {15, 10, 0}, {1.5f, 1, 1}}}; }
};
template <>
struct ShapeInput<Plane3> {
    static constexpr int Handles = 1;
    static Plane3 Build(const Handle* h) { return B::CreatePlane3(h[0]); }
    // The one Draw here that uses its handle, and the reason why the others accept one: a plane
    // has no end, so DrawPlane3 needs a place at which to show a piece of it.
    static void Draw(const Plane3& s, const Handle* h) { B::DrawPlane3(s, h[0]); }
    /// Both through the origin, where the segments cross them, and apart in their slope.
    static Placements Place(int slot) { return {{{0, 0, 0}, {slot ? 60.0f : 10.0f, 0, 15}}}; }
};
template <>
struct ShapeInput<Triangle2> {
    static constexpr int Handles = 3;
    static Triangle2 Build(const Handle* h) { return B::CreateTriangle2(h[0], h[1], h[2]); }
    static void Draw(const Triangle2& s, const Handle*) { B::DrawTriangle2(s); }
    static Placements Place(int slot) {
        const float o = slot ? 0.7f : 0;  // Counter-clockwise, as the triangle pairs need.
        // Slot 1 is no shifted copy, because the corners move by different amounts: (-1.5, -1) to
        // (-0.8, -1), (1.5, -1) to (2.2, -0.3) and (0, 1.5) to (0, 2.2). The order stays
        // counter-clockwise in both slots, with edge cross products of 7.5 and 9.04.
        return {{{-1.5f + o, -1, 0}}, {{1.5f + o, -1 + o, 0}}, {{0, 1.5f + o, 0}}};
    }
};
template <>
struct ShapeInput<Triangle3> {
    static constexpr int Handles = 3;
    static Triangle3 Build(const Handle* h) { return B::CreateTriangle3(h[0], h[1], h[2]); }
    static void Draw(const Triangle3& s, const Handle*) { B::DrawTriangle3(s); }
    static Placements Place(int slot) {
        const float o = slot ? 0.7f : 0;
        // The offset is added to two of the depths and taken from the middle one, so the base runs
        // from z = -0.5 up to 0.5 in slot 0 but from 0.2 down to -0.2 in slot 1, and the triangles
        // tilt opposite ways.
        return {{{-1.5f, -1, -0.5f + o}}, {{1.5f, -1 + o, 0.5f - o}}, {{0, 1.5f + o, o}}};
    }
};

/// A convex pentagon, counter-clockwise.
template <>
struct ShapeInput<Polygon2> {
    static constexpr int Handles = 5;
    // The 5 is the number of vertices read from h and has to stay equal to Handles, which Place
    // uses for its loop.
    static Polygon2 Build(const Handle* h) { return B::CreatePolygon2({h, 5}); }
    static void Draw(const Polygon2& s, const Handle*) { B::DrawPolygon2(s); }
    static Placements Place(int slot) {
        Placements placements;
        for (int i = 0; i < Handles; ++i) {
            // The vertices are 72 degrees apart on a circle of radius 1.6, from (1.6, 0) on to
            // about (0.49, 1.52), and the growing angle gives the counter-clockwise order. Slot 1
            // moves them by 1 along x, less than the radius, so the two pentagons overlap.
            const float angle = 6.2831855f * static_cast<float>(i) / Handles;
            placements.push_back({{1.6f * std::cos(angle) + (slot ? 1.0f : 0), 1.6f * std::sin(angle), 0}});
        }
        return placements;
    }
};

/// A flat pentagon: its plane's handle, then five vertices that it keeps on that plane.
template <>
struct ShapeInput<Polygon3> {
    static constexpr int Handles = 6;
    // The plane goes in first, because SetVertex needs it to place a vertex. Vertex i comes from
    // h[i + 1], as h[0] is the plane's handle. The edges follow from the vertices, so they are
    // brought up to date once, after the last one is set.
    static Polygon3 Build(const Handle* h) {
        Polygon3 polygon(5, B::CreatePlane3(h[0]));
        for (int i = 0; i < 5; ++i) polygon.SetVertex(i, B::GetPosition3(h[i + 1]));
        polygon.UpdateEdges();
        return polygon;
    }
    static void Draw(const Polygon3& s, const Handle*) { B::DrawPolygon3(s); }
    static Placements Place(int) {
        Placements placements{{{0, 0, 0}, {10, 0, 0}}};  // The vertices stand a little off its plane.
        // The flat pentagon's y becomes z here, which lays it down at y = 0 while the plane is
        // tilted by 10 degrees about x. Vertex 1 goes from about (0.49, 1.52) to (0.49, 0, 1.52).
        for (const HandlePlacement& p : ShapeInput<Polygon2>::Place(0)) {
            placements.push_back({{p.position.x, 0, p.position.y}});
        }
        return placements;
    }
};
/// A capsule of radius 0.5 between two handles.
template <>
struct ShapeInput<Capsule3> {
    static constexpr int Handles = 2;
    static Capsule3 Build(const Handle* h) { return B::CreateCapsule3(h[0], h[1], 0.5f); }
    static void Draw(const Capsule3& s, const Handle*) { B::DrawCapsule3(s); }
    static Placements Place(int) { return {{{-2, -1, 0}}, {{2, 1.5f, 0.5f}}}; }
};

}  // namespace undercut::geometry_tests
