/*
 * Collects points during a season and turns them into the player's next car. Points and a staff
 * score together fill up to a cap; DrawBand turns the share reached into one of five result bands
 * by weighted odds. ApplyDevelopment stores that band, sets the tyre and fuel ratings of both cars
 * and raises the parts of the whole championship. AwardChassisPoints reads the stored band, so it
 * has to come after ApplyDevelopment. The drawn values stay in revealValues and chassisAwards
 * until ClearRevealResults empties them.
 */
#include "model/car/development/MidSeasonReview.h"

#include <algorithm>
#include <numeric>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "base/Random.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/car/development/ProductionProcess.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

constexpr int kStartingPointsPerWeekend = 40;
constexpr int kPointsPerStaffAttribute = 5;
// Band 0 starts at 0, and this keeps a drawn rating above that.
constexpr float kLowestChassisRating = 0.01f;
constexpr int kCatchUpSpread = 20;  // Levels either side of the weakest rival's part.

// The odds of each band, in percent, by how many fifths of the cap the team reached.
constexpr std::array<std::array<int, MidSeasonReview::kBandCount>, 5> kBandWeights = {{
    {45, 40, 15, 0, 0},
    {10, 45, 35, 10, 0},
    {0, 10, 45, 35, 10},
    {0, 0, 10, 45, 45},
    {0, 0, 0, 15, 85},
}};

// The levels that every part gains over the winter: band b lies between limits b and b + 1. A rival's gain spreads
// evenly over the whole range by its production, so the middle bands sit a little above an average rival.
constexpr std::array<int, MidSeasonReview::kBandCount + 1> kPartGainLimits = {
    10, 24, 38, 50, 60, MidSeasonReview::kGreatestPartGain};

// The fewest and most chassis points that the two new cars share, by band; a lucky draw uses the row above.
constexpr std::array<std::pair<int, int>, MidSeasonReview::kBandCount + 1> kStarRanges = {
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}};

void RaiseAllParts(const Team& team, int gain) {
    for (int index = 0; index < TeamCars::kCarCount; ++index) {
        for (CarPartType type : kCarPartTypes) team.GetCar(index).ChangePart(type, gain, 0, false);
    }
}

}  // namespace

void DevelopmentResult::Serialise(Archive& archive) {
    archive("expectedTyreRating", expectedTyreRating)("tyreRating", tyreRating);
    archive("expectedFuelRating", expectedFuelRating)("fuelRating", fuelRating);
    archive("expectedPartGain", expectedPartGain)("partGain", partGain);
}

void ChassisAward::Serialise(Archive& archive) {
    archive.InRange("seat", seat, 0, TeamCars::kCarCount - 1).Enum("stat", stat, kChassisStats.back());
}

// Starts the count afresh: earlier points and investments are dropped. The cap is set before
// RecomputeStaffScore, which ends in EnforceCap and reads it.
void MidSeasonReview::ProcessWeek() {
    pointsPerWeekend = kStartingPointsPerWeekend;
    points = 0;
    cap = Game::PlayerChampionship().GetMidSeasonReviewValue();
    RecomputeStaffScore();
}

bool MidSeasonReview::IsAvailable() const {
    return alwaysAvailable || (Game::FindPlayerTeam() && Game::PlayerChampionship().IsPastMidSeason());
}

bool MidSeasonReview::IsAtMidSeason() {
    return Game::FindPlayerTeam() && Game::PlayerChampionship().IsAtMidSeason();
}

int MidSeasonReview::GetEventsToMidSeason() {
    return Game::FindPlayerTeam() ? Game::PlayerChampionship().GetEventsToMidSeason() : -1;
}

int MidSeasonReview::GetStaffScore(const StaffMember* member) {
    if (!member) return 0;
    return (member->stats.GetFirstAttributeValue() + member->stats.GetSecondAttributeValue()) *
           kPointsPerStaffAttribute;
}

void MidSeasonReview::RecomputeStaffScore() {
    staffScore = 0;
    for (const StaffMember* member : Game::PlayerTeam().GetStaffRecords()) staffScore += GetStaffScore(member);
    EnforceCap();
}

void MidSeasonReview::AddWeekendPoints() {
    if (IsAvailable()) points += pointsPerWeekend;
    EnforceCap();
}

void MidSeasonReview::AddPointsPerWeekend(int amount, std::function<void()> onPosted) {
    pointsPerWeekend += amount;
    Game::Current().tweetFeed->Post(FeedCategory::InvestmentRaised, nullptr, std::move(onPosted));
}

int MidSeasonReview::GetRateAfterInvesting(int levels) const {
    return pointsPerWeekend + levels * Game::PlayerChampionship().GetProgressValue();
}

// The rate rises only when the callback given to ConfirmTransaction runs, by the gain worked out
// now. The callback keeps a bare this, so the review must still exist at that time.
void MidSeasonReview::Invest(int levels, std::function<void()> onPosted) {
    const int gain = GetRateAfterInvesting(levels) - pointsPerWeekend;
    Game::Current().finance->ConfirmTransaction(
        [this, gain, onPosted = std::move(onPosted)] { AddPointsPerWeekend(gain, onPosted); }, {},
        {levels * kCostPerInvestmentLevel, FinanceCategory::Investment, TransactionType::Expense,
         Localisation::GetText("Investment.Payment")},
        {.colour = TransactionColour::Purchase});
}

void MidSeasonReview::AddHalfCap() {
    points += cap / 2;
    EnforceCap();
}

// With a cap of 1000 and a staff score of 300, points stop at 700. A staff score above the cap
// makes points negative, which holds the sum of the two at the cap.
void MidSeasonReview::EnforceCap() {
    points = std::min(points, cap - staffScore);
}

// Forecasts the total at a given rate and changes nothing. With 16 events, index 3 and 5 events to
// the middle, 16 - 3 - 4 leaves 9 paying weekends; once the middle is past, max gives 0 and the
// remaining events all count.
int MidSeasonReview::GetInvestmentAmount(int rate) const {
    const Championship& championship = Game::PlayerChampionship();
    // Points come with the end of every weekend that leaves the season at or past its middle, the one that reaches
    // the middle included.
    const int weekends = championship.GetEventCount() - championship.currentEventIndex -
                         std::max(championship.GetEventsToMidSeason() - 1, 0);
    return std::min(GetTotalPoints() + rate * weekends, cap);
}

int MidSeasonReview::DrawBand() const {
    const int fifth = cap / kBandCount;  // Whole points, as the odds were set.
    const float fifths = static_cast<float>(GetTotalPoints()) / static_cast<float>(fifth);
    // With a cap of 1000, 650 points are 3.25 fifths and select row 3. A full cap gives 5, which
    // the clamp brings down to the last row, 4.
    const auto& weights = At(kBandWeights, std::clamp(Math::RoundToInt(fifths), 0, Count(kBandWeights) - 1));
    // Each band's weight is taken off the draw until it falls below zero. In row 0 a draw of 50
    // loses 45, then 40, and stops at band 1. The draw is less than the sum of the row, so the
    // loop ends inside it.
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int band = 0;
    while ((draw -= At(weights, band)) >= 0) ++band;
    return band;
}

void MidSeasonReview::ApplyDevelopment() {
    resultBand = DrawBand();

    const float scale = Game::PlayerChampionship().GetCarScale();
    const float bandWidth = scale / kBandCount;
    // At a scale of 100, band 2 covers ratings from 40 to 60, with 50 as the expected value.
    const float bandBase = bandWidth * static_cast<float>(resultBand);
    const auto drawRating = [&] {
        return Math::Clamp(Random::Range(bandBase, bandBase + bandWidth), kLowestChassisRating, scale);
    };
    revealValues.expectedTyreRating = revealValues.expectedFuelRating = bandBase + bandWidth * 0.5f;
    // Tyre and fuel are drawn separately within the band, and both cars get the same pair.
    revealValues.tyreRating = drawRating();
    revealValues.fuelRating = drawRating();
    for (int index = 0; index < TeamCars::kCarCount; ++index) {
        Car& car = Game::PlayerTeam().GetCar(index);
        car.SetFirstScaledValueClamped(revealValues.tyreRating);
        car.SetSecondScaledValueClamped(revealValues.fuelRating);
    }

    // Band 2 gives a gain from 38 to 50, with 44 expected.
    const int lowGain = At(kPartGainLimits, resultBand);
    const int highGain = At(kPartGainLimits, resultBand + 1);
    revealValues.expectedPartGain = std::midpoint(lowGain, highGain);
    revealValues.partGain = GameUtility::RandomRangeInclusive(lowGain, highGain);
    ApplyGainsToChampionship(revealValues.partGain);
}

void MidSeasonReview::ApplyGainsToChampionship(int playerGain) {
    // Catching up comes first because it measures against the rivals' levels before their winter
    // gain; the promoted parts then get the player's gain on top.
    if (Game::Current().player->wasPromoted) CatchUpPromotedParts();
    RaiseAllParts(Game::PlayerTeam(), playerGain);

    const Championship& championship = Game::PlayerChampionship();
    for (const Team* team : championship.GetTeams()) {
        if (team->IsPlayerTeam()) continue;
        const float gain = GameUtility::Remap(team->productionProcess->RandomInRange(), 0, 1, kPartGainLimits.front(),
                                              kPartGainLimits.back());
        RaiseAllParts(*team, Math::RoundToInt(gain));
    }
    championship.runner->RunStep(RankingStep::Parts);
    championship.runner->RunStep(RankingStep::Cars);
}

void MidSeasonReview::CatchUpPromotedParts() {
    const Team& team = Game::PlayerTeam();
    SubsystemRunner& runner = *team.championship->runner;
    runner.RunStep(RankingStep::Parts);  // The field has only just changed.

    for (CarPartType type : kCarPartTypes) {
        const auto& entries = runner.parts->GetList(type).GetEntries();
        // The search starts at the back, where the weakest entries stand, and skips the player's
        // own.
        const auto weakestRival = std::find_if(entries.rbegin(), entries.rend(),
                                               [&team](const RankingEntry& entry) { return entry.teamId != team.id; });
        if (weakestRival == entries.rend()) continue;
        for (int index = 0; index < TeamCars::kCarCount; ++index) {
            // A part that ranks level with or ahead of the rival's keeps its level.
            if (runner.parts->GetRank(team, index, type).position <= weakestRival->position) continue;
            // A rival's 240 gives a level from 220 to 259, as the upper bound is exclusive.
            team.GetCar(index).GetPart(type).level =
                static_cast<int>(weakestRival->value) + Random::Range(-kCatchUpSpread, kCatchUpSpread);
        }
    }
}

std::vector<ChassisStat> MidSeasonReview::DrawRevealStars() const {
    // Band 2 uses row 2 or 3, depending on how the random value rounds, and so yields 2 to 4
    // stars. A band of -1 counts as 0.
    const auto [fewest, most] = At(kStarRanges, std::max(resultBand, 0) + Math::RoundToInt(Random::Value()));
    std::vector<ChassisStat> stars(static_cast<std::size_t>(GameUtility::RandomRangeInclusive(fewest, most)));
    for (ChassisStat& star : stars) star = At(kChassisStats, Random::Range(0, kChassisStatCount));
    return stars;
}

// Each point goes to a car of its own draw, so one car may get them all. The chassis are reset
// first, and chassisAwards records which seat got what.
void MidSeasonReview::AwardChassisPoints() {
    const Team& team = Game::PlayerTeam();
    for (int seat = 0; seat < TeamCars::kCarCount; ++seat) team.GetCar(seat).ResetChassis(true);
    chassisAwards.clear();
    for (const ChassisStat stat : DrawRevealStars()) {
        chassisAwards.push_back({Random::Range(0, TeamCars::kCarCount), stat});
        team.GetCar(chassisAwards.back().seat).AddChassisPoint(stat);
    }
}

void MidSeasonReview::ReportNewCar() {
    const Team& team = Game::PlayerTeam();
    // The achievement needs first place, while the experience is awarded at any rank.
    if (team.championship->runner->cars->GetTeamRank(team) == 1) UnlockAchievement(Achievement::BestCarBuilt);
    PlayerProgression::Award(ExperienceEvent::CarComparisonSeen);
}

void MidSeasonReview::ClearRevealResults() {
    revealValues = {};
    chassisAwards.clear();
}

void MidSeasonReview::Serialise(Archive& archive) {
    archive("staffScore", staffScore)("pointsPerWeekend", pointsPerWeekend)("points", points)("cap", cap);
    archive.InRange("resultBand", resultBand, -1, kBandCount - 1);
    archive("revealValues", revealValues)("chassisAwards", chassisAwards)("alwaysAvailable", alwaysAvailable);
}
UNDERCUT_SAVED_TYPE(MidSeasonReview);

}  // namespace undercut
