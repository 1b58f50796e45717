#pragma once

#include <algorithm>
#include <cstdint>

#include "base/Color.h"
#include "base/Quaternion.h"

namespace undercut {

/// A xorshift generator of 128 bits, with uniform draws of numbers, colours, points and rotations.
class XorShiftRandom {
public:
    /// Takes its seed from `SeedSource`, so no two are alike.
    XorShiftRandom();
    explicit XorShiftRandom(int seed) { SetSeed(seed); }
    void SetSeed(int seed);

    static XorShiftRandom& SeedSource();
    static XorShiftRandom& Shared();

    std::uint32_t NextUInt();
    /// In [0, max).
    int Next(int max);
    /// In [min, max). This and `RangeFloat` log an error and give 0 when the ends are the wrong way round.
    int Range(int min, int max);
    float RangeFloat(float min, float max);
    double NextDouble();  // In [0, 1).
    float NextFloat();    // In [0, 1].
    bool NextBool();
    std::uint8_t NextByte();
    Color32 NextColor32();
    float NextAngle();  // Radians.
    Quaternion NextRotation();

    // Shapes are centred on the origin.
    Vector2 PointInSquare(float size);
    Vector2 PointOnSquare(float size);
    Vector3 PointInCube(float size);
    Vector3 PointOnCube(float size);
    Vector2 PointInCircle(float radius);
    Vector2 PointOnCircle(float radius);
    Vector2 PointInAnnulus(float inner, float outer);
    Vector3 PointInSphere(float radius);
    Vector3 PointOnSphere(float radius);
    Vector3 PointInTriangle(Vector3 p0, Vector3 p1, Vector3 p2);

    template <class List>
    static void Shuffle(List& list, XorShiftRandom& generator = Shared()) {
        for (int n = static_cast<int>(std::size(list)); n >= 2; --n) {
            std::iter_swap(std::begin(list) + generator.Next(n), std::begin(list) + n - 1);
        }
    }

private:
    float Centred(float size) { return RangeFloat(size * -0.5f, size * 0.5f); }

    std::uint32_t x = 0, y = 0, z = 0, w = 0;
};

}  // namespace undercut
