#pragma once

#include <string_view>
#include <vector>

#include "base/Color.h"

namespace undercut {

class GameObject;

/// The part of an object whose colour the colour tweens drive: the first it has of a GUI texture, a GUI text, a
/// renderer (a row per material) and a light. An object with none reads as one clear row and ignores writes.
namespace ColourHolder {

std::vector<Color> Read(const GameObject& object, std::string_view property);
/// Row by row; a renderer's materials beyond the rows keep their colours.
void Write(GameObject& object, std::string_view property, const std::vector<Color>& rows);
/// The main colour of the first material.
Color ReadMain(const GameObject& object);
void WriteMain(GameObject& object, Color colour);

}  // namespace ColourHolder

}  // namespace undercut
