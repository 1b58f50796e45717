#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "base/XorShiftRandom.h"

namespace undercut::geometry {

/// Draws indexes with chances in proportion to their weights, from a table of running sums.
class WeightedIndexSampler {
public:
    explicit WeightedIndexSampler(XorShiftRandom& generator) : generator(&generator) {}
    explicit WeightedIndexSampler(std::span<const float> weights, XorShiftRandom& generator = XorShiftRandom::Shared());

    /// Replaces the table. Throws `std::out_of_range` for no weights, which leaves an empty table.
    void Build(std::span<const float> weights);
    /// The first index whose value is above x, or an exact match: the length when x passes every value.
    static int Search(std::span<const float> values, float x);
    /// A weighted random index. Throws `std::logic_error` without a table.
    int Next();

    const std::vector<float>& GetCumulative() const { return cumulative; }
    float GetTotal() const { return total; }

protected:
    std::vector<float> cumulative;  // Element i is the sum of weights 0 to i.
    float total = 0;
    XorShiftRandom* generator;
};

/// The base of samplers that pick triangles by their area.
class TriangleSampler : public WeightedIndexSampler {
public:
    using WeightedIndexSampler::WeightedIndexSampler;

    /// Of the triangle spanned by two edges.
    static float TriangleArea(Vector3 e1, Vector3 e2);

protected:
    /// Fills the table with the triangles' areas. Throws `std::out_of_range` for no triangle.
    template <class Corners>
    void BuildAreaTable(int triangleCount, Corners corners) {
        cumulative.assign(static_cast<size_t>(std::max(0, triangleCount)), 0);
        if (triangleCount <= 0) throw std::out_of_range("A surface to sample needs a triangle");
        float sum = 0;
        for (int k = 0; k < triangleCount; ++k) {
            const auto [a, b, c] = corners(k);
            sum += TriangleArea(b - a, c - a);
            cumulative[k] = sum;
        }
        total = sum;
    }
};

}  // namespace undercut::geometry
