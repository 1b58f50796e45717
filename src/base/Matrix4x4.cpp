#include "base/Matrix4x4.h"

#include <bit>
#include <glm/matrix.hpp>

namespace undercut {

Matrix4x4 Matrix4x4::Identity() {
    return std::bit_cast<Matrix4x4>(glm::mat4(1));
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    return {{Vector4(rotation * Vector3::Right * scale.x, 0), Vector4(rotation * Vector3::Up * scale.y, 0),
             Vector4(rotation * Vector3::Forward * scale.z, 0), Vector4(translation, 1)}};
}

float Matrix4x4::Determinant() const {
    return glm::determinant(std::bit_cast<glm::mat4>(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    return Determinant() == 0 ? Matrix4x4{} : std::bit_cast<Matrix4x4>(glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

Matrix4x4 Matrix4x4::Transposed() const {
    return std::bit_cast<Matrix4x4>(glm::transpose(std::bit_cast<glm::mat4>(*this)));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 moved = *this * Vector4(point, 1);
    return moved.XYZ() / moved.w;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

}  // namespace undercut
