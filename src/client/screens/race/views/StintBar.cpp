/*
 * Turns a car's stint log into the segments of a bar whose full length stands for all the laps of
 * the session. `SetCar` passes the log to `LayOut`, which joins the records by set of tyres, gives
 * each set a width and shrinks the result if it is too long. Each span is then drawn by one
 * segment.
 */
#include "client/screens/race/views/StintBar.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

namespace {

// In shares of the bar.
constexpr float kShortestStintWidth = 0.08f;
constexpr float kLeastWidthPerLap = 0.0135f;
constexpr float kUnusedSetWidth = 0.05f;

std::vector<StintSpan> JoinStintsBySet(std::span<const StintRecord> stints) {
    std::vector<StintSpan> sets;
    for (const StintRecord& stint : stints) {
        // The first record opens a set whatever its flag says, so `back()` has an element to add
        // to. Records of 5 laps, 3 laps on the same tyres and 7 laps on new ones become sets of 8
        // and 7.
        if (sets.empty() || stint.tyresChanged) sets.push_back({.compound = stint.compound});
        sets.back().laps += stint.laps;
    }
    return sets;
}

}  // namespace

REGISTER_BEHAVIOUR(StintBarSegment);
REGISTER_BEHAVIOUR(StintBar);

void StintBarSegment::Wire(Fields& fields) {
    WIRE(fields, colourGraphic, compoundText, lapText);
}

void StintBarSegment::Set(const StintSpan& span) {
    SetProperty("start", span.x);
    SetProperty("share", span.width);
    colourGraphic->SetColour(TyreSet::GetColour(span.compound));
    compoundText->SetText(TyreSet::GetShortName(span.compound));
    lapText->SetActive(span.laps > 0);
    GameUtility::SetNumberText(lapText, span.laps);
}

std::vector<StintSpan> StintBar::LayOut(std::span<const StintRecord> stints, int lapsDone, int totalLaps) {
    // Counts the lap being driven, up to the last one: 19 laps done of 50 give lap 20 and a filled
    // width of 0.4. `totalLaps` must be above zero, since it divides here.
    const auto currentLap = static_cast<float>(std::min(lapsDone + 1, totalLaps));
    const float filledWidth = std::max(currentLap / static_cast<float>(totalLaps), kShortestStintWidth);

    std::vector<StintSpan> spans;
    int lapsSoFar = 0;
    float x = 0;
    for (StintSpan span : JoinStintsBySet(stints)) {
        // Laps beyond the distance are cut: sets of 30 and 25 in a 50-lap race show 30 and 20. A
        // set that follows once the distance is used up gets no segment.
        if (lapsSoFar >= totalLaps) break;
        span.laps = std::min(span.laps, totalLaps - lapsSoFar);
        const auto laps = static_cast<float>(span.laps);
        // On lap 20 of 50, a 3-lap set wants 0.1205 (0.0405 + 0.08) rather than its true share of
        // 0.06, while a 16-lap set takes its true 0.32. Together they make 0.4405, so the scaling
        // below brings them to about 0.109 and 0.291, which fill 0.4.
        const float wanted = std::max(laps * kLeastWidthPerLap + kShortestStintWidth, laps / currentLap * filledWidth);
        span.x = x;
        span.width = span.laps > 0 ? wanted : kUnusedSetWidth;
        lapsSoFar += span.laps;
        x += span.width;
        spans.push_back(span);
    }

    // All give way alike, so that the room taken by short stints cannot push the latest one off the bar.
    const float scale = x > filledWidth ? filledWidth / x : 1;
    for (StintSpan& span : spans) {
        span.x *= scale;
        span.width *= scale;
    }
    return spans;
}

void StintBar::Wire(Fields& fields) {
    WIRE(fields, segments);
}

void StintBar::SetCar(const DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    const std::vector<StintSpan> spans = LayOut(car.stintLog->GetStints(session.GetCurrentSessionType()),
                                                car.lapTiming->GetLapCount(), session.totalLaps);
    segments->Fill<StintBarSegment>(Count(spans), [&](StintBarSegment& segment, int i) { segment.Set(spans[i]); });
}

}  // namespace undercut
