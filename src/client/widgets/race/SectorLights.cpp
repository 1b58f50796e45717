#include "client/widgets/race/SectorLights.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

REGISTER_BEHAVIOUR(SectorLights);

void SectorLights::Wire(Fields& fields) {
    WIRE(fields, lights);
}

void SectorLights::Show(const CarLapTiming& timing) {
    using namespace UiPalette;
    constexpr std::array kRatingColours{GradeNone, TimingStatus1, TimingStatus2, TimingStatus3};
    for (int sector = 0; sector < kSectorCount; ++sector) {
        const SectorRating rating = timing.GetSectorRating(sector);
        Graphic& light = *At(lights, sector);
        light.SetColour(At(kRatingColours, rating));
        // A disabled light is invisible but keeps its room, so the others stay where they are.
        light.SetEnabled(rating != SectorRating::None);
    }
}

}  // namespace undercut
