#include "geometry/numeric/Integrator.h"

#include <cmath>
#include <limits>
#include <vector>

namespace undercut::geometry::Integrator {

float TrapezoidRule(const std::function<float(float)>& function, int sampleCount, float a, float b) {
    if (sampleCount < 2) return std::numeric_limits<float>::quiet_NaN();
    const float h = (b - a) / static_cast<float>(sampleCount - 1);
    const float fa = function(a);
    float sum = 0.5f * (fa + function(b));
    for (int i = 1; i <= sampleCount - 2; ++i) sum += function(h * static_cast<float>(i) + a);
    return h * sum;
}

float Romberg(const std::function<float(float)>& function, int order, float a, float b) {
    if (order <= 0) return std::numeric_limits<float>::quiet_NaN();
    // Row 0 holds the previous level, row 1 the current one.
    std::vector<float> previous(static_cast<size_t>(order)), current(static_cast<size_t>(order));
    float h = b - a;
    const float fa = function(a);
    previous[0] = 0.5f * h * (fa + function(b));
    long long count = 1;  // New samples at this level.
    for (int level = 2; level <= order; ++level, count *= 2) {
        float sum = 0;
        for (long long k = 1; k <= count; ++k) sum += function(h * (static_cast<float>(k) - 0.5f) + a);
        current[0] = 0.5f * (previous[0] + h * sum);
        for (int j = 1; j < level; ++j) {
            // 4^j soon outgrows any integer, so it is a float; it stays exact as long as it is finite.
            const float q = std::ldexp(1.0f, 2 * j);
            current[j] = (q * current[j - 1] - previous[j - 1]) / (q - 1);
        }
        std::copy(current.begin(), current.begin() + level, previous.begin());
        h *= 0.5f;
    }
    return previous[static_cast<size_t>(order) - 1];
}

}  // namespace undercut::geometry::Integrator
