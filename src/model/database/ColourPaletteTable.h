#pragma once

#include <span>
#include <vector>

#include "base/Color.h"

namespace undercut {

/// A palette colour on the 0..255 scale.
struct ColourPaletteEntry {
    int red, green, blue;
};

/// The 33 colours from which team colours are chosen.
class ColourPaletteTable {
public:
    ColourPaletteTable();

    const std::vector<Color>& GetColours() const { return colours; }
    /// Throws for an index outside the palette.
    Color GetColour(int index) const { return colours.at(static_cast<size_t>(index)); }

    std::span<const ColourPaletteEntry> entries;

private:
    std::vector<Color> colours;
};

}  // namespace undercut
