#pragma once

#include <span>

namespace undercut {

/// The first row whose column holds the value, or null.
template <typename Row, typename Value>
const Row* FindRow(std::span<const Row> rows, Value Row::*column, Value value) {
    for (const Row& row : rows) {
        if (row.*column == value) return &row;
    }
    return nullptr;
}

}  // namespace undercut
