/*
 * Implements the matrix operations on four stored columns. Determinant, inverse and transpose go
 * through GLM, with ToGlm and FromGlm copying column by column, since both sides index columns
 * first. Products are computed here directly: the matrix product applies the matrix-vector product
 * to the other matrix's columns.
 */
#include "base/Matrix4x4.h"

#include <glm/matrix.hpp>

namespace undercut {
namespace {

glm::mat4 ToGlm(const Matrix4x4& m) {
    const auto column = [&](size_t i) {
        return glm::vec4(m.columns[i].x, m.columns[i].y, m.columns[i].z, m.columns[i].w);
    };
    return {column(0), column(1), column(2), column(3)};
}

Matrix4x4 FromGlm(const glm::mat4& m) {
    const auto column = [&](int i) { return Vector4(m[i].x, m[i].y, m[i].z, m[i].w); };
    return {{column(0), column(1), column(2), column(3)}};
}

}  // namespace

Matrix4x4 Matrix4x4::Identity() {
    return FromGlm(glm::mat4(1));
}

// The first three columns are where the scaled x, y and z axes end up; their w of 0 keeps the
// translation in the fourth column from affecting directions.
Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    return {{Vector4(rotation * Vector3::Right * scale.x, 0), Vector4(rotation * Vector3::Up * scale.y, 0),
             Vector4(rotation * Vector3::Forward * scale.z, 0), Vector4(translation, 1)}};
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    // The inverse divides by the determinant, so zero is handled first. The test is exact: a
    // nearly singular matrix is still inverted.
    return Determinant() == 0 ? Matrix4x4{} : FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 moved = *this * Vector4(point, 1);
    // For a matrix made by TRS, w is 1 and the division changes nothing.
    return moved.XYZ() / moved.w;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    // The right-hand matrix acts first: (A * B) * v equals A * (B * v).
    return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

}  // namespace undercut
