#pragma once

#include <vector>

#include "geometry_tests/common/SceneRegistry.h"
#include "geometry_tests/curves/SplineCurve.h"

namespace undercut::geometry_tests {

/// Makes Catmull-Rom curves on request, each on a new object: 0 empty, 1 open through the children flattened onto
/// z = 0, any other `mode` a spiral of 1000 points. Flipping `generate` asks for one.
class CatmullRomCurveGenerator : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override { fields.Add("generate", generate).Add("mode", mode); }
    void OnDrawGizmos() override;

    SplineCurve& CreateEmptyCurve();
    SplineCurve& CreateCurveFromChildren();
    SplineCurve& CreateSpiralCurve();

    bool lastGenerate = false;
    bool generate = false;
    int mode = 1;
    Ref<GameObject> points;  // Whose children the open curve passes through.

protected:
    void Awake() override { lastGenerate = generate; }
    void Update() override;

private:
    SplineCurve& Keep(SplineCurve& curve);
};

/// Samples a curve once at the start and draws each sample's tangent (red), normal (green) and marker, and the
/// osculating circle at one sample. A new `sampleCount` takes the samples again, as a new start would.
class SplineFramesTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("sampleCount", sampleCount).Add("showTangents", showTangents).Add("showNormals", showNormals);
        fields.Add("showOsculatingCircle", showOsculatingCircle).Add("circleSampleIndex", circleSampleIndex);
    }
    void OnDrawGizmos() override;
    /// Takes the samples again, as at the start.
    void Sample();

    std::vector<PathSpline::Frame> frames;  // In world space.
    std::vector<float> curvatures;
    Ref<SplineCurve> curve;
    int sampleCount = 40;
    bool showTangents = true;
    bool showNormals = true;
    bool showOsculatingCircle = true;
    int circleSampleIndex = 10;

protected:
    void Start() override { Sample(); }
    void Update() override {
        if (sampleCount != sampledCount) Sample();
    }

private:
    int sampledCount = 0;
};

/// Samples a curve once at the start, by parameter or at equal distances, and moves `mover` along it, facing along
/// the tangent. A new `byDistance` or `sampleCount` starts it again from the curve's start.
class SplineFollowerTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("byDistance", byDistance).Add("sampleCount", sampleCount);
        fields.Add("parameterSpeed", parameterSpeed).Add("distanceSpeed", distanceSpeed);
    }
    void OnDrawGizmos() override;
    void Sample();

    std::vector<PathSpline::PositionAndTangent> samples;  // In world space.
    float parameter = 0;
    float distance = 0;
    float length = 0;
    Ref<SplineCurve> curve;
    Ref<GameObject> mover;
    int sampleCount = 30;
    bool byDistance = true;
    float parameterSpeed = 0.05f;
    float distanceSpeed = 2;

protected:
    void Start() override { Sample(); }
    void Update() override;

private:
    bool sampledByDistance = true;
    int sampledCount = 0;
};

/// A curve through handles that follows them as they move, by editing its nodes one by one.
template <class Curve>
class CurveThroughHandlesTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override { fields.Add("closure", closure); }
    void OnDrawGizmos() override {
        SplineCurve& shape = *curve;
        if (shape.GetClosure() != closure) shape.SetClosure(closure);
        for (int i = 0; i < static_cast<int>(handles.size()); ++i) {
            const Vector3 position = shape.GetTransform().InverseTransformPoint(GetPosition3(handles[i]));
            if (shape.GetPoint(i) != position) shape.SetPoint(i, position);
        }
        shape.OnDrawGizmos();
        LogInfo("Length: ", shape.GetLength());
    }

    std::vector<Handle> handles;
    Ref<SplineCurve> curve;
    int closure = 0;
};

}  // namespace undercut::geometry_tests
