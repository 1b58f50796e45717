#pragma once

#include <initializer_list>
#include <vector>

namespace undercut::geometry {

/// A table of floats of any size. An index outside it throws `std::out_of_range`.
class FloatMatrix {
public:
    /// All zeros.
    FloatMatrix(int rowCount, int columnCount);
    /// Row by row; short rows are filled up with zeros.
    FloatMatrix(std::initializer_list<std::initializer_list<float>> rows);

    int RowCount() const { return rowCount; }
    int ColumnCount() const { return columnCount; }
    float& operator()(int row, int column) { return elements[IndexOf(row, column)]; }
    float operator()(int row, int column) const { return elements[IndexOf(row, column)]; }

private:
    int IndexOf(int row, int column) const;

    int rowCount = 0;
    int columnCount = 0;
    std::vector<float> elements;
};

}  // namespace undercut::geometry
