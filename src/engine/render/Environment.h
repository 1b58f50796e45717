#pragma once

#include "base/Color.h"
#include "base/Vector.h"

namespace undercut {

/// The light on a camera's stage.
struct Lighting {
    Vector3 sunDirection{-0.5f, -0.7f, 0.5f};  // The way the light travels.
    Color sunColour{0.6f, 0.6f, 0.6f};
    Color ambientColour{0.55f, 0.55f, 0.55f};
    float shadowStrength = 1;
};

/// Everything about a camera's picture besides its meshes and its image effects.
struct Environment {
    Color background = Color::Clear;
    Lighting lighting;
    bool smoothEdges = true;  // Multisampling, which is half the cost of a frame in software rendering.
};

}  // namespace undercut
