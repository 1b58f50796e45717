/*
 * Fits cubics whose first and second derivatives agree where segments join. The solvers find one
 * tangent per point from a linear system over all points, and SetSegment turns each pair of
 * neighbouring tangents into coefficients. Since the tangents depend on each other, moving one
 * point can change every segment.
 */
#include "geometry/curves/NaturalCubicSpline.h"

#include <vector>

namespace undercut::geometry {

NaturalCubicSpline NaturalCubicSpline::Create(std::span<const Vector3> positions, int closure) {
    NaturalCubicSpline spline;
    spline.Assign(positions, closure);
    return spline;
}

void NaturalCubicSpline::FitAll() {
    // Only the two solvers' own values fit; any other closure keeps the segments as they were.
    if (closure == Closed) {
        SolveClosed();
    } else if (closure == Open) {
        SolveOpen();
    }
}

void NaturalCubicSpline::SetSegment(int k, Vector3 startTangent, Vector3 endTangent) {
    PathSplinePoint& segment = At(k);
    // The index wraps for the closing segment, which ends at point 0.
    const Vector3 chord = At((k + 1) % GetPointCount()).point - segment.point;
    segment.c0 = segment.point;
    segment.c1 = startTangent;
    segment.c2 = chord * 3 - startTangent * 2 - endTangent;
    segment.c3 = chord * -2 + startTangent + endTangent;
}

// The tangents solve a tridiagonal system: one forward sweep, then back substitution.
void NaturalCubicSpline::SolveOpen() {
    // Needs at least two points, as points 0 and 1 are both read.
    const int n = GetPointCount();
    const auto p = [&](int k) { return At(k).point; };
    std::vector<float> g(static_cast<size_t>(n));
    std::vector<Vector3> e(static_cast<size_t>(n));
    // The end rows have 2 on the diagonal where inner rows have 4, which makes the second
    // derivative vanish at the ends. For two points at 0 and 4, `e` becomes 6 and 4, both tangents
    // are 4, and the segment is straight.
    g[0] = 0.5f;
    e[0] = (p(1) - p(0)) * 3 * g[0];
    for (int k = 1; k < n - 1; ++k) {
        g[k] = 1 / (4 - g[k - 1]);
        e[k] = ((p(k + 1) - p(k - 1)) * 3 - e[k - 1]) * g[k];
    }
    g[n - 1] = 1 / (2 - g[n - 2]);
    e[n - 1] = ((p(n - 1) - p(n - 2)) * 3 - e[n - 2]) * g[n - 1];

    Vector3 next = e[n - 1];
    for (int k = n - 2; k >= 0; --k) {
        // Runs backwards because each tangent needs the one after it.
        const Vector3 tangent = e[k] - next * g[k];
        SetSegment(k, tangent, next);
        next = tangent;
    }
}

// The cyclic system, by the same sweep with a correction for its two corners.
void NaturalCubicSpline::SolveClosed() {
    const int count = GetPointCount();
    const int n = count - 1;
    const auto p = [&](int k) { return At(Math::Modulo(k, count)).point; };
    std::vector<float> v(static_cast<size_t>(count + 1)), w(static_cast<size_t>(count + 1));
    std::vector<Vector3> y(static_cast<size_t>(count)), d(static_cast<size_t>(count));
    // `v` holds each row's factor for the next tangent, `w` its factor for the last one; both are
    // stored one place up, so row k uses index k + 1.
    v[1] = w[1] = 0.25f;
    y[0] = (p(1) - p(n)) * 0.75f;
    // `h`, `g` and `f` are the last row during the sweep: its diagonal, the entry still to be
    // eliminated and its right side.
    float h = 4, g = 1;
    Vector3 f = (p(0) - p(n - 1)) * 3;
    for (int k = 1; k < n; ++k) {
        const float z = 1 / (4 - v[k]);
        v[k + 1] = z;
        w[k + 1] = -z * w[k];
        y[k] = ((p(k + 1) - p(k - 1)) * 3 - y[k - 1]) * z;
        h -= g * w[k];
        f -= y[k - 1] * g;
        g = -v[k] * g;
    }
    // In the row before the last, the next tangent is also the last one, so `v` and `w` add up;
    // likewise the last row's own 1 joins `g`.
    h -= (g + 1) * (v[n] + w[n]);
    y[n] = f - y[n - 1] * (g + 1);

    // The last tangent comes first because the other rows refer to it.
    d[n] = y[n] / h;
    d[n - 1] = y[n - 1] - d[n] * (v[n] + w[n]);
    for (int k = n - 2; k >= 0; --k) d[k] = y[k] - d[k + 1] * v[k + 1] - d[n] * w[k + 1];
    for (int k = n - 1; k >= 0; --k) SetSegment(k, d[k], d[k + 1]);
    SetSegment(n, d[n], d[0]);
}

}  // namespace undercut::geometry
