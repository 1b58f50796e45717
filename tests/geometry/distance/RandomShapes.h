#pragma once

#include <functional>
#include <random>

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

/// Seeded random points, directions and sizes for property tests.
class RandomShapes {
public:
    explicit RandomShapes(unsigned seed) : engine(seed) {}

    float Uniform(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine); }
    Vector2 Point2(float reach = 5) { return {Uniform(-reach, reach), Uniform(-reach, reach)}; }
    Vector3 Point3(float reach = 5) { return {Uniform(-reach, reach), Uniform(-reach, reach), Uniform(-reach, reach)}; }
    Vector2 Direction2() {
        const float angle = Uniform(0, Math::TwoPi);
        return {std::cos(angle), std::sin(angle)};
    }
    Vector3 Direction3() {
        while (true) {
            const Vector3 v = Point3(1);
            const float length = v.Magnitude();
            if (length > 0.1f && length <= 1) return v / length;
        }
    }
    /// Two unit vectors at right angles to this one, making a right-handed frame with it.
    static void Frame(Vector3 w, Vector3& u, Vector3& v) {
        u = (std::abs(w.x) > 0.5f ? Vector3{0, 1, 0} : Vector3{1, 0, 0});
        u = Vector3::Cross(u, w).Normalized();
        v = Vector3::Cross(w, u);
    }

private:
    std::mt19937 engine;
};

/// The least of a function that is convex on [min, max]: dense samples, then a ternary search around the best.
inline float MinimiseConvex(const std::function<float(float)>& f, float min, float max, int samples = 400) {
    const float step = (max - min) / samples;
    int best = 0;
    float bestValue = f(min);
    for (int i = 1; i <= samples; ++i) {
        const float value = f(min + step * i);
        if (value < bestValue) bestValue = value, best = i;
    }
    float lo = std::max(min, min + step * (best - 1)), hi = std::min(max, min + step * (best + 1));
    for (int i = 0; i < 60; ++i) {
        const float a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (f(a) < f(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return std::min(bestValue, f((lo + hi) / 2));
}

}  // namespace undercut::geometry
