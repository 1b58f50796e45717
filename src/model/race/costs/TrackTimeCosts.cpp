/*
 * Sets the `total` of four time costs that depend on the circuit, the weather or the session.
 * Three of them work theirs out as the session starts, while the water cost is worked out anew at
 * each `UpdateCost`. The set-up cost can also be brought up to date through `Refresh`, which reads
 * the settings fitted at that moment.
 */
#include "model/race/costs/TrackTimeCosts.h"

#include "base/Easing.h"
#include "base/Math.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

#include <algorithm>

namespace undercut {

void CriticalCarPartTimeCost::OnSessionStart() {
    constexpr int kCriticalLevel = 3;
    const std::vector<float>& costByRank = GetSettings().CriticalCarPart.CriticalPartTimeCosts;
    total = 0;
    if (costByRank.empty()) return;

    const CarStatBlock& demands = RaceSession::Current().GetCircuit().characteristics;
    const PartRanking& ranking = *owner->GetTeam().championship->runner->parts;
    int criticalCount = 0;
    for (const CarPartType type : kCarPartTypes) {
        // Demands are fractional, so 2.6 rounds to 3 and counts as critical.
        if (Math::RoundToInt(demands.GetStat(CarPart::SlotOrderOf(type))) != kCriticalLevel) continue;
        const int place = ranking.GetRankForDriver(*owner->driver, type).position;
        // Places start at 1 and the list at 0. Places beyond the list pay its last entry: with
        // five costs, place 8 reads index 4.
        total += costByRank[std::clamp(place, 1, static_cast<int>(costByRank.size())) - 1];
        ++criticalCount;
    }
    // The mean keeps circuits with many critical parts comparable to those with few; with no
    // critical part the total stays 0.
    if (criticalCount > 0) total /= static_cast<float>(criticalCount);
}

void SetupTimeCost::Refresh() {
    const SetupSettings& settings = GetSettings().Setup;
    const CarPitState& fitted = *owner->pitState;
    const float match = RaceSession::Current().GetCircuit().GetSetupMatch(fitted.gearSetting, fitted.aeroSetting);
    total = 1 - match * settings.MaxSetupTimeCost + (match < 1 ? settings.BonusPerfectSetupTime : 0);
}

void SetupTimeCost::OnSessionStart() {
    Refresh();
}

void LapTimeCost::UpdateCost() {
    const float water = RaceSession::Current().weather->trackWater;
    // The easing is gentle at both ends: water at 0.25 costs an eighth of the maximum, at 0.5 half
    // of it.
    total = Easing::Ease(EaseType::QuadInOut, 0, GetSettings().TrackWater.MaxWetTrackTimeCost, water);
}

void AlwaysOnTimeCost::OnSessionStart() {
    const CarStatsSettings& settings = DesignData::Current().CarStats;
    const RaceSession& session = RaceSession::Current();
    const bool isLegend = !session.IsRace() && owner->teamCar->IsSlotUnlocked(CarUnlock::QualifyingLegend);
    // The water is read at the session's start, so rain that comes later does not waive this
    // share.
    const bool isHero = session.weather->trackWater > 0 && owner->teamCar->IsSlotUnlocked(CarUnlock::WetWeatherHero);
    total = (isLegend ? 0 : settings.QualiLegend) + (isHero ? 0 : settings.WetWeatherHero);
}

}  // namespace undercut
