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
    for (int sector = 0; sector < kSectorCount; ++sector)
        At(lights, sector)->SetColour(At(kRatingColours, timing.GetSectorRating(sector)));
}

void SectorLights::ShowTimedOnly(const CarLapTiming& timing) {
    Show(timing);
    // A disabled light is invisible but keeps its room, so the others stay where they are.
    for (int sector = 0; sector < kSectorCount; ++sector)
        At(lights, sector)->SetEnabled(timing.GetSectorRating(sector) != SectorRating::None);
}

}  // namespace undercut
