#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/World.h"
#include "geometry_tests/DrawnPass.h"
#include "geometry_tests/scenes/CurveScenes.h"
#include "geometry_tests/scenes/MatrixTest.h"

namespace undercut::geometry_tests {
namespace {

class CurveScenesTest : public testing::Test {
protected:
    ~CurveScenesTest() override { World::Clear(); }

    GameObject& root = GameObject::Create("Scene");
};

TEST_F(CurveScenesTest, MatrixBuildersAgreeWithTheEngine) {
    MatrixTest& test = SceneRegistry::AddTest<MatrixTest>(root, "MatrixTest");
    EXPECT_EQ(test.RunMatrixChecks(), 18);
}

// The box is drawn in white and its shadow in grey, flattened onto the ground below the light, whichever kind of
// light casts it; the ground is drawn under the box.
TEST_F(CurveScenesTest, TheShadowLiesFlatOnTheGroundUnderTheWhiteBox) {
    MatrixTest& test = static_cast<MatrixTest&>(SceneRegistry::Find("MatrixTest")->build(root));
    World::Step();
    for (const bool directional : {false, true}) {
        test.directional = directional;
        const GizmoList gizmos = Draw(test).gizmos;
        ASSERT_GE(gizmos.size(), 24u);
        for (size_t i = 0; i < 24; ++i) {
            const GizmoShape& edge = gizmos[i];
            ASSERT_EQ(edge.kind, GizmoShape::Kind::Line);
            EXPECT_EQ(edge.colour, i < 12 ? Color::White : Color::Grey) << i;
            if (i < 12) continue;
            EXPECT_NEAR(edge.from.y, 0, 1e-4f) << i;
            EXPECT_NEAR(edge.to.y, 0, 1e-4f) << i;
        }
        // The ground is drawn where the shadow falls, under the box.
        const auto ground = std::ranges::find(gizmos, GizmoShape::Kind::Cube, &GizmoShape::kind);
        ASSERT_NE(ground, gizmos.end());
        const Vector3 box = test.box->transform.GetPosition();
        EXPECT_EQ(ground->matrix.MultiplyPoint({0, 0, 0}), (Vector3{box.x, 0, box.z}));
    }
}

// On a turned curve the frames turn with it: the tangent at the start of a curve along x, turned a quarter about
// z, points along y.
TEST_F(CurveScenesTest, FramesTurnWithTheCurve) {
    SplineCurve& curve =
        CatmullRomCurve::Create(std::vector<Vector3>{{0, 0, 0}, {1, 0.2f, 0}, {2, 0, 0}, {3, 0.2f, 0}});
    curve.GetTransform().localRotation = Quaternion::Euler(0, 0, 90);
    SplineFramesTest& frames = SceneRegistry::AddTest<SplineFramesTest>(root, "Frames");
    frames.curve = &curve;
    frames.sampleCount = 1;  // A single sample is the start.
    frames.Sample();
    ASSERT_EQ(frames.frames.size(), 1u);
    EXPECT_NEAR(frames.frames[0].tangent.x, 0, 0.2f);
    EXPECT_GT(frames.frames[0].tangent.y, 0.9f);

    SplineFollowerTest& follower = SceneRegistry::AddTest<SplineFollowerTest>(root, "Follower");
    follower.curve = &curve;
    follower.mover = SceneRegistry::MakeHandle(root, "mover", {});
    World::Step();
    EXPECT_GT(follower.mover->transform.Forward().y, 0.9f);
}

TEST_F(CurveScenesTest, FrameGizmosSkipACircleThatCannotBeDrawn) {
    SplineCurve& straight = CatmullRomCurve::Create(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    SplineFramesTest& frames = SceneRegistry::AddTest<SplineFramesTest>(root, "Frames");
    frames.curve = &straight;
    frames.Sample();
    for (const int index : {-1, 5, 1000}) {
        frames.circleSampleIndex = index;
        GizmoList gizmos;
        GizmoRecording recording(gizmos);
        frames.OnDrawGizmos();
        for (const GizmoShape& shape : gizmos) EXPECT_TRUE(std::isfinite(shape.to.x) && std::isfinite(shape.from.x));
    }
}

// The follower's samples by distance lie equally far apart along the curve.
TEST_F(CurveScenesTest, SamplesByDistanceKeepTheirSpacing) {
    SplineCurve& curve = NaturalCubicCurve::Create(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}, 0);
    SplineFollowerTest& follower = SceneRegistry::AddTest<SplineFollowerTest>(root, "Follower");
    follower.curve = &curve;
    follower.mover = SceneRegistry::MakeHandle(root, "mover", {});
    follower.sampleCount = 11;
    follower.Sample();
    ASSERT_EQ(follower.samples.size(), 11u);
    for (size_t i = 1; i < follower.samples.size(); ++i) {
        EXPECT_NEAR(follower.samples[i].position.x - follower.samples[i - 1].position.x, follower.length / 10, 0.01f);
    }
}

// The viewer's settings choose the follower's mode and the samples of both scenes, which are taken again at once:
// by parameter, sample i of n lies at the curve's parameter i / (n - 1).
TEST_F(CurveScenesTest, TheSettingsTakeTheSamplesAgain) {
    const auto set = [](GeometryTestBase& test, const std::string& name, const std::string& value) {
        TestFields fields;
        test.ListFields(fields);
        for (const auto& entry : fields.GetEntries()) {
            if (entry.name == name) return TestFields::Parse(entry.target, value);
        }
        return false;
    };
    auto& follower = static_cast<SplineFollowerTest&>(SceneRegistry::Find("SplineFollowerTest")->build(root));
    World::Step();
    World::Step();
    ASSERT_TRUE(set(follower, "byDistance", "false"));
    ASSERT_TRUE(set(follower, "sampleCount", "5"));
    World::Step();
    ASSERT_EQ(follower.samples.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Vector3 expected = follower.curve->ToWorldPoint(follower.curve->GetSpline().GetPosition(0.25f * i));
        EXPECT_LT((follower.samples[i].position - expected).Magnitude(), 1e-4f) << i;
    }
    EXPECT_LT(follower.parameter, 0.01f);  // From the start again.

    auto& frames = static_cast<SplineFramesTest&>(SceneRegistry::Find("SplineFramesTest")->build(root));
    World::Step();
    ASSERT_TRUE(set(frames, "sampleCount", "7"));
    World::Step();
    EXPECT_EQ(frames.frames.size(), 7u);
}

TEST_F(CurveScenesTest, TheGeneratorMakesASpiral) {
    CatmullRomCurveGenerator& generator = SceneRegistry::AddTest<CatmullRomCurveGenerator>(root, "Generator");
    generator.mode = -1;
    World::Step();
    generator.generate = !generator.generate;
    World::Step();
    const auto curves = root.GetComponentsInChildren<SplineCurve>();
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0]->GetSpline().GetPointCount(), 1000);
    EXPECT_EQ(curves[0]->GetPoint(0), (Vector3{0, 0, 0}));
}

// The drawing samples are taken once, run from a segment's start to its end, and are taken again after an edit.
TEST_F(CurveScenesTest, ACurveKeepsItsDrawingSamplesUntilAnEdit) {
    SplineCurve& curve = CatmullRomCurve::Create(std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    EXPECT_THROW(curve.FillSampleCache(0), std::logic_error);
    EXPECT_TRUE(curve.EnsureSampleCache(0));
    EXPECT_FALSE(curve.EnsureSampleCache(0));
    curve.FillSampleCache(0);
    ASSERT_EQ(curve.GetSamples(0).size(), 11u);
    EXPECT_EQ(curve.GetSamples(0).front(), (Vector3{0, 0, 0}));
    EXPECT_NEAR(curve.GetSamples(0).back().x, 1, 1e-5f);

    curve.AddFirst({-1, 0, 0});
    EXPECT_TRUE(curve.GetSamples(0).empty());
    EXPECT_TRUE(curve.EnsureSampleCache(0));
    EXPECT_EQ(curve.GetPoint(0), (Vector3{-1, 0, 0}));
    EXPECT_EQ(curve.GetSpline().GetPointCount(), 4);
}

// A natural cubic curve of closure 2 counts a closing segment, but fits none and keeps the open curve's cubics.
TEST_F(CurveScenesTest, ANaturalCubicCurveOfAnUnknownClosureKeepsItsShape) {
    SplineCurve& curve = NaturalCubicCurve::Create(std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {3, 0, 0}});
    curve.SetClosure(2);
    EXPECT_EQ(curve.GetClosure(), 2);
    EXPECT_EQ(curve.GetSpline().GetSegmentCount(), 3);
    EXPECT_EQ(
        curve.GetSpline().GetPoints()[0].c1,
        NaturalCubicCurve::Create(std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {3, 0, 0}}).GetSpline().GetPoints()[0].c1);
}

}  // namespace
}  // namespace undercut::geometry_tests
