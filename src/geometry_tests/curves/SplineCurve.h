#pragma once

#include <span>
#include <vector>

#include "geometry/curves/CatmullRomSpline.h"
#include "geometry/curves/NaturalCubicSpline.h"
#include "geometry_tests/common/GeometryTestBase.h"

namespace undercut::geometry_tests {

using geometry::PathSpline;

/// A spline on a scene object, in that object's space, drawn as a white polyline of eleven points a segment.
class SplineCurve : public GeometryTestBase {
public:
    static constexpr int SamplesPerSegment = 11;

    virtual PathSpline& GetSpline() = 0;
    const PathSpline& GetSpline() const { return const_cast<SplineCurve*>(this)->GetSpline(); }

    /// 0 open, any other value closed.
    int GetClosure() const { return GetSpline().IsClosed() ? 1 : 0; }
    void SetClosure(int closure) { GetSpline().SetClosed(closure != 0); }

    /// From the curve's space to the world's: points by the whole transform, directions by its rotation.
    Vector3 ToWorldPoint(Vector3 local) const { return GetTransform().TransformPoint(local); }
    Vector3 ToWorldDirection(Vector3 local) const { return GetTransform().GetRotation() * local; }

    void OnDrawGizmos() override;
};

/// A curve component over one kind of spline, made on a new object by `Create`.
template <class Spline>
class CurveComponent : public SplineCurve {
public:
    PathSpline& GetSpline() override { return spline; }

protected:
    template <class Component>
    static Component& CreateOn(const char* name, std::span<const Vector3> points, int closure) {
        Component& curve = GameObject::Create(name).AddComponent<Component>();
        curve.spline = Spline::Create(points, closure != 0);
        return curve;
    }

    Spline spline;
};

/// Catmull-Rom segments: each edit refits the four segments around the changed node.
class CatmullRomCurve : public CurveComponent<geometry::CatmullRomSpline> {
public:
    static CatmullRomCurve& Create(std::span<const Vector3> points = {}, int closure = 0) {
        return CreateOn<CatmullRomCurve>("CatmullRomCurve", points, closure);
    }
};

/// The natural cubic spline, refitted whole by each edit.
class NaturalCubicCurve : public CurveComponent<geometry::NaturalCubicSpline> {
public:
    static NaturalCubicCurve& Create(std::span<const Vector3> points = {}, int closure = 0) {
        return CreateOn<NaturalCubicCurve>("NaturalCubicCurve", points, closure);
    }
};

}  // namespace undercut::geometry_tests
