/*
 * Builds, samples and draws spline curves for five scenes, which a static initializer hands to
 * SceneRegistry as builder functions. The two sampling tests read a curve's spline in its own
 * space, carry points and directions to world space through the curve's object, and keep them in
 * member lists that OnDrawGizmos draws later. Sample records the settings it ran with, and Update
 * compares them to decide when to sample again. The generator instead leaves its curves as objects
 * beside itself and finds them again through their common parent.
 */
#include "geometry_tests/scenes/CurveScenes.h"

#include <cmath>

#include "base/Time.h"

namespace undercut::geometry_tests {
namespace {

constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

/// Five points that wind through space, for the curve scenes.
std::vector<Vector3> WindingPoints() {
    return {{-4, 0, 0}, {-2, 2, 1}, {0, -1, 0}, {2, 2, -1}, {4, 0, 0.5f}};
}

/// The parameter of sample i of `count`; a single sample is the start.
float SampleParameter(int i, int count) {
    // Dividing by count - 1 puts the last sample at exactly 1: of 40 samples, sample 10 lies at
    // 10/39, about 0.256. The branch keeps a count of 1 from dividing 0 by 0.
    return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
}

}  // namespace

SplineCurve& CatmullRomCurveGenerator::Keep(SplineCurve& curve) {
    // The curve becomes a sibling of the generator, since OnDrawGizmos searches below the
    // generator's parent and would miss it elsewhere.
    curve.GetGameObject().SetParent(GetGameObject().GetParent());
    return curve;
}

SplineCurve& CatmullRomCurveGenerator::CreateEmptyCurve() {
    return Keep(CatmullRomCurve::Create());
}

SplineCurve& CatmullRomCurveGenerator::CreateCurveFromChildren() {
    std::vector<Vector3> positions;
    // Without a `points` object the list stays empty and a curve is still made, from no points.
    if (points) {
        for (GameObject* child : points->GetChildren()) {
            const Vector3 p = child->transform.GetPosition();
            positions.push_back({p.x, p.y, 0});
        }
    }
    return Keep(CatmullRomCurve::Create(positions, 0));
}

SplineCurve& CatmullRomCurveGenerator::CreateSpiralCurve() {
    SplineCurve& curve = CreateEmptyCurve();
    for (int k = 0; k < 1000; ++k) {
        const float t = 0.1f * static_cast<float>(k);
        // The radius grows as t / 2 and the height as t / 4, so the last point, at t = 99.9, is
        // 49.95 from the y axis and 24.975 up, after almost 16 turns.
        curve.Add(Vector3{t * std::cos(t), 0.5f * t, t * std::sin(t)} * 0.5f);
    }
    return curve;
}

void CatmullRomCurveGenerator::Update() {
    // A change in either direction counts, so going back to false makes a curve too, while a new
    // `mode` alone makes none.
    if (generate != lastGenerate) {
        if (mode == 0) {
            CreateEmptyCurve();
        } else if (mode == 1) {
            CreateCurveFromChildren();
        } else {
            CreateSpiralCurve();
        }
    }
    // Without this the difference would remain and each update would add another curve.
    lastGenerate = generate;
}

void CatmullRomCurveGenerator::OnDrawGizmos() {
    int count = 0;
    // The search covers everything under the parent, which must exist, so a curve put there by
    // other code is drawn and counted as well.
    for (SplineCurve* curve : GetGameObject().GetParent()->GetComponentsInChildren<SplineCurve>()) {
        curve->OnDrawGizmos();
        ++count;
    }
    LogInfo("Curves made: ", count);
}

// Fills `frames` and `curvatures` in step, so that one index serves both. A count of zero or less
// leaves both empty.
void SplineFramesTest::Sample() {
    frames.clear();
    curvatures.clear();
    sampledCount = sampleCount;
    const PathSpline& spline = curve->GetSpline();
    for (int i = 0; i < sampleCount; ++i) {
        const float t = SampleParameter(i, sampleCount);
        PathSpline::Frame frame = spline.GetFrame(t);
        // The frame turns with the curve's object, as its position moves with it.
        frames.push_back({curve->ToWorldPoint(frame.position), curve->ToWorldDirection(frame.tangent),
                          curve->ToWorldDirection(frame.normal), curve->ToWorldDirection(frame.binormal)});
        // Curvature needs no conversion for a curve that is only moved or turned, as neither
        // changes how sharply it bends.
        curvatures.push_back(spline.GetCurvature(t));
    }
}

void SplineFramesTest::OnDrawGizmos() {
    curve->OnDrawGizmos();
    for (const PathSpline::Frame& frame : frames) {
        SetColor(Color::Red);
        if (showTangents) Gizmos::DrawLine(frame.position, frame.position + frame.tangent * 0.5f);
        SetColor(Color::Green);
        if (showNormals) Gizmos::DrawLine(frame.position, frame.position + frame.normal * 0.5f);
        SetColor(Color::White);
        Gizmos::DrawWireSphere(frame.position, 0.05f);
    }
    const int k = circleSampleIndex;
    // A straight stretch has no osculating circle, and an index past the samples none to draw.
    if (showOsculatingCircle && k >= 0 && k < static_cast<int>(frames.size()) && curvatures[k] != 0) {
        SetColor(kYellow);
        // The radius is the reciprocal of the curvature: 0.25 gives a circle of radius 4 whose
        // centre lies 4 along the normal. The binormal is the axis of its plane.
        const float r = 1 / curvatures[k];
        DrawCircle3(Circle3(frames[k].position + frames[k].normal * r, frames[k].binormal, r), 100);
        LogInfo("Curvature at sample ", k, ": ", curvatures[k]);
    } else {
        LogInfo("No osculating circle at sample ", k);
    }
}

void SplineFollowerTest::Sample() {
    samples.clear();
    sampledByDistance = byDistance;
    sampledCount = sampleCount;
    // The mover starts again from the curve's start, as the old progress may be in the other
    // mode's units.
    parameter = distance = 0;
    const PathSpline& spline = curve->GetSpline();
    // The length has to be known before the loop scales it by t. The table gets at least 1 as its
    // size, even for a `sampleCount` of zero or less.
    if (byDistance) length = curve->BuildArcLengthTable(std::max(1, sampleCount));
    for (int i = 0; i < sampleCount; ++i) {
        const float t = SampleParameter(i, sampleCount);
        const auto sample =
            byDistance ? spline.GetPositionAndTangentAtDistance(length * t) : spline.GetPositionAndTangent(t);
        samples.push_back({curve->ToWorldPoint(sample.position), curve->ToWorldDirection(sample.tangent)});
    }
}

void SplineFollowerTest::Update() {
    // Sampling comes first, so that after a switch to distances `length` is already set when the
    // wrap below compares with it.
    if (byDistance != sampledByDistance || sampleCount != sampledCount) Sample();
    const PathSpline& spline = curve->GetSpline();
    PathSpline::PositionAndTangent sample;
    if (byDistance) {
        distance += Time::DeltaTime() * distanceSpeed;
        // The overshoot is dropped, not carried over: with a length of 10, a step from 9.99 to
        // 10.03 continues from 0.
        if (distance > length) distance = 0;
        sample = spline.GetPositionAndTangentAtDistance(distance);
    } else {
        parameter += Time::DeltaTime() * parameterSpeed;
        if (parameter > 1) parameter = 0;
        sample = spline.GetPositionAndTangent(parameter);
    }
    mover->transform.SetPosition(curve->ToWorldPoint(sample.position));
    const Vector3 forward = curve->ToWorldDirection(sample.tangent);
    // A zero tangent gives no direction to look in, so the mover keeps its last rotation.
    if (forward.SqrMagnitude() > 0) mover->transform.SetRotation(Quaternion::LookRotation(forward));
}

void SplineFollowerTest::OnDrawGizmos() {
    curve->OnDrawGizmos();
    for (const auto& sample : samples) {
        Gizmos::DrawLine(sample.position, sample.position + sample.tangent * 5);
        Gizmos::DrawWireSphere(sample.position, 0.5f);
    }
    LogInfo(byDistance ? "Distance: " : "Parameter: ", byDistance ? distance : parameter, " of ",
            byDistance ? length : 1.0f);
}

namespace {

/// A curve of the winding points under the scene's root, turned so that the frames' rotation shows.
template <class Curve>
SplineCurve& MakeCurve(GameObject& root, int closure = 0) {
    const std::vector<Vector3> points = WindingPoints();
    SplineCurve& curve = Curve::Create(points, closure);
    curve.GetGameObject().SetParent(&root);
    // With the object turned, samples left in the curve's own space would visibly part from the
    // drawn curve.
    curve.GetTransform().localRotation = Quaternion::Euler(0, 0, 20);
    return curve;
}

// The builder captures only the pointer to the name, so the characters must outlive it. The
// callers below pass string literals, which do.
template <class Curve>
GeometryScene CurveThroughHandles(const char* name) {
    return {name, [name](GameObject& root) -> GeometryTestBase& {
                auto& test = SceneRegistry::AddTest<CurveThroughHandlesTest<Curve>>(root, name);
                test.curve = &Curve::Create(WindingPoints(), 0);
                test.curve->GetGameObject().SetParent(&root);
                int i = 0;
                // Handle i must stand for curve point i, because the test later writes each
                // handle's position back by index. Both lists come from WindingPoints, which keeps
                // them in step.
                for (const Vector3 p : WindingPoints()) {
                    test.handles.push_back(SceneRegistry::MakeHandle(root, fmt::format("node{}", i++), {p}));
                }
                return test;
            }};
}

[[maybe_unused]] const bool curveScenesRegistered = [] {
    SceneRegistry::Add(CurveThroughHandles<CatmullRomCurve>("CatmullRomCurve"));
    SceneRegistry::Add(CurveThroughHandles<NaturalCubicCurve>("NaturalCubicCurve"));
    SceneRegistry::Add({"CatmullRomCurveGenerator", [](GameObject& root) -> GeometryTestBase& {
                            auto& generator =
                                SceneRegistry::AddTest<CatmullRomCurveGenerator>(root, "CatmullRomCurveGenerator");
                            generator.points = SceneRegistry::MakeHandle(root, "points", {});
                            int i = 0;
                            for (const Vector3 p : WindingPoints()) {
                                SceneRegistry::MakeHandle(*generator.points, fmt::format("point{}", i++), {p});
                            }
                            // Called by hand once the child points exist, because Update makes
                            // nothing until `generate` flips.
                            generator.CreateCurveFromChildren();
                            return generator;
                        }});
    SceneRegistry::Add({"SplineFramesTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<SplineFramesTest>(root, "SplineFramesTest");
                            test.curve = &MakeCurve<CatmullRomCurve>(root);
                            return test;
                        }});
    SceneRegistry::Add({"SplineFollowerTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<SplineFollowerTest>(root, "SplineFollowerTest");
                            test.curve = &MakeCurve<NaturalCubicCurve>(root, 1);
                            test.mover = SceneRegistry::MakeHandle(root, "mover", {});
                            return test;
                        }});
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
