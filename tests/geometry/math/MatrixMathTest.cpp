/*
 * Compares hand-written matrix builders with results reached another way, such as Matrix4x4::TRS,
 * a quaternion or a point whose image is known. The random tests draw from a generator with a
 * fixed seed, so a failing trial comes back on the next run. Inverse is checked by multiplying
 * back to Identity, and the shadow matrices by projecting points whose shadow can be worked out by
 * hand.
 */
#include <gmock/gmock.h>

#include "base/XorShiftRandom.h"
#include "geometry/math/MatrixMath.h"

namespace undercut::geometry {
namespace {

using namespace MatrixMath;

// Compares element by element and prints the row and column of a mismatch, which a single matrix
// comparison would not show.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual(row, column), expected(row, column), tolerance) << row << ", " << column;
        }
    }
}

TEST(MatrixMath, BuildersAgreeWithTheEngine) {
    XorShiftRandom random(21);
    for (int trial = 0; trial < 20; ++trial) {
        const Quaternion q = random.NextRotation();
        const Vector3 t = random.PointInCube(10), s(random.RangeFloat(0.5f, 2), random.RangeFloat(0.5f, 2), 1.5f);
        ExpectNear(RotationFromQuaternion(q), Matrix4x4::TRS({}, q, Vector3::One));
        ExpectNear(ScaleRotationTranslation(s, q, t), Matrix4x4::TRS(t, q, s), 1e-4f);
        const Vector3 axis = random.PointOnSphere(1);
        const float degrees = random.RangeFloat(-180, 180);
        // The axis is passed with length 3 while the quaternion gets the unit axis, so the two
        // agree only if RotationAxisAngle normalizes its axis.
        ExpectNear(RotationAxisAngle(degrees, axis * 3), RotationFromQuaternion(Quaternion::AngleAxis(degrees, axis)));
        // Turning about a pivot leaves the pivot where it was.
        const Vector3 pivot = random.PointInCube(4);
        EXPECT_LT((RotationAboutPoint(pivot, q).MultiplyPoint(pivot) - pivot).Magnitude(), 1e-4f);
        EXPECT_LT((RotationAboutPointTranslation(pivot, q, t).MultiplyPoint(pivot) - (pivot + t)).Magnitude(), 1e-4f);
        const Quaternion back = ExtractRotation(RotationFromQuaternion(q));
        // A quaternion and its negation describe the same rotation, so the extracted one may have
        // either sign; the absolute dot product is 1 in both cases.
        EXPECT_NEAR(std::abs(Vector4::Dot({back.x, back.y, back.z, back.w}, {q.x, q.y, q.z, q.w})), 1, 1e-4);
    }
    ExpectNear(Translation({1, 2, 3}), Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity, Vector3::One));
    EXPECT_EQ(TransformVector4(Translation({1, 2, 3}), {0, 0, 0, 1}), Vector4(1, 2, 3, 1));
    // The right-hand factor acts first: points are scaled, then moved, so the offset (1, 0, 0) is
    // not itself scaled.
    ExpectNear(ScaleTranslation({2, 3, 4}, {1, 0, 0}), Multiply(Translation({1, 0, 0}), Scale({2, 3, 4})));
    EXPECT_EQ(FromBasis({1, 2, 3}, {4, 5, 6}, {7, 8, 9}).columns[2], Vector4(7, 8, 9, 0));
}

TEST(MatrixMath, AxisRotationsTurnTheNextAxisIn) {
    const std::tuple<Matrix4x4 (*)(float), Vector3, Vector3> cases[] = {
        {RotationX, {0, 1, 0}, {0, 0, 1}}, {RotationY, {0, 0, 1}, {1, 0, 0}}, {RotationZ, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& [rotation, from, to] : cases) {
        EXPECT_LT((rotation(90).MultiplyVector(from) - to).Magnitude(), 1e-6f);
    }
}

TEST(MatrixMath, InverseUndoesAndRefusesSingularMatrices) {
    XorShiftRandom random(4);
    for (int trial = 0; trial < 30; ++trial) {
        Matrix4x4 m;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) m(row, column) = random.RangeFloat(-3, 3);
        }
        // A determinant near zero would magnify rounding errors in the inverse beyond the
        // tolerance used below.
        if (std::abs(m.Determinant()) < 0.5f) continue;
        ExpectNear(Multiply(m, Inverse(m)), Identity, 1e-4f);
        EXPECT_EQ(Transpose(Transpose(m)), m);
        Matrix4x4 a = m;
        MultiplyRight(a, Identity);
        MultiplyLeft(a, Identity);
        EXPECT_EQ(a, m);
    }
    ExpectNear(Inverse(Scale({2, 2, 2})), Scale({0.5f, 0.5f, 0.5f}), 0);
    Matrix4x4 zeroRow = Identity;
    for (int column = 0; column < 4; ++column) zeroRow(2, column) = 0;
    EXPECT_EQ(Inverse(zeroRow), Matrix4x4());
    // The determinant is 2 * 2 * 2 = 8, equal to the tolerance passed in, so a determinant exactly
    // at the limit counts as singular and yields Matrix4x4().
    EXPECT_EQ(Inverse(Scale({2, 2, 2}), 8), Matrix4x4());
}

TEST(MatrixMath, ShadowsFallOntoThePlane) {
    const Matrix4x4 sunlight = ShadowProjection(Plane3({0, 1, 0}, 0.0f), {0, -1, 0, 0});
    const Vector4 shadow = TransformVector4(sunlight, {3, 5, -2, 1});
    EXPECT_EQ(shadow / shadow.w, Vector4(3, 0, -2, 1));

    // A lamp above the plane y = 1 casts a point outwards along its ray.
    const Matrix4x4 lamp = ShadowProjection(Plane3({0, 1, 0}, 1.0f), {0, 5, 0, 1});
    // The ray from (0, 5, 0) through (1, 3, 0) falls 2 for each 1 it moves in x, so it reaches y =
    // 1 at x = 2. Dividing by w turns the homogeneous result into that point.
    const Vector4 cast = TransformVector4(lamp, {1, 3, 0, 1});
    EXPECT_NEAR(cast.x / cast.w, 2, 1e-5);
    EXPECT_NEAR(cast.y / cast.w, 1, 1e-5);
}

}  // namespace
}  // namespace undercut::geometry
