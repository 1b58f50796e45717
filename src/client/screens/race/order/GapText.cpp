/*
 * Words a gap as time while SessionOrder counts no laps between the cars, and as a number of laps
 * otherwise.
 */
#include "client/screens/race/order/GapText.h"

#include "client/ui/ScreenKit.h"
#include "model/race/session/SessionOrder.h"
#include "model/text/TextArgs.h"

namespace undercut {

std::string GapText::Format(const DriverCar& car, const DriverCar& reference, float seconds, bool tenths) {
    const int laps = SessionOrder::GetLapsBehind(car, reference);
    return laps == 0 ? GameUtility::FormatTimeGap(tenths, seconds) : FormatLaps(laps);
}

std::string GapText::FormatLaps(int laps) {
    // The count travels through a static, not an argument, so it is set before the text is
    // fetched.
    TextArgs::number = laps;
    return Localisation::GetText(laps == 1 ? "Race.Gap.Lap.One" : "Race.Gap.Lap.Many");
}

}  // namespace undercut
