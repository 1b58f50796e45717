#pragma once

#include <vector>

#include "base/Color.h"

namespace undercut {

/// A picture held as pixels, row by row from the bottom.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

}  // namespace undercut
