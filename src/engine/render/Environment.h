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

/// Haze that thickens with the distance from the camera.
struct DepthImageEffect {
    Color colour = Color::White;
    float start = 0;    // Metres of clear air. A high camera sees further, so that the ground below it stays clear.
    float density = 0;  // Per metre beyond that; 0 for no haze.
};

/// A blur towards the top and bottom of the picture, which makes a landscape look like a model.
struct ScreenShaderEffect {
    // The shares of the picture's height that are blurred; 0 for none.
    float top = 0;
    float bottom = 0;
    float size = 2;  // In canvas units.
};

/// Everything about a camera's picture besides its meshes.
struct Environment {
    Color background = Color::Clear;
    Lighting lighting;
    DepthImageEffect haze;
    ScreenShaderEffect tiltShift;
    bool smoothEdges = true;  // Multisampling, which is half the cost of a frame in software rendering.
};

}  // namespace undercut
