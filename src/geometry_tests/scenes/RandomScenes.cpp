#include "geometry_tests/scenes/RandomScenes.h"

#include "base/XorShiftRandom.h"

// The random generator's numbers, points and rotations.
namespace undercut::geometry_tests {

void RandomRangeHistogramTest::Generate() {
    const int n = std::max(0, max - min);
    points.assign(static_cast<size_t>(n), {});
    if (n == 0) {
        LogInfo("The range is empty");
        return;
    }
    std::vector<int> hits(static_cast<size_t>(n));
    for (int i = 0; i < count; ++i) ++hits.at(static_cast<size_t>(XorShiftRandom::Shared().Range(min, max) - min));
    for (int i = 0; i < n; ++i) {
        const float share = count > 0 ? static_cast<float>(hits[i]) * scaleY / static_cast<float>(count) : 0;
        points[i] = {scaleX * static_cast<float>(min + i), share, 0};
    }
    LogInfo(count, " draws over ", n, " values");
}

void RandomRangeHistogramTest::OnDrawGizmos() {
    SetColorBlue();
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) DrawLineBetween3(points[i - 1], points[i]);
        DrawPoint3(points[i]);
    }
    SetColorGray();
    DrawLineBetween3({scaleX * static_cast<float>(min), 0, 0}, {scaleX * static_cast<float>(max - 1), 0, 0});
    DrawLineBetween3({scaleX * static_cast<float>(min), 0, 0}, {scaleX * static_cast<float>(min), scaleY, 0});
}

namespace {

/// Point sets of one of the generator's shapes, one set around each centre.
template <class V>
class RandomPointsShapeTest : public GeneratedTest {
public:
    static constexpr bool Flat = std::is_same_v<V, Vector2>;

    void ListFields(TestFields& fields) override {
        fields.Add("generate", generate).Add("shape", shape).Add("size", size).Add("radius", radius);
        if constexpr (Flat) fields.Add("innerRadius", innerRadius);
    }
    /// The shapes that the generator knows; for any other value the sets stay empty.
    static constexpr int ShapeCount = Flat ? 5 : 4;

    void Generate() override {
        pointSets.assign(counts.size(), {});
        if (shape < 0 || shape >= ShapeCount) {
            lastShape = shape;
            LogInfo("No such shape: ", shape);
            return;
        }
        XorShiftRandom& random = XorShiftRandom::Shared();
        for (size_t i = 0; i < counts.size(); ++i) {
            std::vector<V>& set = pointSets[i];
            for (int j = 0; j < counts[i]; ++j) {
                V p{};
                if constexpr (Flat) {
                    switch (shape) {
                        case 0: p = random.PointInSquare(size); break;
                        case 1: p = random.PointOnSquare(size); break;
                        case 2: p = random.PointInCircle(radius); break;
                        case 3: p = random.PointInAnnulus(innerRadius, radius); break;
                        default: p = random.PointOnCircle(radius); break;
                    }
                } else {
                    switch (shape) {
                        case 0: p = random.PointInCube(size); break;
                        case 1: p = random.PointOnCube(size); break;
                        case 2: p = random.PointInSphere(radius); break;
                        default: p = random.PointOnSphere(radius); break;
                    }
                }
                set.push_back(p + centers.at(i));
            }
        }
        lastShape = shape;
        LogInfo(pointSets.size(), " sets of shape ", shape);
    }
    /// The points by the shape that they were made for, with the outline of the filled ones: the square or cube,
    /// the disc's circle or sphere, the ring's two circles.
    void OnDrawGizmos() override {
        if (lastShape < 0 || lastShape >= ShapeCount) return;
        const float half = size / 2;
        for (size_t i = 0; i < pointSets.size(); ++i) {
            const V centre = centers.at(i);
            if constexpr (Flat) {
                DrawPoints2(pointSets[i], PointRadius);
                if (lastShape == 0) DrawAxisAlignedBox2({centre - Vector2{half, half}, centre + Vector2{half, half}});
                if (lastShape == 2 || lastShape == 3) DrawCircle2At(centre, radius);
                if (lastShape == 3) DrawCircle2At(centre, innerRadius);
            } else {
                DrawPoints3(pointSets[i], PointRadius);
                if (lastShape == 0) {
                    DrawAxisAlignedBox3({centre - Vector3{half, half, half}, centre + Vector3{half, half, half}});
                }
                if (lastShape == 2) Gizmos::DrawWireSphere(centre, radius);
            }
        }
    }

    int lastShape = 0;
    std::vector<std::vector<V>> pointSets;
    int shape = 2;
    std::vector<int> counts{200, 80};
    std::vector<V> centers{V{}, Flat ? V{} : V{}};
    float size = 3;
    float radius = 2;
    float innerRadius = 1;

protected:
    void Start() override {
        if constexpr (Flat) {
            centers = {{-2.5f, 0}, {2.5f, 0}};
        } else {
            centers = {{-2.5f, 0, 0}, {2.5f, 0, 0}};
        }
        Generate();
    }
};

/// Points spread evenly over a triangle of three handles.
class RandomTriangleTest : public GeneratedTest {
public:
    void ListFields(TestFields& fields) override { fields.Add("generate", generate).Add("count", count); }
    void Generate() override {
        const Vector3 a = GetPosition3(vertexA), b = GetPosition3(vertexB), c = GetPosition3(vertexC);
        points.clear();
        for (int i = 0; i < count; ++i) points.push_back(XorShiftRandom::Shared().PointInTriangle(a, b, c));
        LogInfo(points.size(), " points in the triangle");
    }
    void OnDrawGizmos() override {
        SetColorBlue();
        DrawPoints3(points, PointRadius * 0.5f);
        SetColorGray();
        DrawTriangle3({GetPosition3(vertexA), GetPosition3(vertexB), GetPosition3(vertexC)});
    }

    std::vector<Vector3> points;
    int count = 300;
    Handle vertexA, vertexB, vertexC;

protected:
    void Start() override { Generate(); }
};

/// Where random rotations take the diagonal (1, 1, 1) x `radius`: the points should cover the sphere of `radius` x
/// the root of 3 evenly.
class RandomRotationTest : public GeneratedTest {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("generate", generate).Add("count", count).Add("radius", radius);
    }
    void Generate() override {
        points.clear();
        for (int i = 0; i < count; ++i)
            points.push_back(XorShiftRandom::Shared().NextRotation() * (Vector3{1, 1, 1} * radius));
        LogInfo(points.size(), " rotations");
    }
    void OnDrawGizmos() override {
        SetColorBlue();
        DrawPoints3(points, PointRadius * 0.5f);
    }

    std::vector<Vector3> points;
    int count = 500;
    float radius = 3;

protected:
    void Start() override { Generate(); }
};

/// A sample of each kind of number the generator gives, drawn again on request.
class RandomValuesTest : public GeneratedTest {
public:
    void ListFields(TestFields& fields) override { fields.Add("generate", generate).Add("seed", seed); }
    void Generate() override {
        XorShiftRandom random(seed);
        const Color32 colour = random.NextColor32();
        text = fmt::format(
            "uint {}, int below 100 {}, range [-5, 5) {}, float {:.4f}, double {:.6f}, bool {}, byte {}, "
            "colour {} {} {}, angle {:.4f}",
            random.NextUInt(), random.Next(100), random.Range(-5, 5), random.NextFloat(), random.NextDouble(),
            random.NextBool(), random.NextByte(), colour.r, colour.g, colour.b, random.NextAngle());
        lastSeed = seed;
    }
    void OnDrawGizmos() override {
        if (seed != lastSeed) Generate();
        SetColorBlue();
        XorShiftRandom random(seed);
        for (int i = 0; i < 200; ++i) DrawPoint2(random.PointInSquare(6));
        LogInfo(text);
    }

    int seed = 1;
    std::string text;

protected:
    void Start() override { Generate(); }

private:
    int lastSeed = 0;
};

[[maybe_unused]] const bool randomScenesRegistered = [] {
    SceneRegistry::AddPlain<RandomPointsShapeTest<Vector2>>("RandomPoints2DTest");
    SceneRegistry::AddPlain<RandomPointsShapeTest<Vector3>>("RandomPoints3DTest");
    SceneRegistry::Add({"RandomRangeHistogramTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test =
                                SceneRegistry::AddTest<RandomRangeHistogramTest>(root, "RandomRangeHistogramTest");
                            test.Generate();
                            return test;
                        }});
    SceneRegistry::Add({"RandomTriangleTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<RandomTriangleTest>(root, "RandomTriangleTest");
                            test.vertexA = SceneRegistry::MakeHandle(root, "vertexA", {{-3, -2, 0}});
                            test.vertexB = SceneRegistry::MakeHandle(root, "vertexB", {{3, -1, 0}});
                            test.vertexC = SceneRegistry::MakeHandle(root, "vertexC", {{0, 3, 1}});
                            return test;
                        }});
    SceneRegistry::AddPlain<RandomRotationTest>("RandomRotationTest");
    SceneRegistry::AddPlain<RandomValuesTest>("RandomValuesTest");
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
