#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/sampling/PoissonDiscSampler2D.h"
#include "geometry/sampling/PoissonDiscSampler3D.h"
#include "geometry/sampling/SurfaceSamplers.h"

namespace undercut::geometry {
namespace {

TEST(WeightedIndexSamplerTest, SearchesTheRunningSums) {
    XorShiftRandom generator(1);
    const WeightedIndexSampler sampler(std::vector<float>{1, 1, 2}, generator);
    EXPECT_EQ(sampler.GetCumulative(), (std::vector<float>{1, 2, 4}));
    EXPECT_EQ(sampler.GetTotal(), 4);
    const std::vector<float> sums{1, 2, 4};
    for (const auto& [x, index] : {std::pair{0.5f, 0}, {1.0f, 0}, {1.5f, 1}, {3.0f, 2}, {5.0f, 3}, {-1.0f, 0}}) {
        EXPECT_EQ(WeightedIndexSampler::Search(sums, x), index) << x;
    }
    // A zero weight is met only by an exact draw.
    EXPECT_EQ(WeightedIndexSampler::Search(std::vector<float>{2, 2, 5}, 2), 1);
    EXPECT_THROW(WeightedIndexSampler(std::vector<float>{}, generator), std::out_of_range);
}

TEST(WeightedIndexSamplerTest, DrawsInProportionToTheWeights) {
    XorShiftRandom generator(7);
    WeightedIndexSampler sampler(std::vector<float>{1, 0, 3}, generator);
    std::array<int, 3> counts{};
    for (int i = 0; i < 8000; ++i) ++counts.at(static_cast<size_t>(sampler.Next()));
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0] / 8000.0, 0.25, 0.03);
}

TEST(SurfaceSamplerTest, SpreadsPointsOverTheTrianglesByArea) {
    EXPECT_FLOAT_EQ(TriangleSampler::TriangleArea({1, 0, 0}, {0, 2, 0}), 1);
    XorShiftRandom generator(3);
    // Two triangles in the plane z = 0 of areas 1 and 3.
    const std::vector<Vector3> vertices{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {10, 0, 0}, {13, 0, 0}, {10, 2, 0}};
    MeshTriangleSource mesh(vertices, std::vector<int>{0, 1, 2, 3, 4, 5}, generator);
    EXPECT_FLOAT_EQ(mesh.GetTotal(), 4);
    int inFirst = 0;
    for (const Vector3 p : mesh.SamplePoints(4000)) {
        EXPECT_EQ(p.z, 0);
        inFirst += p.x < 5 ? 1 : 0;
    }
    EXPECT_NEAR(inFirst / 4000.0, 0.25, 0.03);
    TriangleListSource list(vertices, generator);
    EXPECT_FLOAT_EQ(list.GetTotal(), 4);
    EXPECT_TRUE(list.SamplePoints(0).empty());
    EXPECT_THROW(TriangleListSource(std::vector<Vector3>{{0, 0, 0}}, generator), std::out_of_range);
}

void ExpectApart(const std::vector<Vector3>& points, const std::vector<int>& kept, float r) {
    for (size_t i = 0; i < kept.size(); ++i) {
        for (size_t j = i + 1; j < kept.size(); ++j) {
            EXPECT_GE((points[kept[i]] - points[kept[j]]).Magnitude(), r * 0.9999f);
        }
    }
}

TEST(PoissonDiscSampler3DTest, KeepsPointsApart) {
    XorShiftRandom generator(5);
    std::vector<Vector3> points;
    for (int i = 0; i < 400; ++i) points.push_back(generator.PointInCube(4));
    const float r = 0.7f;
    const std::vector<int> kept =
        PoissonDiscSampler3D::Select(points, AxisAlignedBox3::CreateFromPoints(points), generator, r);
    EXPECT_GT(kept.size(), 10u);
    ExpectApart(points, kept, r);
    // Every dropped point lies near a kept one.
    for (size_t j = 0; j < points.size(); ++j) {
        bool near = false;
        for (int k : kept) near = near || (points[k] - points[j]).Magnitude() < r;
        EXPECT_TRUE(near || std::find(kept.begin(), kept.end(), j) != kept.end());
    }
}

// A flat cloud, and points on the upper face of a box whose extent is a whole number of cells, have cells to go in.
TEST(PoissonDiscSampler3DTest, TakesFlatCloudsAndPointsOnTheUpperFace) {
    XorShiftRandom generator(9);
    const float r = 1.7320508f;  // Cells of 1.
    const std::vector<Vector3> flat{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {1.5f, 1.5f, 0}};
    const std::vector<int> kept =
        PoissonDiscSampler3D::Select(flat, AxisAlignedBox3::CreateFromPoints(flat), generator, r);
    EXPECT_EQ(kept.size(), 5u);
    const std::vector<Vector3> twins{{0, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(PoissonDiscSampler3D::Select(twins, AxisAlignedBox3::CreateFromPoints(twins), generator, 1).size(), 1u);
    EXPECT_TRUE(PoissonDiscSampler3D::Select({}, {}, generator, 1).empty());
    EXPECT_THROW(PoissonDiscSampler3D::Select(flat, {}, generator, 1), std::out_of_range);
}

// A least distance far below the cloud's size asks for a grid larger than any machine holds: its cells grow
// instead, and every point of a sparse cloud is still kept. Bounds that are not numbers, and points, are refused.
TEST(PoissonDiscSampler3DTest, ThinsWithDistancesFarBelowTheCloudsSize) {
    XorShiftRandom generator(17);
    std::vector<Vector3> points;
    for (int i = 0; i < 300; ++i) points.push_back(generator.PointInCube(4));
    const AxisAlignedBox3 bounds = AxisAlignedBox3::CreateFromPoints(points);
    for (const float r : {1e-20f, 1e-3f}) {
        EXPECT_EQ(PoissonDiscSampler3D::Select(points, bounds, generator, r).size(), points.size()) << r;
    }
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_THROW(PoissonDiscSampler3D::Select(points, {{0, 0, 0}, {infinity, 1, 1}}, generator, 1),
                 std::invalid_argument);
    const std::vector<Vector3> strays{{0, 0, 0}, {std::nanf(""), 0, 0}};
    EXPECT_THROW(PoissonDiscSampler3D::Select(strays, {{0, 0, 0}, {1, 1, 1}}, generator, 1), std::out_of_range);
}

TEST(PoissonDiscSampler2DTest, KeepsItsSpacing) {
    XorShiftRandom generator(11);
    PoissonDiscSampler2D sampler(generator, 10, 6, 0, 0, 0.8f, 0.8f);
    const std::vector<Vector2> points = sampler.Sample();
    EXPECT_GT(points.size(), 40u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(points[i].x >= 0 && points[i].x <= 10 && points[i].y >= 0 && points[i].y <= 6);
        for (size_t j = i + 1; j < points.size(); ++j) EXPECT_GE((points[i] - points[j]).Magnitude(), 0.8f * 0.9999f);
    }
}

TEST(PoissonDiscSampler2DTest, FillsRectanglesOfNoWidthAndStopsAtItsLimit) {
    XorShiftRandom generator(13);
    // An extent of two whole cells puts edge candidates on the grid's upper boundary.
    const float r = 1 / 0.70710677f;
    PoissonDiscSampler2D line(generator, 0, 0, 0, 2, r, r);
    for (const Vector2 p : line.Sample()) EXPECT_EQ(p.x, 0);
    PoissonDiscSampler2D cells(generator, 0, 0, 2, 2, r, r);
    EXPECT_FALSE(cells.Sample().empty());
    PoissonDiscSampler2D limited(generator, 0, 0, 10, 10, 0.5f, 0.5f);
    limited.SetMaxPoints(1);
    EXPECT_EQ(limited.Sample().size(), 1u);
}

// A cell holds one point, so a grid too fine to hold is refused before it takes the memory, or the time to fill.
TEST(PoissonDiscSampler2DTest, RefusesDistancesFarBelowTheRectanglesSize) {
    XorShiftRandom generator(19);
    const float infinity = std::numeric_limits<float>::infinity();
    for (const auto& [width, r] : {std::pair{10.0f, 1e-20f}, {10.0f, 1e-3f}, {infinity, 1.0f}}) {
        EXPECT_THROW(PoissonDiscSampler2D(generator, 0, 0, width, 6, r, r), std::invalid_argument) << width << " " << r;
    }
    EXPECT_NO_THROW(PoissonDiscSampler2D(generator, 0, 0, 10, 6, 0.02f, 0.02f));
}

}  // namespace
}  // namespace undercut::geometry
