/*
 * Looks colours up by string_view directly, through the map's transparent std::less<>, while
 * setting one builds a string key.
 */
#include "engine/render/Renderer.h"

namespace undercut {

Color MaterialColours::GetColour(std::string_view property) const {
    const auto found = colours.find(property);
    return found == colours.end() ? Color::White : found->second;
}

void MaterialColours::SetColour(std::string_view property, Color colour) {
    colours.insert_or_assign(std::string(property), colour);
}

}  // namespace undercut
