/*
 * Builds 4 x 4 transforms for column vectors, then combines, inverts and applies them. Builders
 * either hand whole columns to FromColumns, with the translation last, or fill in single entries.
 * Those that take a quaternion expand it into a Rotation first and let With add scale and
 * translation, so a point is scaled, then rotated, then moved. In a product the right-hand matrix
 * acts first. Results are returned as new values, except that MultiplyRight and MultiplyLeft
 * overwrite their first argument.
 */
#include "geometry/math/MatrixMath.h"

#include <cmath>

namespace undercut::geometry::MatrixMath {
namespace {

constexpr float DegreesToRadians = 0.017453292f;

// The w values make the bottom row (0, 0, 0, 1), so a vector keeps its w: with 1 it picks up
// column3, with 0 it ignores it.
Matrix4x4 FromColumns(Vector3 column0, Vector3 column1, Vector3 column2, Vector3 column3) {
    return {{Vector4(column0, 0), Vector4(column1, 0), Vector4(column2, 0), Vector4(column3, 1)}};
}

/// The rotation's three columns.
struct Rotation {
    // Expects a unit quaternion, as the 1 on the diagonal does not scale with its length. A
    // quarter turn about z, (0, 0, 0.7071, 0.7071), gives column 0 as (1 - 2 * 0.5, 2 * 0.5, 0) =
    // (0, 1, 0), so +x turns to +y.
    explicit Rotation(Quaternion q) {
        const float x = q.x, y = q.y, z = q.z, w = q.w;
        columns[0] = {1 - 2 * y * y - 2 * z * z, 2 * x * y + 2 * w * z, 2 * x * z - 2 * w * y};
        columns[1] = {2 * x * y - 2 * w * z, 1 - 2 * x * x - 2 * z * z, 2 * y * z + 2 * w * x};
        columns[2] = {2 * x * z + 2 * w * y, 2 * y * z - 2 * w * x, 1 - 2 * x * x - 2 * y * y};
    }
    Vector3 operator*(Vector3 v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z; }
    // Scaling whole columns multiplies the point's x, y and z before the rotation acts, so the
    // scale runs along the unrotated axes.
    Matrix4x4 With(Vector3 translation, Vector3 scale = Vector3::One) const {
        return FromColumns(columns[0] * scale.x, columns[1] * scale.y, columns[2] * scale.z, translation);
    }

    std::array<Vector3, 3> columns;
};

// Turns axis `first` towards axis `second`. Their order sets the direction: at 90 degrees (0, 1)
// takes +x to +y, while (1, 0) would take +y to +x.
Matrix4x4 RotationInPlane(float degrees, int first, int second) {
    const float angle = degrees * DegreesToRadians;
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix4x4 m = Identity;
    m(first, first) = c;
    m(first, second) = -s;
    m(second, first) = s;
    m(second, second) = c;
    return m;
}

}  // namespace

Matrix4x4 Translation(Vector3 translation) {
    return FromColumns(Vector3::Right, Vector3::Up, Vector3::Forward, translation);
}

Matrix4x4 Scale(Vector3 scale) {
    return ScaleTranslation(scale, {});
}

Matrix4x4 FromBasis(Vector3 column0, Vector3 column1, Vector3 column2) {
    return FromColumns(column0, column1, column2, {});
}

Matrix4x4 RotationFromQuaternion(Quaternion rotation) {
    return Rotation(rotation).With({});
}

Matrix4x4 RotationX(float degrees) {
    return RotationInPlane(degrees, 1, 2);
}

Matrix4x4 RotationY(float degrees) {
    // z comes first to keep the cyclic order of the other two turns: 90 degrees takes +z to +x,
    // with m(0, 2) = 1 and m(2, 0) = -1.
    return RotationInPlane(degrees, 2, 0);
}

Matrix4x4 RotationZ(float degrees) {
    return RotationInPlane(degrees, 0, 1);
}

Matrix4x4 RotationAxisAngle(float degrees, Vector3 axis) {
    const Vector3 a = axis.Normalized();
    const float angle = degrees * DegreesToRadians;
    const float c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    const float x = a.x, y = a.y, z = a.z;
    // Rodrigues' formula, which holds only for a unit axis. For the axis (0, 0, 1) column 0
    // becomes (c, s, 0), as in RotationZ.
    return FromColumns({c + x * x * k, x * y * k + z * s, x * z * k - y * s},
                       {x * y * k - z * s, c + y * y * k, y * z * k + x * s},
                       {x * z * k + y * s, y * z * k - x * s, c + z * z * k}, {});
}

Quaternion ExtractRotation(const Matrix4x4& matrix) {
    // Column 0 is not read, so a mirroring that shows only there is lost.
    return Quaternion::LookRotation(matrix.columns[2].XYZ(), matrix.columns[1].XYZ());
}

Matrix4x4 RotationAboutPoint(Vector3 pivot, Quaternion rotation) {
    const Rotation r(rotation);
    // This translation keeps the pivot in place: r * pivot + (pivot - r * pivot) = pivot. For the
    // pivot (1, 0, 0) and a quarter turn about z it is (1, 0, 0) - (0, 1, 0) = (1, -1, 0).
    return r.With(pivot - r * pivot);
}

Matrix4x4 RotationAboutPointTranslation(Vector3 pivot, Quaternion rotation, Vector3 translation) {
    const Rotation r(rotation);
    return r.With(translation - (r * pivot - pivot));
}

Matrix4x4 ScaleRotationTranslation(Vector3 scale, Quaternion rotation, Vector3 translation) {
    return Rotation(rotation).With(translation, scale);
}

Matrix4x4 ScaleRotationAboutPointTranslation(Vector3 scale, Vector3 pivot, Quaternion rotation, Vector3 translation) {
    const Rotation r(rotation);
    // The scale is about the origin, not the pivot: a point p goes to r * (scale * p - pivot) +
    // pivot + translation.
    return r.With(translation - (r * pivot - pivot), scale);
}

Matrix4x4 ScaleTranslation(Vector3 scale, Vector3 translation) {
    return FromColumns({scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, translation);
}

Matrix4x4 ShadowProjection(const Plane3& plane, Vector4 light) {
    // D * I - L * P^T, with P = (normal, -constant) and D = P . L.
    const Vector4 p(plane.normal, -plane.constant);
    // The result needs dividing by its w. With the plane y = 0 and a light at (0, 10, 0, 1), d is
    // 10, and (1, 5, 0, 1) goes to 10 * (1, 5, 0, 1) - 5 * (0, 10, 0, 1) = (10, 0, 0, 5), the
    // shadow at (2, 0, 0).
    const float d = Vector4::Dot(p, light);
    Matrix4x4 m;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) m(row, column) = (row == column ? d : 0) - light[row] * p[column];
    }
    return m;
}

Matrix4x4 Transpose(const Matrix4x4& matrix) {
    Matrix4x4 m;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) m(row, column) = matrix(column, row);
    }
    return m;
}

Matrix4x4 Inverse(const Matrix4x4& matrix, float epsilon) {
    const auto& m = matrix;
    // The 2 x 2 minors of the top two rows and of the bottom two.
    const float s0 = m(0, 0) * m(1, 1) - m(1, 0) * m(0, 1), s1 = m(0, 0) * m(1, 2) - m(1, 0) * m(0, 2);
    const float s2 = m(0, 0) * m(1, 3) - m(1, 0) * m(0, 3), s3 = m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2);
    const float s4 = m(0, 1) * m(1, 3) - m(1, 1) * m(0, 3), s5 = m(0, 2) * m(1, 3) - m(1, 2) * m(0, 3);
    const float c5 = m(2, 2) * m(3, 3) - m(3, 2) * m(2, 3), c4 = m(2, 1) * m(3, 3) - m(3, 1) * m(2, 3);
    const float c3 = m(2, 1) * m(3, 2) - m(3, 1) * m(2, 2), c2 = m(2, 0) * m(3, 3) - m(3, 0) * m(2, 3);
    const float c1 = m(2, 0) * m(3, 2) - m(3, 0) * m(2, 2), c0 = m(2, 0) * m(3, 1) - m(3, 0) * m(2, 1);
    // Each top minor meets the bottom minor over the other two columns, such as s0 over columns 0
    // and 1 with c5 over 2 and 3.
    const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The threshold is absolute, and the determinant shrinks with the cube of a uniform scale: a
    // scale of 0.01 gives 0.000001.
    if (std::abs(determinant) <= epsilon) return {};

    // The adjugate, already transposed: its first two columns come from the bottom minors, its
    // last two from the top ones.
    const float rows[4][4] = {
        {m(1, 1) * c5 - m(1, 2) * c4 + m(1, 3) * c3, -m(0, 1) * c5 + m(0, 2) * c4 - m(0, 3) * c3,
         m(3, 1) * s5 - m(3, 2) * s4 + m(3, 3) * s3, -m(2, 1) * s5 + m(2, 2) * s4 - m(2, 3) * s3},
        {-m(1, 0) * c5 + m(1, 2) * c2 - m(1, 3) * c1, m(0, 0) * c5 - m(0, 2) * c2 + m(0, 3) * c1,
         -m(3, 0) * s5 + m(3, 2) * s2 - m(3, 3) * s1, m(2, 0) * s5 - m(2, 2) * s2 + m(2, 3) * s1},
        {m(1, 0) * c4 - m(1, 1) * c2 + m(1, 3) * c0, -m(0, 0) * c4 + m(0, 1) * c2 - m(0, 3) * c0,
         m(3, 0) * s4 - m(3, 1) * s2 + m(3, 3) * s0, -m(2, 0) * s4 + m(2, 1) * s2 - m(2, 3) * s0},
        {-m(1, 0) * c3 + m(1, 1) * c1 - m(1, 2) * c0, m(0, 0) * c3 - m(0, 1) * c1 + m(0, 2) * c0,
         -m(3, 0) * s3 + m(3, 1) * s1 - m(3, 2) * s0, m(2, 0) * s3 - m(2, 1) * s1 + m(2, 2) * s0},
    };
    const float inverseDeterminant = 1 / determinant;
    Matrix4x4 inverse;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) inverse(row, column) = rows[row][column] * inverseDeterminant;
    }
    return inverse;
}

Matrix4x4 Copy(const Matrix4x4& matrix) {
    return matrix;
}

Matrix4x4 Multiply(const Matrix4x4& a, const Matrix4x4& b) {
    // Filled apart from the inputs, so a and b may be the same matrix.
    Matrix4x4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            product(row, column) = sum;
        }
    }
    return product;
}

void MultiplyRight(Matrix4x4& a, const Matrix4x4& b) {
    a = Multiply(a, b);
}

void MultiplyLeft(Matrix4x4& a, const Matrix4x4& b) {
    a = Multiply(b, a);
}

Vector4 TransformVector4(const Matrix4x4& matrix, Vector4 vector) {
    Vector4 result;
    for (int row = 0; row < 4; ++row) {
        // The result is not divided by w, which matters after a projection.
        result[row] = matrix(row, 0) * vector.x + matrix(row, 1) * vector.y + matrix(row, 2) * vector.z +
                      matrix(row, 3) * vector.w;
    }
    return result;
}

}  // namespace undercut::geometry::MatrixMath
