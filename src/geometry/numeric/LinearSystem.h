#pragma once

#include <vector>

#include "geometry/math/VectorMath.h"
#include "geometry/numeric/FloatMatrix.h"

/// Solves a * x = b. Without a solution the result is false and x is zero, or empty.
namespace undercut::geometry::LinearSystem {

// These two fail when the determinant's magnitude is below `epsilon`.
bool Solve2(const FloatMatrix& a, Vector2 b, Vector2& x, float epsilon = ZeroTolerance);
bool Solve3(const FloatMatrix& a, Vector3 b, Vector3& x, float epsilon = ZeroTolerance);
/// Gauss-Jordan elimination with full pivoting, for any size. Only a pivot of exactly zero fails.
bool Solve(const FloatMatrix& a, const std::vector<float>& b, std::vector<float>& x);

/// Swaps the first `count` elements of two rows.
void SwapRows(FloatMatrix& matrix, int row0, int row1, int count);

}  // namespace undercut::geometry::LinearSystem
