/*
 * Keeps a matrix row by row in one flat vector and checks each index pair before turning it into
 * an offset.
 */
#include "geometry/numeric/FloatMatrix.h"

#include <algorithm>
#include <stdexcept>

namespace undercut::geometry {

FloatMatrix::FloatMatrix(int rowCount, int columnCount)
    : rowCount(std::max(rowCount, 0)),
      columnCount(std::max(columnCount, 0)),
      elements(static_cast<size_t>(this->rowCount) * static_cast<size_t>(this->columnCount)) {}

FloatMatrix::FloatMatrix(std::initializer_list<std::initializer_list<float>> rows) : rowCount(int(rows.size())) {
    for (const auto& row : rows) columnCount = std::max(columnCount, int(row.size()));
    elements.resize(static_cast<size_t>(rowCount) * static_cast<size_t>(columnCount));
    auto element = elements.begin();
    for (const auto& row : rows) {
        std::copy(row.begin(), row.end(), element);
        // Moves on by the full width, not the row's own length, so a short row keeps its trailing
        // zeros.
        element += columnCount;
    }
}

int FloatMatrix::IndexOf(int row, int column) const {
    // The column needs its own check: in a 3-wide matrix, (0, 3) would otherwise land on (1, 0).
    if (row < 0 || row >= rowCount || column < 0 || column >= columnCount) {
        throw std::out_of_range("A matrix element outside the matrix");
    }
    return row * columnCount + column;
}

}  // namespace undercut::geometry
