#pragma once

#include <span>
#include <vector>

#include "geometry/curves/CatmullRomSpline.h"
#include "geometry/curves/NaturalCubicSpline.h"
#include "geometry_tests/common/GeometryTestBase.h"

namespace undercut::geometry_tests {

using geometry::PathSpline;

/// A spline on a scene object, in that object's space, drawn in `color` as a polyline of eleven samples a segment.
/// Edits go through the curve, so that the samples it keeps for drawing are taken again after each.
class SplineCurve : public GeometryTestBase {
public:
    static constexpr int SamplesPerSegment = 11;

    /// The spline, to query. Edit it through the curve.
    const PathSpline& GetSpline() const { return const_cast<SplineCurve*>(this)->Spline(); }

    /// A `PathSpline::Closure`: 0 open, 1 closed. The natural cubic fits no other value and keeps its segments.
    int GetClosure() const { return GetSpline().GetClosure(); }
    void SetClosure(int closure);

    // Editing; an index outside the nodes throws.
    void AddFirst(Vector3 position) { Insert(0, position); }
    void Add(Vector3 position);
    void RemoveAt(int index);
    void Clear();
    void Insert(int index, Vector3 position);
    void InsertAfter(int index, Vector3 position);
    Vector3 GetPoint(int index) const { return GetSpline().GetPoint(index); }
    void SetPoint(int index, Vector3 position);

    // Measuring, which updates the lengths that edits left stale.
    float GetLength() { return Spline().GetTotalLength(); }
    /// The table of distance queries, kept through later edits until built again; -1 without segments.
    float BuildArcLengthTable(int samples) { return Spline().Resample(samples); }

    // The drawing samples of a node's segment, `SamplesPerSegment` of them from its start to its end.
    /// Makes room for them unless there is; true when it did, and they are still to be filled.
    bool EnsureSampleCache(int node);
    /// Throws when `EnsureSampleCache` made no room.
    void FillSampleCache(int node);
    std::span<const Vector3> GetSamples(int node) const;
    /// Drops every node's samples.
    void InvalidateSamples() { sampleCaches.clear(); }

    /// From the curve's space to the world's: points by the whole transform, directions by its rotation.
    Vector3 ToWorldPoint(Vector3 local) const { return GetTransform().TransformPoint(local); }
    Vector3 ToWorldDirection(Vector3 local) const { return GetTransform().GetRotation() * local; }

    void OnDrawGizmos() override;

    Color color = Color::White;

protected:
    virtual PathSpline& Spline() = 0;

private:
    std::vector<std::vector<Vector3>> sampleCaches;  // By node; empty where none was taken.
};

/// A curve component over one kind of spline, made on a new object by `Create`.
template <class Kind>
class CurveComponent : public SplineCurve {
protected:
    PathSpline& Spline() override { return spline; }

    template <class Component>
    static Component& CreateOn(const char* name, std::span<const Vector3> points, int closure) {
        Component& curve = GameObject::Create(name).AddComponent<Component>();
        curve.spline = Kind::Create(points, closure);
        return curve;
    }

    Kind spline;
};

/// Catmull-Rom segments: each edit refits the four segments around the changed node.
class CatmullRomCurve : public CurveComponent<geometry::CatmullRomSpline> {
public:
    static CatmullRomCurve& Create(std::span<const Vector3> points = {}, int closure = PathSpline::Open) {
        return CreateOn<CatmullRomCurve>("CatmullRomCurve", points, closure);
    }
};

/// The natural cubic spline, refitted whole by each edit.
class NaturalCubicCurve : public CurveComponent<geometry::NaturalCubicSpline> {
public:
    static NaturalCubicCurve& Create(std::span<const Vector3> points = {}, int closure = PathSpline::Open) {
        return CreateOn<NaturalCubicCurve>("NaturalCubicCurve", points, closure);
    }
};

}  // namespace undercut::geometry_tests
