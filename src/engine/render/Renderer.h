#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// One material's colours, by property name; an unset property reads as white.
struct MaterialColours {
    static constexpr std::string_view MainColour = "colour";

    Color GetColour(std::string_view property = MainColour) const;
    void SetColour(std::string_view property, Color colour);
    void SetColour(Color colour) { SetColour(MainColour, colour); }

    std::map<std::string, Color, std::less<>> colours;
};

/// The materials an object is drawn with, as plain data for effects and tweens to change.
class Renderer : public Behaviour {
public:
    std::vector<MaterialColours> materials{1};
};

}  // namespace undercut
