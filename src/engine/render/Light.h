#pragma once

#include "base/Color.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// A light's settings as plain data, for effects and tweens to change.
class Light : public Behaviour {
public:
    Color colour = Color::White;
    float intensity = 1;
};

}  // namespace undercut
