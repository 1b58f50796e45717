#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"

namespace undercut {

class TeamGarage;
class VenueSite;

/// A team's colours on its garage, its pit box and its lorries.
void BuildTeamQuarters(const MeshBuilder& world, const TeamGarage& garage, Color colour);
/// Along x, about its middle.
void BuildAirship(const MeshBuilder& builder, Color colour);
/// Where the lamp masts of a lit venue stand beside the road.
std::vector<Vector2> FindFloodlightPlaces(const VenueSite& site);

}  // namespace undercut
