/*
 * Turns the state of the fitted tyres and the water on the track into a time cost, and wears the
 * tyres on the way. UpdateCost first applies the wear of the distance just driven, then rebuilds
 * the total from phase, cliff, tread and sky. The wear rate joins driving style and tread; the
 * forecast uses the same formula but can hold the style's rate. ChooseBestTread applies the same
 * tread cost to the coming laps.
 */
#include "model/race/tyres/TyreTimeCost.h"

#include "base/Archive.h"
#include "base/Easing.h"
#include "base/Math.h"
#include "model/database/GameConstants.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/weather/SessionWeather.h"

#include <algorithm>

namespace undercut {

namespace {

// With the default tuning the windows overlap, so at a water level of 0.15 to 0.2 both slick and
// light treads work fully, and at 0.8 to 0.9 both light and heavy ones.
std::pair<float, float> GetWaterWindow(TyreTread tread) {
    const TyreSettings& tyre = DesignData::Current().Tyre;
    switch (tread) {
        case TyreTread::Light: return {tyre.MinLightTreadSurfaceWaterRange, tyre.MaxLightTreadSurfaceWaterRange};
        case TyreTread::Heavy: return {tyre.MinHeavyTreadSurfaceWaterRange, tyre.MaxHeavyTreadSurfaceWaterRange};
        default: return {tyre.MinSlickTreadSurfaceWaterRange, tyre.MaxSlickTreadSurfaceWaterRange};
    }
}

float GetWrongTreadCost(TyreTread tread, const TyreCompoundSettings& compound, float water) {
    return (1 - TyreTimeCost::GetTreadPerformance(tread, water)) * compound.WrongTreadForWaterLevelTimeCost;
}

bool IsClearlyBest(float loss, float firstRival, float secondRival) {
    // The lead is measured against the closer rival: losses of 10, 25 and 40 give a lead of 15.
    return std::min(firstRival, secondRival) - loss > GameConstants::tyreThreshold;
}

}  // namespace

float TyreTimeCost::GetTreadPerformance(TyreTread tread, float water) {
    // The clamp also protects the divisions below: water under min implies a min above 0, and
    // water over max implies a max below 1.
    water = Math::Clamp01(water);
    const auto [min, max] = GetWaterWindow(tread);
    float fit = 1;
    if (water < min)
        fit = water / min;
    else if (water > max)
        fit = 1 - (water - max) / (1 - max);
    // For slicks with a window up to 0.2, water of 0.6 gives a fit of 0.5, which the quintic curve
    // lowers to about 0.03.
    return Easing::Ease(EaseType::QuintIn, 0, 1, fit);
}

TyreTread TyreTimeCost::ChooseBestTread() {
    RaceSession& session = RaceSession::Current();
    const TyreSettings& tyre = DesignData::Current().Tyre;
    const float progress = session.GetProgress();

    float slick = 0, light = 0, heavy = 0;  // Seconds lost.
    for (int lap = 0; lap < session.GetLapsRemaining(); ++lap) {
        // Each lap adds its share of the session: from 0.5 in a race of 50 laps, the fifth lap
        // after this one is looked up at 0.6.
        const float ahead = progress + static_cast<float>(lap) / static_cast<float>(session.totalLaps);
        if (RaceSession::IsAtFinish(ahead)) break;
        const float water = session.weather->EvaluateFirstCurve(ahead);
        slick += GetWrongTreadCost(TyreTread::Slick, tyre.Softs, water);
        light += GetWrongTreadCost(TyreTread::Light, tyre.Inters, water);
        heavy += GetWrongTreadCost(TyreTread::Heavy, tyre.Wets, water);
        // The sums run from the nearest lap on, so once one tread leads by more than the
        // threshold, later weather no longer counts.
        if (IsClearlyBest(slick, light, heavy) || IsClearlyBest(light, slick, heavy) ||
            IsClearlyBest(heavy, slick, light))
            break;
    }
    if (light < heavy && light < slick) return TyreTread::Light;
    // Slicks win ties, including the case where no lap was evaluated and all losses are 0.
    return heavy < slick && heavy < light ? TyreTread::Heavy : TyreTread::Slick;
}

float TyreTimeCost::GetCurrentTreadPerformance() const {
    return GetTreadPerformance(owner->pitState->GetTyres().GetTreadType(), RaceSession::Current().weather->trackWater);
}

void TyreTimeCost::UpdateCost() {
    const SessionWeather& weather = *RaceSession::Current().weather;
    TyreSet& tyres = owner->pitState->GetTyres();
    const TyreTread tread = tyres.GetTreadType();
    // Wear comes before the costs, so they reflect the condition after this stretch. Each call
    // wears the set again by the tracker's segment distance; in the pit category only the costs
    // are updated.
    if (!owner->sessionStateMachine->IsInPitCategory()) tyres.WearByDistance(GetWearDistance(tyres));

    flagged = tyres.IsPastCliff();
    total = tyres.GetCurrentPhaseCost();
    if (flagged) total += tyres.GetSettings().CliffConditionTimeCost;
    total += GetWrongTreadCost(tread, tyres.GetSettings(), weather.trackWater);
    total += tyres.GetWeatherCost(weather.secondLevel);
}

float TyreTimeCost::GetWearRate(const TyreSet& tyres) const {
    return owner->timeCosts->drivingStyle.tyreWearRate * GetWrongTreadFactor(tyres);
}

float TyreTimeCost::GetForecastWearRate(const TyreSet& tyres) const {
    // Zero means that no rate is held. Even with a held rate, the tread factor still follows the
    // water now on the track.
    if (heldStyleWearRate <= 0) return GetWearRate(tyres);
    return heldStyleWearRate * GetWrongTreadFactor(tyres);
}

float TyreTimeCost::EstimateLapsToCliff(const TyreSet& tyres) const {
    const float rate = GetForecastWearRate(tyres);
    // With 60,000 m to the cliff, a rate of 1.2 and laps of 5,000 m, the set lasts 10 laps. A rate
    // of 0 would never reach the cliff, hence the largest float.
    return rate > 0 ? tyres.GetDistanceToCliff() / rate / RaceSession::Current().GetLapMetres() : Math::MaxFloat;
}

void TyreTimeCost::HoldForecast() {
    heldStyleWearRate = owner->timeCosts->drivingStyle.tyreWearRate;
}

void TyreTimeCost::Serialise(Archive& archive) {
    CarTimeCostBase::Serialise(archive);
    // Saved so that a finished car keeps its held forecast after loading.
    archive("heldStyleWearRate", heldStyleWearRate);
}

/// Wet-weather tyres on a dry track wear twice as fast.
float TyreTimeCost::GetWrongTreadFactor(const TyreSet& tyres) const {
    const float water = RaceSession::Current().weather->trackWater;
    // The light tread's lower limit decides for heavy tyres too, so these can be below their own
    // window and pay the tread cost without wearing faster.
    const bool overheating =
        tyres.GetTreadType() != TyreTread::Slick && water < DesignData::Current().Tyre.MinLightTreadSurfaceWaterRange;
    return overheating ? 2.0f : 1.0f;
}

float TyreTimeCost::GetWearDistance(const TyreSet& tyres) const {
    const float distance = owner->pathTracker->GetSegmentDistance() * GetWearRate(tyres);
    // At a style rate of 1.2, 100 m on overheating tyres count as 240 m, or 120 m while the
    // session is fully neutralised.
    return RaceSession::Current().IsFullyNeutralised() ? distance / 2 : distance;
}

}  // namespace undercut
