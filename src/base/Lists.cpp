/*
 * Builds the index error apart from the templates, so their header needs no formatting library.
 */
#include "base/Lists.h"

#include <fmt/format.h>

#include <stdexcept>

namespace undercut {

void ThrowIndexOutOfRange(std::ptrdiff_t index, std::ptrdiff_t count) {
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, count));
}

}  // namespace undercut
