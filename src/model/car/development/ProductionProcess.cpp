/*
 * Improves a team's parts over the season without any design work. Each Tick adds a rate to the
 * progress, and when that passes the championship's threshold, the next part in the order gets a
 * gain on a car picked by policy. Setup and SetPartOrder provide the rates, the order and the
 * policy, and StartSeason draws the first progress from those rates, so it has to come after
 * Setup. A separate condition can creep up with each Tick and is read through GetCondition and
 * GetConditionFactor.
 */
#include "model/car/development/ProductionProcess.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "base/Shuffle.h"
#include "model/car/Car.h"
#include "model/car/development/ResourceLoader.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorMarket.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

constexpr float kFullCondition = 100.0f;
constexpr FloatRange kSeasonStartCondition{60.0f, 80.0f};
constexpr int kMostConditionPerWeekend = 2;

int IndexOfHigher(float first, float second) {
    // A tie is settled at random, so that neither car is favoured.
    if (first == second) return RandomUtil::RangeInclusive(0, 1);
    return first > second ? 0 : 1;
}

}  // namespace

void ProductionProcess::Setup(int lowRate, int highRate, int curve, float lowValue, float highValue) {
    rateMin = static_cast<float>(lowRate);
    rateMax = static_cast<float>(highRate);
    curveIndex = curve;
    valueMin = lowValue;
    valueMax = highValue;
}

void ProductionProcess::SetPartOrder(std::span<const CarPartType> parts, ProductionPolicy carPolicy) {
    policy = carPolicy;
    partOrder.clear();
    for (CarPartType type : kCarPartTypes) {
        // The parts passed in keep their order at the front, and the others follow shuffled. No
        // type may be passed twice, as loading checks that each type appears exactly once.
        if (!Contains(parts, type)) partOrder.push_back(type);
    }
    GameUtility::Shuffle(partOrder);
    partOrder.insert(partOrder.begin(), parts.begin(), parts.end());
}

void ProductionProcess::StartSeason() {
    Game& game = Game::Current();
    condition = RandomUtil::RangeFloat(kSeasonStartCondition.min, kSeasonStartCondition.max);
    const std::vector<Sponsor*> shuffled = game.sponsorMarket->GetShuffledSponsors();
    for (int slot = 0; slot < kSponsorCount; ++slot) At(sponsors, slot) = At(shuffled, slot);
    // In the first year the curve given to Setup stays in use.
    if (!game.clock->IsFirstYear()) curveIndex = game.resources->GetRandomCurveIndex();
    progress = static_cast<float>(RandomUtil::RangeInclusive(static_cast<int>(rateMin), static_cast<int>(rateMax)));
}

void ProductionProcess::Tick(std::vector<PartUpgradeNews>& news) {
    Advance(news);
    const int recovered = GameUtility::RandomRangeInclusive(0, kMostConditionPerWeekend);
    condition = std::min(condition + static_cast<float>(recovered), kFullCondition);
}

void ProductionProcess::Advance(std::vector<PartUpgradeNews>& news) {
    const Championship& championship = *team->championship;
    const auto cost = static_cast<float>(championship.GetPartGainThreshold());
    progress += GetRate();
    // Progress has to exceed the threshold, and at most one part is improved per call. What is
    // left over carries on: at 90 with a rate of 25 and a threshold of 100, a part is improved and
    // 15 remain.
    if (progress <= cost) return;
    progress -= cost;

    const CarPartType type = TakeNextPart();
    const int gain = Random::Range(championship.GetPartGainMin(), championship.GetPartGainMax());
    team->GetCar(ChooseCar()).ChangePart(type, gain, 0, true);
    if (championship.IsPlayerChampionship() && !championship.IsLastEventFinished()) news.push_back({team->id, type});
}

float ProductionProcess::GetRate() const {
    const Championship& championship = *team->championship;
    // Clamped because an index of 0 would give a negative share; index 6 of 20 events gives 5 / 20
    // = 0.25.
    const float season = Math::Clamp01(static_cast<float>(championship.currentEventIndex - 1) /
                                       static_cast<float>(championship.GetEventCount()));
    return GameUtility::Remap(Game::Current().resources->GetCurve(curveIndex).Evaluate(season), 0, 1, rateMin, rateMax);
}

CarPartType ProductionProcess::TakeNextPart() {
    while (true) {
        const CarPartType type = At(partOrder, cursor);
        cursor = (cursor + 1) % Count(partOrder);
        // The loop ends only if at least one type is not a spec part.
        if (!team->championship->IsSpecPart(type)) return type;
    }
}

int ProductionProcess::ChooseCar() {
    switch (policy) {
        // Returns the car whose turn it is and stores the other for next time.
        case ProductionPolicy::Alternate: return std::exchange(nextCar, 1 - nextCar);
        case ProductionPolicy::BetterDriver:
            return IndexOfHigher(team->GetSeatedDriver(0).stats.GetRating(),
                                 team->GetSeatedDriver(1).stats.GetRating());
        case ProductionPolicy::BetterCar:
            return IndexOfHigher(team->GetCar(0).GetAverageLevel(), team->GetCar(1).GetAverageLevel());
        case ProductionPolicy::Random: break;
    }
    return RandomUtil::RangeInclusive(0, 1);
}

int ProductionProcess::GetCondition() const {
    return Math::RoundToInt(condition);
}

float ProductionProcess::GetConditionFactor() const {
    return condition / kFullCondition;
}

float ProductionProcess::RandomInRange() const {
    return Random::Range(valueMin, valueMax);
}

float ProductionProcess::RandomAverage() {
    float sum = 0.0f;
    for (int slot = 0; slot < Team::kStaffCount; ++slot) sum += RandomUtil::Value();
    // The mean of several draws falls near the middle more often than a single draw does.
    return sum / Team::kStaffCount;
}

void ProductionProcess::Serialise(Archive& archive) {
    archive("team", team)("sponsors", sponsors)("partOrder", partOrder)("progress", progress);
    archive.InRange("condition", condition, 0.0f, kFullCondition).InRange("cursor", cursor, 0, kCarPartTypeCount - 1);
    archive.InRange("nextCar", nextCar, 0, 1).Enum("policy", policy, ProductionPolicy::Random);
    archive("rateMin", rateMin)("rateMax", rateMax)("curveIndex", curveIndex)("valueMin", valueMin)("valueMax",
                                                                                                    valueMax);
    // The range check on the cursor is enough only because the order holds every type exactly
    // once.
    archive.Require(std::ranges::is_permutation(partOrder, kCarPartTypes), "a team's part order is damaged");
    archive.AfterLoad([this, &archive] { archive.Require(team != nullptr, "a team's production belongs to no team"); });
}
UNDERCUT_SAVED_TYPE(ProductionProcess);

}  // namespace undercut
