#pragma once

#include <optional>
#include <vector>

#include "base/Vector.h"
#include "geometry/numeric/FloatMatrix.h"

namespace undercut::geometry {

/// The sorted eigenvalues and unit eigenvectors of a symmetric matrix. For sizes 2 and 3 the vectors form a rotation.
class SymmetricEigenSolver {
public:
    /// Nothing for a matrix that is not square or has fewer than two rows. Symmetry is assumed.
    static std::optional<SymmetricEigenSolver> Create(const FloatMatrix& matrix, bool increasing);

    int Size() const { return eigenvectors.RowCount(); }
    float GetEigenvalue(int index) const { return eigenvalues.at(index); }
    // Zero when the matrix is of another size.
    Vector2 GetEigenvector2(int index) const;
    Vector3 GetEigenvector3(int index) const;
    /// Column k belongs to eigenvalue k.
    const FloatMatrix& GetEigenvectors() const { return eigenvectors; }

private:
    SymmetricEigenSolver(std::vector<float> eigenvalues, FloatMatrix eigenvectors);

    std::vector<float> eigenvalues;
    FloatMatrix eigenvectors;
};

}  // namespace undercut::geometry
