/*
 * Works out the costs that come from the people around a car and leaves them in total, as seconds
 * per lap. Driver skill and engineers are settled once at the start of a session. Form is redrawn
 * as the car covers distance, and the driving style sets both a share of pace and a tyre wear
 * rate. Since the style can be changed during a run, its cost is worked out again at each update.
 */
#include "model/race/costs/DriverTimeCosts.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

namespace {

// For each tier of form, the bounds of a bad, an ordinary and a good spell; each begins where the one before ends.
constexpr std::array<std::array<float, 4>, 3> kFormBounds{{
    {0, 0.1f, 0.25f, 0.5f},
    {0.1f, 0.25f, 0.5f, 0.75f},
    {0.2f, 0.5f, 0.8f, 1},
}};

}  // namespace

void DriverFormTimeCost::OnSessionStart() {
    Recalculate();
    // Drawn after Recalculate, whose own draw still sees the earlier tier; with None it leaves
    // form as it was. As distance and nextChange both begin at 0, the first UpdateCost draws again
    // with the new tier.
    formTier =
        static_cast<Tier>(RandomUtil::RangeInclusive(static_cast<int>(Tier::Poor), static_cast<int>(Tier::Good)));
}

void DriverFormTimeCost::Recalculate() {
    const RaceSession& session = RaceSession::Current();
    const float consistency = session.raceControl.GetAttributeWithinField(*owner->driver, DriverAttribute::Consistency);
    const float focus = session.raceControl.GetAttributeWithinField(*owner->driver, DriverAttribute::Focus);
    formBias = Math::Lerp(0.0f, 0.2f, focus);
    // Consistent drivers change form less often: a consistency of 0.5 on a 5000 m lap gives 1.25
    // laps, or 6250 m.
    interval = Math::Lerp(1.0f, 1.5f, consistency) * session.GetLapMetres();
    ApplyForm();
}

void DriverFormTimeCost::UpdateCost() {
    distance += owner->pathTracker->GetSegmentDistance();
    if (distance >= nextChange) {
        // Counted from the distance that was due, not from where the car is now, so overshooting a
        // change doesn't push later ones back.
        nextChange += interval;
        ApplyForm();
    }
}

void DriverFormTimeCost::ApplyForm() {
    DrawForm();
    const DriverFormSettings& settings = GetSettings().DriverForm;
    const bool isRace = RaceSession::Current().IsRace();
    // Perfect form costs nothing. A form of 0.6 costs 0.4 of the maximum for the kind of session.
    total = (1 - form) * (isRace ? settings.MaxRaceDriverFormTimeCost : settings.MaxQualifyingDriverFormTimeCost);
}

void DriverFormTimeCost::DrawForm() {
    // Focus shifts the odds towards better spells. A draw of 0.6 is an ordinary spell without
    // bias, but with the full bias of 0.2 it makes 0.8 and counts as good.
    const float luck = RandomUtil::Value() + formBias;
    if (formTier == Tier::None) return;
    // None has no row, hence the 1 taken off. A fair tier in an ordinary spell uses row 1 and
    // draws between 0.25 and 0.5.
    const auto& bounds = kFormBounds.at(static_cast<std::size_t>(formTier) - 1);
    const std::size_t spell = luck > 0.75f ? 2 : luck > 0.25f ? 1 : 0;
    form = RandomUtil::RangeFloat(bounds[spell], bounds[spell + 1]);
}

void DriverFormTimeCost::Serialise(Archive& archive) {
    CarTimeCostBase::Serialise(archive);
    archive("form", form)("formBias", formBias)("distance", distance)("nextChange", nextChange)("interval", interval);
    archive.Enum("formTier", formTier, Tier::Good);
}

void DriverPerformanceTimeCost::OnSessionStart() {
    constexpr float kDebutBonus = 0.15f;
    float shortfall = 1 - owner->driver->stats.GetRating();
    if (owner->IsPlayerCar() && RaceSession::Current().IsFirstRaceOfCareer())
        shortfall = Math::Clamp01(shortfall - kDebutBonus);
    total = shortfall * GetSettings().DriverPerformance.MaxDriverTimeCostWithDriverAidsOff;
}

// The new style shows in total at the next UpdateCost.
void DrivingStyleTimeCost::SetMode(DrivingStyle newStyle) {
    if (newStyle == style) return;
    style = newStyle;
    ApplyStyle();
}

void DrivingStyleTimeCost::ApplyStyle() {
    const DrivingStyleSettings& settings = GetSettings().DrivingStyle;
    switch (style) {
        case DrivingStyle::Attack:
            performance = settings.AttackPerformance;
            tyreWearRate = settings.AttackTyreWearRate;
            break;
        case DrivingStyle::Neutral:
            performance = settings.NeutralPerformance;
            tyreWearRate = settings.NeutralTyreWearRate;
            break;
        case DrivingStyle::BackUp:
            performance = settings.BackUpPerformance;
            tyreWearRate = settings.BackUpTyreWearRate;
            break;
        case DrivingStyle::SuperAttack:
            performance = settings.SuperAttackPerformance;
            tyreWearRate = settings.SuperAttackTyreWearRate;
            break;
    }
}

void DrivingStyleTimeCost::ChooseMode() {
    SetMode(GetBestStyle());
}

// The tests run from the most pressing to the most general, and the first that holds decides.
// Distances are in metres.
DrivingStyle DrivingStyleTimeCost::GetBestStyle() const {
    const RaceSession& session = RaceSession::Current();
    const TyreSet& tyres = owner->pitState->GetTyres();
    const float lapMetres = session.GetLapMetres();
    const float reserve = 0.1f * lapMetres;
    const float raceLeft =
        Math::Clamp01(1 - owner->pathTracker->GetRaceProgress()) * lapMetres * static_cast<float>(session.totalLaps);

    // Tyres that will outlast the race or the fuel are there to be used.
    if (tyres.GetRemainingDistance() > std::min(raceLeft, owner->timeCosts->fuel.fuel) + reserve)
        return DrivingStyle::Attack;
    // Nearly new tyres are nursed when the strategy wants an extra lap from them.
    if (tyres.condition > 0.9f)
        return owner->runState->strategy.extraTyreLap ? DrivingStyle::BackUp : DrivingStyle::Attack;
    if (tyres.condition > 0.8f) return DrivingStyle::Neutral;
    // With a stop requested the tyres needn't last, unless they are almost gone; those fall
    // through and are backed up.
    if (tyres.condition > 0.1f && owner->runState->GetStatus() == RunStatus::PitRequested) return DrivingStyle::Attack;
    return tyres.condition < 0.3f ? DrivingStyle::BackUp : DrivingStyle::Neutral;
}

void DrivingStyleTimeCost::OnSessionStart() {
    // SetMode ignores a style that is already set, so the starting style has to be applied
    // directly to fill in its pace and wear rate.
    ApplyStyle();
}

void DrivingStyleTimeCost::UpdateCost() {
    total = (1 - performance) * GetSettings().DrivingStyle.MaxDrivingStyleTimeCost;
}

void DrivingStyleTimeCost::Serialise(Archive& archive) {
    CarTimeCostBase::Serialise(archive);
    archive("performance", performance)("tyreWearRate", tyreWearRate);
    archive.Enum("style", style, DrivingStyle::SuperAttack);
}

void EngineerPerformanceTimeCost::OnSessionStart() {
    const float worstCost = DesignData::GetForGameLength().EngineerPerformance.TotalEngineerTimeCost;
    // A rating of 0 costs the full amount and a rating of 1 nothing.
    total = Math::Lerp(worstCost, 0.0f, owner->GetTeam().GetEngineerRating());
}

}  // namespace undercut
