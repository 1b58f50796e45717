/*
 * Offers the weekend's tyres for the next stop and writes the chosen set into the car's pit plan.
 * `Refresh` fills one entry per option; `BindEntry` has the entry make or adopt its set, works out
 * whether it is the one shown as chosen and, if so, plans that set at once, so opening the widget
 * can change the plan before anything is pressed. `OnInstructionsChanged` only recalculates life
 * and reach. Texts get their numbers through the shared `TextArgs`, so one text must be set before
 * the numbers of the next are filled in.
 */
#include "client/screens/race/control/TyreChoiceOption.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

constexpr int kTopTyreRating = 5;

void ShowTyreRating(Image& bar, int rating) {
    bar.SetFill(static_cast<float>(rating) / kTopTyreRating);
    // The colours run the other way: rating 5 takes index 0 and rating 1 takes index 4, so a
    // rating must stay within 1 to 5.
    bar.SetColour(At(UiPalette::TyreConditionColours, kTopTyreRating - rating));
}

/// The laps until the set is worn out, at the rate at which the car wears it.
int GetTyreLaps(const TyreSet& tyres, const DriverCar& car) {
    // The wear rate shortens the distance left: 60,000 m at a rate of 1.2 is 50,000 m, or 10 laps
    // of 5,000 m.
    const float metres = tyres.GetRemainingDistanceRaw() / car.timeCosts->tyre.GetForecastWearRate(tyres);
    return Math::RoundToInt(metres / RaceSession::Current().GetLapMetres());
}

/// The laps before the set falls off its cliff; beyond them it is too slow to count on.
int GetDependableTyreLaps(const TyreSet& tyres, const DriverCar& car) {
    // Rounded down, since a part lap cannot be counted on, and held to at least one: 14.9 gives
    // 14, and 0.4 gives 1.
    return std::max(Math::FloorToInt(car.timeCosts->tyre.EstimateLapsToCliff(tyres)), 1);
}

TyreOption GetAdvisedOption() {
    // Indexed by the advised tread, so the order must follow `TyreTread`. For slicks the advice is
    // the first option, whatever other dry compounds are on offer.
    constexpr std::array kOptionByTread{TyreOption::First, TyreOption::Intermediates, TyreOption::Wets};
    return At(kOptionByTread, PitStrategy::GetAdvisedTread());
}

/// In the race the team speaks up only when the weather calls for other tyres than those fitted.
std::optional<TyreOption> GetRecommendedOption(const DriverCar& car) {
    const bool isRace = RaceSession::Current().IsRace();
    if (isRace && car.pitState->GetTyres().GetTreadType() == PitStrategy::GetAdvisedTread()) return {};
    return GetAdvisedOption();
}

}  // namespace

REGISTER_BEHAVIOUR(TyreOptionEntry);
REGISTER_BEHAVIOUR(TyreChoiceOption);

int TyreOptionEntry::GetPerformanceRating(TyreCompoundType compound) {
    // Compound 0 rates 5, compound 3 rates 2, and from 4 on the rating stays at 1. Durability runs
    // the opposite way: compound 0 rates 1 there, and 4 or more rates 5.
    return std::max(kTopTyreRating - ToInt(compound), 1);
}

int TyreOptionEntry::GetDurabilityRating(TyreCompoundType compound) {
    return std::min(ToInt(compound) + 1, kTopTyreRating);
}

void TyreOptionEntry::Wire(Fields& fields) {
    WIRE(fields, toggle, tyreIcon, nameText, lifeText, reachText, waterText, ratingRows, waterRow, recommendedMarker,
         performanceBar, durabilityBar);
}

void TyreOptionEntry::Setup(TyreOption option, const DriverCar& car, bool recommended) {
    tyreSet = car.runState->strategy.CreateTyreSet(option);
    // A fitted set that has not yet run is as good as a new one, and keeping it is no change to the plan.
    if (const auto& fitted = car.pitState->current; fitted->compound == tyreSet->compound && fitted->condition >= 1)
        tyreSet = fitted;
    GetGameObject().name = "tyreOption" + std::to_string(ToInt(option));
    tyreIcon->ShowTyreSet(*tyreSet);
    GameUtility::SetEnumText(nameText, tyreSet->compound);
    recommendedMarker->SetActive(recommended);
    ShowLife(car);

    const bool isSlick = tyreSet->GetTreadType() == TyreTread::Slick;
    ratingRows->SetActive(isSlick);
    waterRow->SetActive(!isSlick);
    isSlick ? ShowRatings() : ShowWaterRange();
}

void TyreOptionEntry::ShowLife(const DriverCar& car) {
    SetLifeText(lifeText, *tyreSet, car);
    // With 20 laps done at the stop and 15 dependable ones, the last good lap is 35, which falls
    // short of a flag at 52.
    ShowReach(PitOrders::GetLapsDoneAtStop(car) + GetDependableTyreLaps(*tyreSet, car), PitOrders::GetFlagLap(car));
}

void TyreOptionEntry::SetLifeText(Label* label, const TyreSet& tyres, const DriverCar& car) {
    TextArgs::number = GetDependableTyreLaps(tyres, car);
    TextArgs::number2 = GetTyreLaps(tyres, car);
    // A dependable figure below the worn-out one, as with 12 and 18, makes a range; where they
    // meet, as with 1 and 1, the other text is used.
    LocalisedText::SetText(TextArgs::number < TextArgs::number2 ? "PitWall.Tyre.Life" : "PitWall.Tyre.OneLap", label);
}

void TyreOptionEntry::ShowReach(int lastGoodLap, int flagLap) {
    const RaceSession& session = RaceSession::Current();
    const TyreTread tread = tyreSet->GetTreadType();
    const TyreTread trackNow = PitStrategy::GetCurrentTread();
    const bool suitsTrack = tread == PitStrategy::GetAdvisedTread();
    // A lapped car's race ends as many laps short as it is down, so a set may see it home sooner.
    const bool reachesFlag = lastGoodLap >= flagLap;
    SetProperty("suitsTrack", suitsTrack);
    SetProperty("reachesFlag", reachesFlag);

    TextArgs::number = lastGoodLap;
    // This tread fits the track now but not the advice, as slicks do when the track is still dry
    // and light treads are already advised.
    if (!suitsTrack && tread == trackNow) {
        LocalisedText::SetText("PitWall.Tyre.WeatherTurning", reachText);
    } else if (!suitsTrack) {
        // Treads are ordered from dry to wet, so one higher than the track calls for finds it too
        // dry.
        LocalisedText::SetText(tread > trackNow ? "PitWall.Tyre.TooDry" : "PitWall.Tyre.TooWet", reachText);
    } else if (session.IsRace()) {
        LocalisedText::SetText(reachesFlag ? "PitWall.Tyre.ToFlag" : "PitWall.Tyre.ToLap", reachText);
    } else {
        LocalisedText::SetText("PitWall.Tyre.Suits", reachText);
    }
}

void TyreOptionEntry::ShowRatings() {
    ShowTyreRating(*performanceBar, GetPerformanceRating(tyreSet->compound));
    ShowTyreRating(*durabilityBar, GetDurabilityRating(tyreSet->compound));
}

void TyreOptionEntry::ShowWaterRange() {
    const TyreSettings& tyres = DesignData::Current().Tyre;
    const bool isLight = tyreSet->GetTreadType() == TyreTread::Light;
    const float least = isLight ? tyres.MinLightTreadSurfaceWaterRange : tyres.MinHeavyTreadSurfaceWaterRange;
    const float most = isLight ? tyres.MaxLightTreadSurfaceWaterRange : tyres.MaxHeavyTreadSurfaceWaterRange;
    // The text takes whole percentages, 0.25 becoming 25, while the `waterRange` property below
    // gets the fractions.
    TextArgs::number = Math::RoundToInt(100 * least);
    TextArgs::number2 = Math::RoundToInt(100 * most);
    LocalisedText::SetText("PitWall.Tyre.WaterRange", waterText);
    SetProperty("waterRange", Vector2{least, most});
}

std::vector<TyreOption> TyreChoiceOption::GetOptionsOnOffer() {
    std::vector options{TyreOption::First, TyreOption::Second, TyreOption::Third};
    // With two compound choices this leaves the first two. The minimum keeps a larger number from
    // growing the list with default options.
    options.resize(std::min(Count(options), RaceSession::Current().championship->rules.compoundChoices));
    options.insert(options.end(), {TyreOption::Intermediates, TyreOption::Wets});
    return options;
}

void TyreChoiceOption::Wire(Fields& fields) {
    WIRE(fields, entries, group);
}

void TyreChoiceOption::Refresh(PlanView view) {
    const std::vector<TyreOption> options = GetOptionsOnOffer();
    const std::optional<TyreOption> recommended = GetRecommendedOption(GetCar());
    // A stop in the race starts from the team's advice, as the driver has heard it on the radio.
    const bool startsFromAdvice = view == PlanView::Current && recommended && RaceSession::Current().IsRace();
    entries->Fill<TyreOptionEntry>(Count(options), [&](TyreOptionEntry& entry, int i) {
        BindEntry(entry, options[i], view, recommended, startsFromAdvice);
    });
}

void TyreChoiceOption::BindEntry(TyreOptionEntry& entry, TyreOption option, PlanView view,
                                 std::optional<TyreOption> recommended, bool startsFromAdvice) {
    entry.Setup(option, GetCar(), option == recommended);
    const TyreSet& shown = view == PlanView::Planned ? *GetPlan().planned : GetPlan().GetTyres();
    // Compared by compound, as the entry's set is often a new object and not the very one planned
    // or fitted.
    const bool isShown = startsFromAdvice ? option == recommended : entry.tyreSet->compound == shown.compound;
    // A stop fits the best set on offer of the compound shown, which is a new one where the team has it.
    if (isShown) GetPlan().SetPlannedTyreSet(entry.tyreSet);

    entry.toggle->SetGroup(group);
    entry.toggle->SetIsOnWithoutNotify(isShown);
    entry.toggle->OnChanged(*this, [tyres = entry.tyreSet](bool isOn) {
        if (!isOn) return;
        GetPlan().SetPlannedTyreSet(tyres);
        OnChanged();
    });
}

void TyreChoiceOption::OnInstructionsChanged() {
    for (const auto& item : entries->GetItems()) {
        if (!item || !item->IsActiveSelf()) continue;
        // An entry has no set until `Setup` has run, and `ShowLife` dereferences it.
        if (auto* entry = item->GetComponent<TyreOptionEntry>(); entry && entry->tyreSet) entry->ShowLife(GetCar());
    }
}

float TyreChoiceOption::GetTimeCost() const {
    return GetPlan().GetTyreChangeTime();
}

}  // namespace undercut
