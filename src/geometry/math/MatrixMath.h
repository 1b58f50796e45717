#pragma once

#include "base/Matrix4x4.h"
#include "geometry/shapes/Plane3.h"

/// Builds and combines transforms of column vectors.
namespace undercut::geometry::MatrixMath {

inline constexpr Matrix4x4 Identity{{Vector4(1, 0, 0, 0), {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

Matrix4x4 Translation(Vector3 translation);
Matrix4x4 Scale(Vector3 scale);
Matrix4x4 FromBasis(Vector3 column0, Vector3 column1, Vector3 column2);

/// The quaternion is used as it is, without normalising it.
Matrix4x4 RotationFromQuaternion(Quaternion rotation);
Matrix4x4 RotationX(float degrees);
Matrix4x4 RotationY(float degrees);
Matrix4x4 RotationZ(float degrees);
Matrix4x4 RotationAxisAngle(float degrees, Vector3 axis);
Quaternion ExtractRotation(const Matrix4x4& matrix);

// The names list the steps in the order in which they act on a point.
Matrix4x4 RotationAboutPoint(Vector3 pivot, Quaternion rotation);
Matrix4x4 RotationAboutPointTranslation(Vector3 pivot, Quaternion rotation, Vector3 translation);
Matrix4x4 ScaleRotationTranslation(Vector3 scale, Quaternion rotation, Vector3 translation);
Matrix4x4 ScaleRotationAboutPointTranslation(Vector3 scale, Vector3 pivot, Quaternion rotation, Vector3 translation);
Matrix4x4 ScaleTranslation(Vector3 scale, Vector3 translation);

/// Casts space onto the plane from a light that is a point (w = 1) or a direction (w = 0).
Matrix4x4 ShadowProjection(const Plane3& plane, Vector4 light);

Matrix4x4 Transpose(const Matrix4x4& matrix);
/// All zeros unless the determinant's magnitude is above `epsilon`.
Matrix4x4 Inverse(const Matrix4x4& matrix, float epsilon = ZeroTolerance);
Matrix4x4 Copy(const Matrix4x4& matrix);
Matrix4x4 Multiply(const Matrix4x4& a, const Matrix4x4& b);
/// a becomes a * b.
void MultiplyRight(Matrix4x4& a, const Matrix4x4& b);
/// a becomes b * a.
void MultiplyLeft(Matrix4x4& a, const Matrix4x4& b);
Vector4 TransformVector4(const Matrix4x4& matrix, Vector4 vector);

}  // namespace undercut::geometry::MatrixMath
