/*
 * Turns one stream of 32-bit numbers into ranges, colours, angles, rotations and points in shapes.
 * Every draw comes down to `NextUInt`, which advances the four words of state, so the seed and the
 * order of calls fix all results. Adding, removing or reordering a draw therefore changes
 * everything drawn after it.
 */
#include "base/XorShiftRandom.h"

#include <chrono>
#include <numbers>

#include "base/Log.h"

namespace undercut {
namespace {

// Uses up no draw, so a rejected range leaves the sequence where it was.
template <class Number>
Number RejectReversedRange() {
    Log::Error("A random range must not end before it starts");
    return 0;
}

Vector2 FromPolar(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

XorShiftRandom::XorShiftRandom() : XorShiftRandom(static_cast<int>(SeedSource().NextUInt())) {}

void XorShiftRandom::SetSeed(int seed) {
    // The seed enters x alone. The other words start with fixed values other than zero, so no
    // seed, not even 0, can produce the all-zero state, from which a xorshift never leaves zero.
    x = static_cast<std::uint32_t>(seed) * 0xD523648A;
    y = 0x104AA1AD;
    z = 0xD55F8767;
    w = 0x32378FC7;
}

XorShiftRandom& XorShiftRandom::SeedSource() {
    using namespace std::chrono;
    // The seed is given explicitly because the default constructor calls this function and would
    // re-enter the initialisation of its own static.
    static XorShiftRandom source(static_cast<int>(floor<milliseconds>(steady_clock::now().time_since_epoch()).count()));
    return source;
}

XorShiftRandom& XorShiftRandom::Shared() {
    static XorShiftRandom shared;
    return shared;
}

std::uint32_t XorShiftRandom::NextUInt() {
    // The oldest word is mixed before the shift overwrites it; the new word becomes w and is also
    // the result.
    const std::uint32_t t = x ^ (x << 5);
    x = y;
    y = z;
    z = w;
    return w = (w ^ (w >> 1)) ^ (t ^ (t >> 14));
}

int XorShiftRandom::Next(int max) {
    return static_cast<int>(max * NextDouble());
}

int XorShiftRandom::Range(int min, int max) {
    if (max < min) return RejectReversedRange<int>();
    // The span is taken in 64 bits, since from -2000000000 to 2000000000 it exceeds an int. Only
    // the offset is truncated, before `min` is added, so negative ranges do not crowd towards
    // zero: [-1, 1) gives -1 or 0 equally.
    return static_cast<int>(min +
                            static_cast<std::int64_t>(static_cast<double>(std::int64_t{max} - min) * NextDouble()));
}

float XorShiftRandom::RangeFloat(float min, float max) {
    return min > max ? RejectReversedRange<float>() : (max - min) * NextFloat() + min;
}

double XorShiftRandom::NextDouble() {
    return NextUInt() * 0x1p-32;
}

float XorShiftRandom::NextFloat() {
    // Narrowing rounds the highest draws up to exactly 1.
    return static_cast<float>(NextDouble());
}

bool XorShiftRandom::NextBool() {
    return (NextUInt() & 1) == 0;
}

std::uint8_t XorShiftRandom::NextByte() {
    return static_cast<std::uint8_t>(NextUInt());
}

// Braces, here and below, because they fix the order of the draws.
Color32 XorShiftRandom::NextColor32() {
    return {NextByte(), NextByte(), NextByte()};
}

float XorShiftRandom::NextAngle() {
    return NextFloat() * Math::TwoPi;
}

Quaternion XorShiftRandom::NextRotation() {
    const double u = NextDouble();
    // The squares of m and n add up to 1, so the quaternion has unit length without being
    // normalised.
    const double m = std::sqrt(1 - u), n = std::sqrt(u);
    const double a = 2 * std::numbers::pi * NextDouble();
    const double b = 2 * std::numbers::pi * NextDouble();
    return {static_cast<float>(m * std::sin(a)), static_cast<float>(m * std::cos(a)),
            static_cast<float>(n * std::sin(b)), static_cast<float>(n * std::cos(b))};
}

Vector2 XorShiftRandom::PointInSquare(float size) {
    return {Centred(size), Centred(size)};
}

Vector2 XorShiftRandom::PointOnSquare(float size) {
    const int side = Range(0, 4);
    const float edge = side % 2 == 0 ? size * 0.5f : size * -0.5f;
    return side < 2 ? Vector2{Centred(size), edge} : Vector2{edge, Centred(size)};
}

Vector3 XorShiftRandom::PointInCube(float size) {
    return {Centred(size), Centred(size), Centred(size)};
}

Vector3 XorShiftRandom::PointOnCube(float size) {
    const int face = Range(0, 6);
    const float edge = face % 2 == 0 ? size * 0.5f : size * -0.5f;
    const Vector2 onFace = PointInSquare(size);
    if (face < 2) return {onFace.x, onFace.y, edge};
    return face < 4 ? Vector3{onFace.x, edge, onFace.y} : Vector3{edge, onFace.x, onFace.y};
}

Vector2 XorShiftRandom::PointInCircle(float radius) {
    // Area grows with the square of the radius, so without the root points would crowd at the
    // centre: a draw of 0.25 gives half the radius.
    return PointOnCircle(std::sqrt(NextFloat()) * radius);
}

Vector2 XorShiftRandom::PointOnCircle(float radius) {
    return FromPolar(radius, NextAngle());
}

Vector2 XorShiftRandom::PointInAnnulus(float inner, float outer) {
    const float k = 2 / (outer * outer - inner * inner);
    return PointOnCircle(std::sqrt(inner * inner + 2 * NextFloat() / k));
}

Vector3 XorShiftRandom::PointInSphere(float radius) {
    const auto coordinate = [&] { return 2 * radius * NextFloat() - radius; };
    while (true) {
        const Vector3 point{coordinate(), coordinate(), coordinate()};
        // Rejects points of the cube outside the sphere, so the number of draws varies. Written as
        // a negation, the test lets a NaN radius end the loop.
        if (!(point.SqrMagnitude() > radius * radius)) return point;
    }
}

Vector3 XorShiftRandom::PointOnSphere(float radius) {
    const float height = 2 * NextFloat() - 1;
    return Vector3(PointOnCircle(std::sqrt(1 - height * height) * radius), height * radius);
}

Vector3 XorShiftRandom::PointInTriangle(Vector3 p0, Vector3 p1, Vector3 p2) {
    // The three weights add up to 1, and the root keeps points from crowding at p0.
    const double s = std::sqrt(NextDouble());
    const double t = NextDouble();
    return p0 * static_cast<float>(1 - s) + p1 * static_cast<float>(s * (1 - t)) + p2 * static_cast<float>(s * t);
}

}  // namespace undercut
