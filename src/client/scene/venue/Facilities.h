#pragma once

#include "engine/render/MeshBuilder.h"

namespace undercut {

class TeamGarage;

/// A team's colours on its garage, its pit box and its lorries.
void BuildTeamQuarters(const MeshBuilder& world, const TeamGarage& garage, Color colour);
/// Along x, about its middle.
void BuildAirship(const MeshBuilder& builder, Color colour);

}  // namespace undercut
