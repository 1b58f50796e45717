#pragma once

#include <memory>

#include "base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// A flat picture drawn over the screen at its object's position, in screen fractions; a higher z is in front.
class GUITexture : public Behaviour {
public:
    std::shared_ptr<const Texture> texture;
    Color colour{0.5f, 0.5f, 0.5f, 0.5f};  // Grey is the picture untinted.
};

/// A line of text drawn over the screen, coloured by its material.
class GUIText : public Behaviour {
public:
    MaterialColours material;
};

}  // namespace undercut
