#pragma once

#include "client/scene/venue/VenueSite.h"

namespace undercut {

/// The model landscape of one layout of a venue.
VenueModel BuildVenue(const TrackPlan& plan, int variant, Venue venue);

// Its steps, in order. Each claims the ground that it uses.
void BuildRoads(VenueSite& site);
void BuildFacilities(VenueSite& site);
void BuildLandmarks(VenueSite& site);
void BuildTown(VenueSite& site);
void BuildNature(VenueSite& site);

}  // namespace undercut
