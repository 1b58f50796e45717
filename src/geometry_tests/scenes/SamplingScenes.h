#pragma once

#include <vector>

#include "geometry_tests/common/SceneRegistry.h"
#include "geometry_tests/sampling/MeshSampling.h"

namespace undercut::geometry_tests {

/// Fills a rectangle centred on the origin, as large as `areaTransform`'s scale, with Poisson-disc points, whose
/// spacing can follow a density picture. Flipping `regenerate` runs it again.
class PoissonParticlesTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override;
    void OnDrawGizmos() override;
    void Generate();
    float SampleDensity(const Vector2& point) const;

    Vector2 areaMin, areaMax, areaSize;
    bool lastRegenerate = false;
    bool regenerate = false;
    Ref<GameObject> areaTransform;
    bool useDensityTexture = false;
    float minDistance = 0.5f;
    float weightZeroDistance = 0.2f;
    DensityTexture densityTexture;
    float particleSize = 0.1f;  // A particle's width.
    int maxPoints = 2000;
    std::vector<Vector2> points;  // The particles' places.

protected:
    void Start() override { Generate(); }
    void Update() override;
};

/// The points that another test may work on.
template <class V>
struct PointCloud : public Behaviour {
    std::vector<V> points;
};
struct PointCloud2 : PointCloud<Vector2> {};
struct PointCloud3 : PointCloud<Vector3> {};

/// Scatters points evenly over a mesh, or by a density picture, optionally thins them to a spacing, and shows them.
class MeshSamplingTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override;
    void OnDrawGizmos() override;
    void Generate();

    bool lastGenerate = false;
    bool generate = false;
    bool createPoints2D = false;
    int projection = 0;
    bool createPoints3D = false;
    int count = 600;
    bool usePoissonDisc = true;
    float minDistance = 0.3f;
    float particleSize = 0.06f;  // A particle's width.
    bool useTexture = false;
    DensityTexture densityTexture;
    float minDensity = 0;
    float maxDensity = 1;
    UvSphere sphere{2};
    std::vector<Vector3> points;

protected:
    void Start() override { Generate(); }
    void Update() override;
};

}  // namespace undercut::geometry_tests
