#pragma once

#include <vector>

#include "geometry_tests/common/SceneRegistry.h"

namespace undercut::geometry_tests {

/// A test that draws its points anew whenever `generate` flips, and not before.
class GeneratedTest : public GeometryTestBase {
public:
    virtual void Generate() = 0;

    bool lastGenerate = false;
    bool generate = false;

protected:
    void Update() override {
        if (generate != lastGenerate) Generate();
        lastGenerate = generate;
    }
};

/// How often each whole number of [min, max) comes up in `count` draws, as a polyline of shares.
class RandomRangeHistogramTest : public GeneratedTest {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("generate", generate).Add("count", count).Add("min", min).Add("max", max);
        fields.Add("scaleX", scaleX).Add("scaleY", scaleY);
    }
    /// An empty range gives no points, and no draws a height of 0.
    void Generate() override;
    void OnDrawGizmos() override;

    std::vector<Vector3> points;
    int count = 2000;
    int min = -5;
    int max = 6;
    float scaleX = 0.5f;
    float scaleY = 10;
};

}  // namespace undercut::geometry_tests
