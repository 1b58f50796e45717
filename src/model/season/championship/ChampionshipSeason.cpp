// What a Championship does to its teams and drivers after each event, and as seasons end and begin.

#include <algorithm>
#include <array>

#include "base/Lists.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/development/ProductionProcess.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/feed/FeedCategory.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/SeasonAwards.h"
#include "model/text/TextArgs.h"

namespace undercut {
namespace {

constexpr int kMaxUpgradePosts = 3;
// Applied on both sides of the middle, so the drawn level lies in a band 200 wide.
constexpr int kSpecLevelSpread = 100;

// A rebase spreads a grid of this size over these levels above the series' minimum, give or take the noise.
constexpr float kRebaseGridSize = 20;
constexpr float kRebaseWorstLevel = 50;
constexpr float kRebaseBestLevel = 150;
constexpr int kRebaseNoise = 20;

constexpr int kTitlesForAchievement = 5;
// Indexed by tier, as is the list of leaderboards below, so both must keep the top tier first.
constexpr std::array kTitleAchievements = {Achievement::Tier0Champions, Achievement::Tier1Champions,
                                           Achievement::Tier2Champions};
constexpr std::array kTitleLeaderboards = {Leaderboard::Tier0Titles, Leaderboard::Tier1Titles,
                                           Leaderboard::Tier2Titles};

// Posts at most three items, chosen as a run from a random start that wraps round the end: with
// five items and a start of 4, it posts 4, 0 and 1. A run shorter than the list cannot repeat an
// item. Up to three items are all posted in order, and an empty list never reaches the modulo. The
// text arguments are shared state, so they are set anew before each post.
void PostRivalUpgradeNews(const std::vector<PartUpgradeNews>& news) {
    const int count = Count(news);
    const int first = count > kMaxUpgradePosts ? Random::Range(0, count) : 0;
    for (int i = 0; i < std::min(count, kMaxUpgradePosts); ++i) {
        const PartUpgradeNews& item = At(news, (first + i) % count);
        TextArgs::team = &Game::Current().teams->FindById(item.teamId);
        TextArgs::partType = item.partType;
        Game::Current().tweetFeed->Post(FeedCategory::RivalUpgrade);
    }
}

}  // namespace

// The order matters: production goes first so that the refreshed rankings see the upgraded parts,
// and the driver ranking is run again at the end because ageing comes after the refresh.
void Championship::ProcessEventEnd() {
    AdvanceRivalProduction();
    runner->RunStep(RankingStep::RefreshAll);
    for (Team* team : GetTeams()) team->ProcessAfterRaceWeekend();
    AgeDrivers();
    runner->RunStep(RankingStep::Drivers);
}

void Championship::AdvanceRivalProduction() {
    std::vector<PartUpgradeNews> news;
    for (Team* team : GetTeams()) team->StepProductionProcess(news);
    // Production advances in every series, but the news of the other series is dropped.
    if (IsPlayerChampionship()) PostRivalUpgradeNews(news);
}

// Works on its own copy of the driver list, so adding the free drivers leaves the standings alone.
// The pass runs once for each series after an event; without the tier check, free drivers would
// age three times.
void Championship::AgeDrivers() {
    std::vector<std::shared_ptr<Driver>> drivers = standings.GetDrivers();
    // Free drivers belong to no series, so they keep time with the top one.
    if (tier == kTopTier) {
        for (const auto& driver : Game::Current().driverMarket->GetFreeDrivers()) {
            // A free driver may still stand in the top series' standings and must not be aged
            // twice.
            if (!Contains(drivers, driver)) drivers.push_back(driver);
        }
    }
    for (const auto& driver : drivers) {
        driver->AgeAfterEvent();
        if (driver->IsUnattached()) driver->traits.Tick();
    }
}

// Clears the standings, so the old season has to be recorded and reported by EndSeason before
// this. The supplied parts come last: their shared level is then set on top of whatever the team
// reset has done, and the rankings are rebuilt to match.
void Championship::ResetForNewSeason() {
    RedateCalendar();
    standings.Reset();
    runner->RunAll();
    history.PruneOldSeasons();
    for (Team* team : GetTeams()) team->ResetForNewSeason();
    PickSpecialRaces();
    ApplySeasonTeamRatings();
}

void Championship::ChangeRules(const ChampionshipRules& newRules) {
    // Compared before the assignment below, after which old and new would be equal. Going from
    // OnePart to TwoParts draws a new level; going to None, or keeping the same rule, does not.
    const bool hasNewSpecParts =
        newRules.specPartRule != rules.specPartRule && newRules.specPartRule != SpecPartRule::None;
    rules = newRules;
    // The refuelling field can be set directly, so the fuel fraction is derived again rather than
    // taken from the copy.
    rules.SetRefuelling(newRules.refuelling);
    if (hasNewSpecParts) ApplySeasonTeamRatings();
}

void Championship::ApplySeasonTeamRatings() {
    if (rules.specPartRule == SpecPartRule::None) return;

    const int middle = Math::RoundToInt(Math::Lerp(GetRatingRangeMin(), GetRatingRangeMax(), 0.5f));
    // Drawn once, before the loops, so every team gets the same level for each supplied part. With
    // limits of 200 and 1550 the middle is 875 and the level falls between 775 and 975.
    const int level = GameUtility::RandomRangeInclusive(middle - kSpecLevelSpread, middle + kSpecLevelSpread);
    for (Team* team : GetTeams()) {
        for (const CarPartType type : kCarPartTypes) {
            if (IsSpecPart(type)) team->SetPartLevelOnBothCars(type, level);
        }
    }
    RebuildCarRankings();
}

// Entry 0 is taken as the best part of its type, and a type without entries is passed over. One
// type at the limit is enough to rebase all of them. The check reads the rankings, not the cars,
// so they must be up to date, and they are rebuilt afterwards because the old best value would
// otherwise still count as capped on the next call.
void Championship::RebasePartLevelsIfCapped() {
    const bool capped = std::ranges::any_of(kCarPartTypes, [this](CarPartType type) {
        const RankingEntry* best = runner->parts->GetEntry(0, type);
        return best && best->value >= GetRatingRangeMax();
    });
    if (!capped) return;

    RebasePartLevels();
    RebuildCarRankings();
    if (IsPlayerChampionship()) Game::Current().tweetFeed->Post(FeedCategory::PartLevelsRebased);
}

void Championship::RebasePartLevels() {
    const float minimum = GetRatingRangeMin();
    for (const CarPartType type : kCarPartTypes) {
        for (Team* team : GetTeams()) {
            for (int car = 0; car < Team::kDriverCount; ++car) {
                // Places come from the ranking as last built, so the levels already written in
                // these loops do not shift the cars still to come. The rankings must therefore not
                // be rebuilt until the loops are done.
                const int carsBehind =
                    runner->parts->GetEntryCount(type) - runner->parts->GetRank(*team, car, type).position;
                const float level = Math::Lerp(minimum + kRebaseWorstLevel, minimum + kRebaseBestLevel,
                                               static_cast<float>(carsBehind) / kRebaseGridSize);
                team->GetCar(car).GetPart(type).level =
                    Math::RoundToInt(minimum + level) + RandomUtil::RangeInclusive(-kRebaseNoise, kRebaseNoise);
            }
        }
    }
}

// Needed after any direct change to part levels; the other rankings are left alone.
void Championship::RebuildCarRankings() {
    runner->cars->Build(*this);
    runner->parts->Build(*this);
}

void Championship::EndSeason() {
    if (IsPlayerChampionship()) ReportPlayerSeason();
    history.RecordSeason();
}

// Must run while the standings still hold the final positions, and only for the player's series:
// the tier used for the title lists is this championship's, while the team is the player's.
void Championship::ReportPlayerSeason() const {
    UnlockAchievement(Achievement::SeasonCompleted);

    const Team& team = Game::PlayerTeam();
    // Only a champion whom the team brought up through its own academy.
    for (const auto& driver : team.drivers) {
        // A seat can be empty, hence the null check.
        if (driver && driver->isPromotedProspect && driver->GetStandingPosition() == 1)
            UnlockAchievement(Achievement::DriversChampion);
    }
    if (team.GetStandingPosition() == 1) {
        UnlockAchievement(At(kTitleAchievements, tier));
        ReportScore(At(kTitleLeaderboards, tier), 1);
        PlayerProgression::Award(ExperienceEvent::TeamTitle);
    }
    // The winter adds this season's titles to the career only after this, so they are counted beside it.
    const int titles = Game::Current().player->careerHistory->GetTotalTitles() + PlayerTitles::Find().Count();
    // Three career titles and two from this season make five. The test is not for equality because
    // a season can bring more than one title and step over the mark, as from four to six.
    if (titles >= kTitlesForAchievement) {
        UnlockAchievement(Achievement::FiveTitles);
    }
}

}  // namespace undercut
