/*
 * Scatters points over a rectangle or a mesh and draws them, in two scenes that enter the registry
 * while the program loads. Both tests compare a toggle with its value at the previous update and
 * call Generate when the two differ; Generate replaces the stored points, and drawing reads what
 * it left behind. A changed sampling setting such as minDistance therefore shows no effect until
 * the toggle is flipped, while particleSize acts at the next drawing.
 */
#include "geometry_tests/scenes/SamplingScenes.h"

#include "geometry/sampling/PoissonDiscSampler2D.h"
#include "geometry/sampling/PoissonDiscSampler3D.h"

namespace undercut::geometry_tests {

void PoissonParticlesTest::ListFields(TestFields& fields) {
    fields.Add("regenerate", regenerate).Add("useDensityTexture", useDensityTexture).Add("minDistance", minDistance);
    fields.Add("weightZeroDistance", weightZeroDistance).Add("particleSize", particleSize).Add("maxPoints", maxPoints);
}

// Compares the two values instead of testing for true, so a flip in either direction generates
// once.
void PoissonParticlesTest::Update() {
    if (regenerate != lastRegenerate) Generate();
    lastRegenerate = regenerate;
}

// Maps the rectangle to 0..1 on both axes. With a scale of 10 by 6, areaMin is (-5, -3) and the
// origin reads the picture at (0.5, 0.5). Generate must have set the area first, with neither side
// zero.
float PoissonParticlesTest::SampleDensity(const Vector2& point) const {
    return densityTexture.GetPixelBilinear((point.x - areaMin.x) / areaSize.x, (point.y - areaMin.y) / areaSize.y).r;
}

void PoissonParticlesTest::Generate() {
    const Vector3 scale = areaTransform->transform.localScale;
    // Half the scale to each side of the origin. The handle's position is not read, so moving it
    // leaves the rectangle where it is.
    areaMax = Vector2{scale.x, scale.y} * 0.5f;
    areaMin = -areaMax;
    areaSize = areaMax - areaMin;
    geometry::PoissonDiscSampler2D sampler(XorShiftRandom::Shared(), areaMin.x, areaMin.y, areaMax.x, areaMax.y,
                                           minDistance, weightZeroDistance);
    // maxPoints is passed on only together with the picture; without it the sampler keeps its own
    // limit and weight.
    if (useDensityTexture) {
        sampler.weight = [this](const Vector2& p) { return SampleDensity(p); };
        sampler.SetMaxPoints(maxPoints);
    }
    points = sampler.Sample();
    LogInfo(points.size(), " points placed");
}

void PoissonParticlesTest::OnDrawGizmos() {
    SetColorGray();
    DrawAxisAlignedBox2({areaMin, areaMax});
    SetColorBlue();
    DrawPoints2(points, particleSize / 2);  // A particle's size is its full width.
}

void MeshSamplingTest::ListFields(TestFields& fields) {
    fields.Add("generate", generate).Add("count", count).Add("usePoissonDisc", usePoissonDisc);
    fields.Add("minDistance", minDistance).Add("particleSize", particleSize).Add("useTexture", useTexture);
    fields.Add("minDensity", minDensity);
    fields.Add("maxDensity", maxDensity).Add("createPoints2D", createPoints2D).Add("projection", projection);
    fields.Add("createPoints3D", createPoints3D);
}

void MeshSamplingTest::Update() {
    if (generate != lastGenerate) Generate();
    lastGenerate = generate;
}

void MeshSamplingTest::Generate() {
    geometry::MeshTriangleSource source = CreateMeshSource(sphere.mesh);
    std::vector<Vector3> vertices;
    for (const Mesh::Vertex& vertex : sphere.mesh.vertices) vertices.push_back(vertex.position);
    points = useTexture
                 ? SamplePointsByTexture(source, vertices, count, sphere.uvs, densityTexture, minDensity, maxDensity)
                 : source.SamplePoints(count);
    std::string message = fmt::format("{} points", points.size());
    if (usePoissonDisc) {
        // Select returns indices into points, so the kept points are copied out before points is
        // replaced. The count setting is thus the number before thinning.
        const std::vector<int> kept = geometry::PoissonDiscSampler3D::Select(
            points, AxisAlignedBox3::CreateFromPoints(vertices), XorShiftRandom::Shared(), minDistance);
        std::vector<Vector3> thinned;
        for (int index : kept) thinned.push_back(points[index]);
        message += fmt::format(", of which {} kept", thinned.size());
        points = std::move(thinned);
    }
    LogInfo(message);
    GameObject& parent = *GetGameObject().GetParent();
    if (createPoints2D) {
        auto& cloud = GameObject::Create("Points2D", &parent).AddComponent<PointCloud2>();
        for (const Vector3 p : points) {
            // 0 drops z, 1 drops y and any other value drops x: (1, 2, 3) becomes (1, 2), (1, 3)
            // or (2, 3).
            cloud.points.push_back(projection == 0   ? Vector2{p.x, p.y}
                                   : projection == 1 ? Vector2{p.x, p.z}
                                                     : Vector2{p.y, p.z});
        }
    }
    if (createPoints3D) GameObject::Create("Points3D", &parent).AddComponent<PointCloud3>().points = points;
}

void MeshSamplingTest::OnDrawGizmos() {
    SetColorBlue();
    DrawPoints3(points, particleSize / 2);  // A particle's size is its full width.
}

namespace {

[[maybe_unused]] const bool samplingScenesRegistered = [] {
    SceneRegistry::Add({"PoissonParticlesTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<PoissonParticlesTest>(root, "PoissonParticlesTest");
                            // Generate reads this handle, so it has to be set before the test
                            // starts.
                            test.areaTransform = SceneRegistry::MakeHandle(root, "areaTransform", {{}, {}, {10, 6, 1}});
                            return test;
                        }});
    SceneRegistry::Add({"MeshSamplingTest", [](GameObject& root) -> GeometryTestBase& {
                            return SceneRegistry::AddTest<MeshSamplingTest>(root, "MeshSamplingTest");
                        }});
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
