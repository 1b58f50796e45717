/*
 * Defines when each driver trait comes and goes and what it changes, and builds the text keys that
 * describe it. The predicates at the top judge a driver by the last result, the season's progress
 * and the rankings; the rows of the table point to them as gain or loss conditions. TraitEntry
 * evaluates those conditions, while PersonTraits applies the bonuses and queues the news. The
 * table is constant, so pointers to its rows stay valid for the whole run.
 */
#include "model/people/traits/TraitDefinitionTable.h"

#include "base/Lists.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/feed/FeedCategory.h"
#include "model/people/drivers/Driver.h"
#include "model/people/drivers/DriverRanking.h"
#include "model/people/team/Team.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"

#include <fmt/format.h>

namespace undercut {
namespace {

// CameLast tests for exactly this place and Backmarker's loss for anything better, so a result
// from 1 to 20 always meets just one of them.
constexpr int kLastPlace = 20;

int LastResult(const Driver& driver) {
    return Required(driver.GetStandingEntry()).GetLastEventResult();
}

/// The share of the season's races that have been run.
float SeasonProgress(const Driver& driver) {
    // Reads through the team, so the driver needs one. Tick seeks new traits only for attached
    // drivers, and ShouldLose skips loss conditions for the others.
    const Championship& championship = *driver.GetTeam()->championship;
    // The index counts the events before the current one, which adds itself once its current
    // session is completed. At index 4 of 20 events that gives 4 / 20 = 0.2 before and 5 / 20 =
    // 0.25 after.
    const int run =
        championship.currentEventIndex + (championship.GetCurrentEvent().GetCurrentSession().completed ? 1 : 0);
    return static_cast<float>(run) / static_cast<float>(championship.GetEventCount());
}

/// How many places the driver ranks below their car.
int RankGap(const Driver& driver) {
    const SubsystemRunner& rankings = *driver.GetTeam()->championship->runner;
    // Driver rank 15 in the car at position 5 gives 10. A negative gap means that the driver ranks
    // above the car.
    return rankings.drivers->GetDriverRank(driver) - rankings.cars->GetPosition(driver);
}

// At stat rank 8 this takes 5th or better. From rank 3 upwards no place is low enough for the
// first test, so only a win counts.
bool BeatExpectations(const Driver& driver) {
    return LastResult(driver) < driver.GetStatRank() - 2 || LastResult(driver) == 1;
}

bool CameLast(const Driver& driver) {
    return LastResult(driver) == kLastPlace;
}

// At stat rank 8 this takes 11th or worse. From rank 18 down no place lies more than two below, so
// only last place counts.
bool MissedExpectations(const Driver& driver) {
    return LastResult(driver) > driver.GetStatRank() + 2 || CameLast(driver);
}

// The limit is strict: in a season of 20 races, 6 / 20 is not enough and the seventh race is the
// first that counts.
bool CouldAskForARaise(const Driver& driver) {
    return driver.contract.IsOpenToTalks() && SeasonProgress(driver) > 0.3f;
}

bool IsWastingTheCar(const Driver& driver) {
    // LastResult requires the standing entry before it is dereferenced for the finished flag. That
    // flag keeps a race the driver did not finish from counting as a poor result. Outclassed needs
    // a gap of 9 to come but goes only below 1, so a gap between them changes nothing and the
    // trait does not flicker.
    return RankGap(driver) >= 9 && LastResult(driver) >= 16 && driver.GetStandingEntry()->GetLastEventFinished() &&
           SeasonProgress(driver) > 0.5f;
}

// Needs a teammate to compare with. Ratings of 4.5 and 2.5 are not far enough apart; 4.5 and 2
// are.
bool OutshinesTeammate(const Driver& driver) {
    const float starGap = driver.stats.GetStarRating() - Required(driver.GetTeammate()).stats.GetStarRating();
    return starGap > 2 && SeasonProgress(driver) > 0.3f;
}

// Leading the standings is not enough before the end: with 20 events, index 19 gives 0.95 until
// the session is completed, then 1.
bool HasWonTheTitle(const Driver& driver) {
    return driver.GetStandingPosition() == 1 && SeasonProgress(driver) >= 1;
}

// All three must hold: a driver of stat rank 12 who comes 9th qualifies if the teammate was 10th
// or lower, but not if the teammate was 8th.
bool HadABreakthrough(const Driver& driver) {
    const int result = LastResult(driver);
    return result < driver.GetStatRank() && result <= 10 && result < LastResult(Required(driver.GetTeammate()));
}

// The rows must follow the values of TraitId, since FindById turns an id into an index; a row out
// of place would give every lookup there the wrong trait. Fields left out take the defaults of
// TraitDefinition, so a row without a weight has 100 and one without a duration lasts until lost.
// Exclusions work one way: gaining Champion removes Outclassed, but gaining Outclassed leaves
// Champion alone. Conditions are plain function pointers, so a lambda here cannot capture
// anything.
constexpr TraitDefinition kTraitDefinitions[] = {
    {.id = TraitId::Confident,
     .key = "Confident",
     .isPositive = true,
     .duration = 1,
     .weight = 20,
     .excludedIds = {TraitId::Rattled, TraitId::None},
     .gainCondition = BeatExpectations,
     .attributeBonus = 1,
     .gainedTweet = FeedCategory::ConfidentGained,
     .lostTweet = FeedCategory::ConfidentLost},
    {.id = TraitId::Rattled,
     .key = "Rattled",
     .duration = 1,
     .weight = 20,
     .excludedIds = {TraitId::Confident, TraitId::None},
     .gainCondition = MissedExpectations,
     .attributeBonus = -1,
     .gainedTweet = FeedCategory::RattledGained,
     .lostTweet = FeedCategory::RattledLost},
    {.id = TraitId::HatesCar,
     .key = "HatesCar",
     .category = TraitCategory::Grievance,
     .weight = 10,
     .gainCondition = [](const Driver& driver) { return driver.outlook.IsCarRatingZero(); },
     .allowedOutsidePlayerTeam = false,
     .lossCondition = [](const Driver& driver) { return !driver.outlook.IsCarRatingZero(); },
     .lostOnTeamChange = true,
     .attributeBonus = -1,
     .gainedTweet = FeedCategory::HatesCarGained,
     .lostTweet = FeedCategory::HatesCarLost},
    {.id = TraitId::WantsRaise,
     .key = "WantsRaise",
     .category = TraitCategory::Grievance,
     .level = 2,
     .weight = 10,
     .excludedIds = {TraitId::Outclassed, TraitId::Retiring},
     .gainCondition = CouldAskForARaise,
     .lossTrigger = TraitTrigger::OwnSigning,
     .lossCondition = [](const Driver&) { return true; },
     .lostOnTeamChange = true,
     .onRace = [](Driver& driver) { driver.contract.OpenTalks(true); },
     .attributeBonus = -1,
     .contractValueChange = 100'000,
     .gainedTweet = FeedCategory::WantsRaiseGained,
     .lostTweet = FeedCategory::WantsRaiseLost},
    {.id = TraitId::Outclassed,
     .key = "Outclassed",
     .category = TraitCategory::Grievance,
     .level = 4,
     .weight = 20,
     .excludedIds = {TraitId::WantsRaise, TraitId::None},
     .gainCondition = IsWastingTheCar,
     .lossCondition = [](const Driver& driver) { return RankGap(driver) < 1; },
     .lostOnTeamChange = true,
     .attributeBonus = -1,
     .gainedTweet = FeedCategory::OutclassedGained,
     .lostTweet = FeedCategory::OutclassedLost},
    {.id = TraitId::Backmarker,
     .key = "Backmarker",
     .category = TraitCategory::Grievance,
     .level = 3,
     .weight = 33,
     .gainCondition = CameLast,
     .lossCondition = [](const Driver& driver) { return LastResult(driver) < kLastPlace; },
     .lostOnTeamChange = true,
     .marketabilityBonus = -1,
     .gainedTweet = FeedCategory::BackmarkerGained,
     .lostTweet = FeedCategory::BackmarkerLost},
    {.id = TraitId::WantsUpgrade,
     .key = "WantsUpgrade",
     .category = TraitCategory::Grievance,
     .level = 3,
     .weight = 10,
     .gainCondition = [](const Driver& driver) { return driver.traits.racesSincePartChange > 3; },
     .lossTrigger = TraitTrigger::PartChange,
     .lossCondition = [](const Driver& driver) { return driver.traits.lastPartChangeWasUpgrade; },
     .lostOnTeamChange = true,
     .attributeBonus = -1,
     .gainedTweet = FeedCategory::WantsUpgradeGained,
     .lostTweet = FeedCategory::WantsUpgradeLost},
    {.id = TraitId::WantsTeammate,
     .key = "WantsTeammate",
     .category = TraitCategory::Grievance,
     .level = 3,
     .weight = 10,
     .gainCondition = OutshinesTeammate,
     .lossTrigger = TraitTrigger::TeammateSigning,
     .lossCondition = [](const Driver& driver) { return driver.traits.newTeammate; },
     .lostOnTeamChange = true,
     .attributeBonus = -1,
     .gainedTweet = FeedCategory::WantsTeammateGained,
     .lostTweet = FeedCategory::WantsTeammateLost},
    {.id = TraitId::Retiring,
     .key = "Retiring",
     .level = 5,
     .excludedIds = {TraitId::WantsRaise, TraitId::None},
     .gainCondition = [](const Driver& driver) { return driver.IsRetiring(); },
     .gainedTweet = FeedCategory::RetiringGained},
    {.id = TraitId::Champion,
     .key = "Champion",
     .isPositive = true,
     .level = 4,
     .duration = 3,
     .excludedIds = {TraitId::Outclassed, TraitId::None},
     .gainCondition = HasWonTheTitle,
     .attributeBonus = 1,
     .marketabilityBonus = 1,
     .gainedTweet = FeedCategory::ChampionGained,
     .lostTweet = FeedCategory::ChampionLost},
    {.id = TraitId::OnARoll,
     .key = "OnARoll",
     .isPositive = true,
     .level = 3,
     .duration = 3,
     .weight = 20,
     .gainCondition = HadABreakthrough,
     .lossCondition = [](const Driver& driver) { return driver.traits.targetPosition < LastResult(driver); },
     .lostOnTeamChange = true,
     .onAdded = [](Driver& driver) { driver.traits.SetTargetPosition(driver.GetStatRank()); },
     .onRace = [](Driver& driver) { driver.traits.SetTargetPosition(driver.traits.targetPosition - 1); },
     .namesTargetPosition = true,
     .attributeBonus = 2,
     .gainedTweet = FeedCategory::OnARollGained,
     .holdingTweet = FeedCategory::OnARollHeld,
     .lostTweet = FeedCategory::OnARollLost},
    {.id = TraitId::WinningStreak,
     .key = "WinningStreak",
     .isPositive = true,
     .level = 2,
     .duration = 3,
     .weight = 20,
     .gainCondition = [](const Driver& driver) { return driver.traits.winStreak > 1; },
     .lostOnTeamChange = true,
     .attributeBonus = 1,
     .gainedTweet = FeedCategory::WinningStreakGained,
     .lostTweet = FeedCategory::WinningStreakLost},
    {.id = TraitId::MediaDarling,
     .key = "MediaDarling",
     .isPositive = true,
     .duration = 1,
     .weight = 10,
     .excludedIds = {TraitId::BadPress, TraitId::None},
     .gainCondition = BeatExpectations,
     .lostOnTeamChange = true,
     .marketabilityBonus = 1,
     .gainedTweet = FeedCategory::MediaDarlingGained,
     .lostTweet = FeedCategory::MediaDarlingLost},
    {.id = TraitId::BadPress,
     .key = "BadPress",
     .duration = 1,
     .weight = 10,
     .excludedIds = {TraitId::MediaDarling, TraitId::None},
     .gainCondition = MissedExpectations,
     .lostOnTeamChange = true,
     .marketabilityBonus = -1,
     .gainedTweet = FeedCategory::BadPressGained,
     .lostTweet = FeedCategory::BadPressLost},
    {.id = TraitId::Rookie,
     .key = "Rookie",
     .level = 5,
     .duration = 3,
     .gainTrigger = TraitTrigger::DirectGrant,
     .lostTweet = FeedCategory::RookieLost},
    {.id = TraitId::StandIn,
     .key = "StandIn",
     .level = 5,
     .gainTrigger = TraitTrigger::OwnSigning,
     .gainCondition = [](const Driver& driver) { return driver.contract.interim; },
     .lossTrigger = TraitTrigger::OwnSigning},
};

}  // namespace

// The keys stand in the order of the enum's values, which index them, so a new category needs its
// key at the matching place.
std::string_view TextKeyOf(TraitCategory category) {
    static constexpr std::array kKeys = {"QZR_Frontend_TraitCategory_Form", "QZR_Frontend_TraitCategory_Personality",
                                         "QZR_Frontend_TraitCategory_Grievance"};
    return At(kKeys, category);
}

std::string TraitDefinition::GetNameKey() const {
    return fmt::format("Trait.{}.Name", key);
}

// The flag matters because targetPosition outlives OnARoll: a target left at 1 must not change the
// description of other traits.
std::string TraitDefinition::GetDescriptionKey(int targetPosition) const {
    // With the target already at the top, only a win keeps the trait, and there is no higher place to name.
    if (namesTargetPosition && targetPosition == 1) return fmt::format("Trait.{}.DescriptionAtTop", key);
    return fmt::format("Trait.{}.Description", key);
}

// A duration wins over a loss condition: OnARoll has both and counts as timed. Outclassed has only
// a condition and gets a status text of its own, while Retiring has neither and is permanent.
std::string TraitDefinition::GetStatusKey() const {
    if (duration != kUntilLost) return "Trait.Status.Timed";
    return lossCondition ? fmt::format("Trait.{}.Status", key) : "Trait.Status.Permanent";
}

std::span<const TraitDefinition> TraitDefinitionTable::GetAll() {
    return kTraitDefinitions;
}

const TraitDefinition* TraitDefinitionTable::GetByIndex(int index) {
    return index >= 0 && index < Count(kTraitDefinitions) ? &kTraitDefinitions[index] : nullptr;
}

// Ids start at 1, so Confident is at index 0. An id of 0 becomes -1, which GetByIndex answers with
// null.
const TraitDefinition* TraitDefinitionTable::FindById(TraitId id) {
    return GetByIndex(ToInt(id) - 1);
}

}  // namespace undercut
