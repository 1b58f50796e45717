#include "client/scene/venue/VenueBuilder.h"

namespace undercut {

VenueModel BuildVenue(const TrackPlan& plan, int variant, Venue venue) {
    VenueSite site(plan, variant, venue);
    BuildRoads(site);
    BuildFacilities(site);
    BuildLandmarks(site);
    BuildTown(site);
    BuildNature(site);
    // Last, so that the depth test spares the renderer whatever ground is covered.
    site.terrain.Build([&](Vector2 point) { return site.BuilderAt(point); });
    return site.Finish();
}

}  // namespace undercut
