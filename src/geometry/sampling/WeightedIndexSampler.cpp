/*
 * Picks indexes in proportion to their weights by storing running sums and finding a random number
 * up to the total in them with a binary search. Building sets the table and the total together,
 * and a draw reads both.
 */
#include "geometry/sampling/WeightedIndexSampler.h"

#include <cmath>
#include <stdexcept>

namespace undercut::geometry {

WeightedIndexSampler::WeightedIndexSampler(std::span<const float> weights, XorShiftRandom& generator)
    : generator(&generator) {
    Build(weights);
}

void WeightedIndexSampler::Build(std::span<const float> weights) {
    cumulative.assign(weights.size(), 0);
    // The table is resized before this check, so a failed rebuild drops the old sums and `Next`
    // throws.
    if (weights.empty()) throw std::out_of_range("A weighted sampler needs a weight");
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) cumulative[i] = sum += weights[i];
    total = sum;
}

int WeightedIndexSampler::Search(std::span<const float> values, float x) {
    int lo = 0, hi = static_cast<int>(values.size()) - 1;
    while (hi >= lo) {
        const int mid = lo + (hi - lo) / 2;
        if (x == values[mid]) return mid;
        if (x > values[mid]) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // With sums 1, 3, 4 and x = 2.5, the 3 sets hi to 0, the 1 sets lo to 1, and 1 is returned.
    return lo;
}

int WeightedIndexSampler::Next() {
    if (cumulative.empty()) throw std::logic_error("The weighted sampler has no table");
    // A draw equal to the total stops at the last element that holds it, never past the end.
    return std::min(Search(cumulative, generator->RangeFloat(0, total)), static_cast<int>(cumulative.size()) - 1);
}

float TriangleSampler::TriangleArea(Vector3 e1, Vector3 e2) {
    const float x = e1.y * e2.z - e1.z * e2.y;
    const float y = e1.z * e2.x - e1.x * e2.z;
    const float z = e1.x * e2.y - e1.y * e2.x;
    return 0.5f * std::sqrt(x * x + y * y + z * z);
}

}  // namespace undercut::geometry
