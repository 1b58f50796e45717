// The strategist's choice of tyres.

#include "base/Math.h"
#include "base/MathUtility.h"
#include "base/RandomUtil.h"
#include "model/database/GameConstants.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/pit/TyreStrategy.h"
#include "model/race/session/RaceSession.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/tyres/TyreTimeCost.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

#include <algorithm>
#include <limits>

namespace undercut {

namespace {

// Counted from the lap under way, so a forecast covers laps 0 to 5 at most.
constexpr int kWeatherLookAheadLaps = 6;

TyreOption GetOptionForTread(TyreTread tread) {
    switch (tread) {
        case TyreTread::Light: return TyreOption::Intermediates;
        case TyreTread::Heavy: return TyreOption::Wets;
        default: return TyreOption::First;
    }
}

// The result multiplies the metres in a lap, so all phases of a set scale together: a factor of
// 1.2 makes a ten-lap phase last twelve laps.
float GetCircuitLifeFactor(const TyreOptionSettings& option, const Circuit& circuit) {
    constexpr int kOrdinaryWear = 2;
    const int wearLevel = circuit.GetFirstCharacteristic();
    if (wearLevel == kOrdinaryWear) return 1;
    return wearLevel < kOrdinaryWear ? option.CircuitLowTyreWearLapCountIncrease
                                     : option.CircuitHighTyreWearLapCountDecrease;
}

// Three laps of 60 give 0.05, ready to add to a progress. Needs totalLaps above zero.
float LapsAsProgress(int laps) {
    return static_cast<float>(laps) / static_cast<float>(RaceSession::Current().totalLaps);
}

// Rounds to the nearest lap, so 7.6 laps of life count as 8.
int GetLapsLeftIn(const TyreSet& tyres) {
    return Math::RoundToInt(tyres.GetRemainingDistance() / RaceSession::Current().GetLapMetres());
}

/// Usually the best plan that covers the distance, sometimes one of the runners-up; null when none covers it.
const TyreStrategy* DrawStrategy(const std::vector<TyreStrategy>& strategies) {
    std::array<const TyreStrategy*, 3> places{};
    for (const TyreStrategy& strategy : strategies) {
        if (!strategy.coversRace) continue;
        const auto place = std::ranges::find_if(places, [&](const TyreStrategy* holder) {
            return !holder || strategy.GetTotalTime() < holder->GetTotalTime();
        });
        if (place != places.end()) *place = &strategy;
    }
    // One draw serves both tests. With three places filled, a uniform draw gives the third 5 per
    // cent, the second 15 and the first 80; with two filled, the second gets the whole 20.
    const float draw = RandomUtil::Value();
    if (places[2] && draw < 0.05f) return places[2];
    return places[1] && draw < 0.2f ? places[1] : places[0];
}

}  // namespace

TyreCompoundType PitStrategy::GetCompoundForOption(TyreOption option) const {
    const Circuit& circuit = RaceSession::Current().GetCircuit();
    switch (option) {
        case TyreOption::First: return circuit.GetFirstOptionCompound();
        case TyreOption::Second: return circuit.GetSecondOptionCompound();
        case TyreOption::Third: return circuit.GetThirdOptionCompound();
        case TyreOption::Intermediates: return TyreCompoundType::Inters;
        case TyreOption::Wets: return TyreCompoundType::Wets;
    }
    return TyreCompoundType::Hards;
}

// Builds a fresh set on each call. The driver's smoothness and tyreLifeOffset change the medium
// phase alone: with a decrease of 2 laps and an increase of 4, a driver halfway up the field's
// range gets one lap more.
std::shared_ptr<TyreSet> PitStrategy::CreateTyreSet(TyreOption option) const {
    const RaceSession& session = RaceSession::Current();
    const TyreOptionSettings& settings = DesignData::GetForGameLength().GetTyreOption(option);
    const float smoothnessLaps =
        Math::Lerp(static_cast<float>(-settings.DriverSmoothnessLapCountDecrease),
                   static_cast<float>(settings.DriverSmoothnessLapCountIncrease),
                   session.raceControl.GetAttributeWithinField(*car->driver, DriverAttribute::Smoothness));
    const float metresPerLap = session.GetLapMetres() * GetCircuitLifeFactor(settings, session.GetCircuit());
    const auto phase = [metresPerLap](float timeCost, int laps, float extraLaps) {
        // The extra laps can be negative, so 2 laps with -3 extra are held at a length of 0.
        return TyrePhase{timeCost, std::max(0.0f, (static_cast<float>(laps) + extraLaps) * metresPerLap)};
    };

    auto tyres = std::make_shared<TyreSet>(GetCompoundForOption(option));
    tyres->highPhase = phase(settings.HighPerformanceTimeCost, settings.HighPerformanceLapCount, 0);
    tyres->mediumPhase =
        phase(settings.MediumPerformanceTimeCost, settings.MediumPerformanceLapCount, smoothnessLaps + tyreLifeOffset);
    tyres->lowPhase = phase(settings.LowPerformanceTimeCost, settings.LowPerformanceLapCount, 0);
    return tyres;
}

std::shared_ptr<TyreSet> PitStrategy::ChooseTyreSet() const {
    return ChooseTyreSet(RaceSession::Current().GetProgress());
}

// Outside a race the water forecast for this progress decides the tread. In a race a wet tread
// overrides every plan, and progress matters only at a stop on slicks, where it sets the distance
// still to cover.
std::shared_ptr<TyreSet> PitStrategy::ChooseTyreSet(float progress) const {
    if (!RaceSession::Current().IsRace()) return CreateTyreSet(GetOptionForTread(GetTreadAt(progress)));
    if (const TyreTread tread = TyreTimeCost::ChooseBestTread(); tread != TyreTread::Slick)
        return CreateTyreSet(GetOptionForTread(tread));

    const CarSessionStateMachine& logistics = *car->sessionStateMachine;
    const bool atStart = !logistics.HasState() || logistics.IsState(CarSessionStateId::Grid);
    return CheckAgainstWeather(atStart ? CreateTyreSet(DrawStartOption()) : ChooseStopTyreSet(progress));
}

void PitStrategy::FitChosenTyres() {
    car->pitState->SetPlannedTyreSet(ChooseTyreSet());
    car->pitState->FitPlannedTyres();
}

// Positions 8 to 11 draw evenly between First and Second. Further back the odds are 30 to 70 with
// two choices, or 10, 20 and 70 with three. With refuelling, the fuel test settles 13th and below,
// so only 12th reaches those last draws.
TyreOption PitStrategy::DrawStartOption() const {
    const ChampionshipRules& rules = RaceSession::Current().championship->rules;
    const int position = car->GetPosition();
    if (rules.refuelling && position > 12) {
        const bool tyresOutlastTank =
            car->timeCosts->fuel.capacity < CreateTyreSet(TyreOption::First)->GetRemainingDistance();
        return tyresOutlastTank && RandomUtil::Value() < 0.3f ? TyreOption::Second : TyreOption::First;
    }

    // The front of the grid goes for pace, and the back for a long first stint.
    if (position <= 7) return TyreOption::First;
    const float draw = RandomUtil::Value();
    if (position <= 11) return draw < 0.5f ? TyreOption::First : TyreOption::Second;
    if (rules.compoundChoices != 3) return draw < 0.3f ? TyreOption::First : TyreOption::Second;
    return draw < 0.1f ? TyreOption::First : draw < 0.3f ? TyreOption::Second : TyreOption::Third;
}

// At progress 0.4 of 60 laps, 36 are left, and with refuelling a fuel limit of 20 laps cuts the
// distance to 20. Each plan must be evaluated before the draw, which reads the results.
std::shared_ptr<TyreSet> PitStrategy::ChooseStopTyreSet(float progress) const {
    const RaceSession& session = RaceSession::Current();
    const ChampionshipRules& rules = session.championship->rules;
    int laps = Math::RoundToInt((1 - progress) * static_cast<float>(session.totalLaps));
    if (rules.refuelling) laps = std::min(laps, car->timeCosts->fuel.maxLaps);
    const float distance = static_cast<float>(laps) * session.GetTrackLayouts().GetCurrentLayout().GetLength();

    std::vector<TyreStrategy> strategies = TyreStrategy::CreateTable(rules.compoundChoices);
    for (TyreStrategy& strategy : strategies) strategy.Evaluate(*this, distance);
    const TyreStrategy* chosen = DrawStrategy(strategies);
    // The chosen plan lives in the local table, but the returned shared pointer keeps its set
    // alive.
    return chosen ? chosen->firstTyres : CreateTyreSet(TyreOption::First);
}

std::shared_ptr<TyreSet> PitStrategy::CheckAgainstWeather(std::shared_ptr<TyreSet> set) const {
    // A durable set is wasted when rain will end its stint early.
    return GetLapsBeforeWeatherChange(*set) < GetLapsLeftIn(*set) ? CreateTyreSet(TyreOption::First) : set;
}

// Both comparisons are strict, so water exactly at a limit still gets the drier tread.
TyreTread PitStrategy::GetTreadAt(float progress) {
    const TyreSettings& tyre = DesignData::Current().Tyre;
    const float water = RaceSession::Current().weather->EvaluateFirstCurve(progress);
    if (water > tyre.MaxLightTreadSurfaceWaterRange) return TyreTread::Heavy;
    return water > tyre.MaxSlickTreadSurfaceWaterRange ? TyreTread::Light : TyreTread::Slick;
}

TyreTread PitStrategy::GetCurrentTread() {
    return GetTreadAt(RaceSession::Current().GetProgress());
}

TyreTread PitStrategy::GetAdvisedTread() {
    return RaceSession::Current().IsRace() ? TyreTimeCost::ChooseBestTread() : GetCurrentTread();
}

TyreTread PitStrategy::GetTreadForLap(int lap) {
    return GetTreadAt(LapsAsProgress(lap));
}

bool PitStrategy::IsLeaderNearLine() {
    const DriverCar* leader = RaceSession::Current().GetLeader();
    return leader && leader->pathTracker->GetLapFraction(PathId::RacingLine) > 0.75f;
}

// Adds up the lost grip lap by lap until its cost passes the threshold. A progress of zero stands
// for the present. With a loss of 0.3 a lap, a cost of 10 seconds and a threshold of 5, lap 0
// makes 3 seconds and lap 1 makes 6, which calls for a change.
bool PitStrategy::WeatherRequiresChange(const TyreSet& tyres, bool lookFurther, float progress) const {
    RaceSession& session = RaceSession::Current();
    if (MathUtility::IsZero(progress)) progress = session.GetProgress();

    // With the leader in the last quarter of a lap, the lap under way is left out of the sum.
    const int firstLap = IsLeaderNearLine() ? 1 : 0;
    float lostGrip = 0;
    for (int lap = firstLap; lap < std::min(session.GetLapsRemaining(), kWeatherLookAheadLaps); ++lap) {
        const float ahead = progress + LapsAsProgress(lap);
        if (RaceSession::IsAtFinish(ahead)) break;
        const float loss =
            1 - TyreTimeCost::GetTreadPerformance(tyres.GetTreadType(), session.weather->EvaluateFirstCurve(ahead));
        lostGrip += loss;
        const float lostSeconds = lostGrip * tyres.GetSettings().WrongTreadForWaterLevelTimeCost;

        const bool coping = lostGrip < 0.1f || (loss < 0.25f && lostSeconds < GameConstants::tyreThreshold);
        // The first two laps looked at can't end the search, so an easy start doesn't hide water
        // that is on its way.
        if (lap > firstLap + 1 && coping) break;
        // A loss that builds up by lap 2 calls for a change at once. For a later one, a caller
        // that looks further also needs the replacement to last through that lap.
        if (lostSeconds > GameConstants::tyreThreshold)
            return lap < 3 || !lookFurther || IsReplacementSound(progress, firstLap + 1, lap);
    }
    return false;
}

bool PitStrategy::IsReplacementSound(float progress, int firstLap, int lastLap) const {
    const std::shared_ptr<TyreSet> replacement = ChooseTyreSet(progress);
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        // Passing false matters: with true, WeatherRequiresChange could call back into this
        // method.
        if (WeatherRequiresChange(*replacement, false, progress + LapsAsProgress(lap))) return false;
    }
    return true;
}

// Gives 0 when a change is due now. The largest int means none within the tyres' life, so
// CheckAgainstWeather then keeps the set.
int PitStrategy::GetLapsBeforeWeatherChange(const TyreSet& tyres) const {
    const float progress = RaceSession::Current().GetProgress();
    const int life = GetLapsLeftIn(tyres);
    for (int lap = 0; lap < life; ++lap) {
        if (WeatherRequiresChange(tyres, false, progress + LapsAsProgress(lap))) return lap;
    }
    return std::numeric_limits<int>::max();
}

}  // namespace undercut
