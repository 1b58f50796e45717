#pragma once

#include <array>

#include "base/Quaternion.h"

namespace undercut {

/// A transform of column vectors; all zeros by default.
struct Matrix4x4 {
    std::array<Vector4, 4> columns{};

    static Matrix4x4 Identity();
    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    float& operator()(int row, int column) { return columns.at(static_cast<size_t>(column))[row]; }
    float operator()(int row, int column) const { return columns.at(static_cast<size_t>(column))[row]; }

    float Determinant() const;
    /// All zeros when there is none.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;

    /// With the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// Without the translation.
    Vector3 MultiplyVector(Vector3 direction) const { return (*this * Vector4(direction, 0)).XYZ(); }
    Vector4 operator*(Vector4 v) const;
    Matrix4x4 operator*(const Matrix4x4& other) const;
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace undercut
