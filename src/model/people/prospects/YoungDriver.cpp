/*
 * Carries a prospect from a random draw through a scouting season to the stats of a full driver.
 * Randomise deals the bands and the potential, then GenerateTraits picks the traits and sets up
 * the growth step that the weekly calls rely on. A week adds growth and a report entry, through
 * AdvanceWeek or, when a trait comes to light, RevealTrait. ApplyRule changes bands, potential and
 * rating, on trial while traits are being chosen and for good when they are revealed.
 */
#include "model/people/prospects/YoungDriver.h"

#include "base/Archive.h"
#include "base/MathUtility.h"
#include "base/Shuffle.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

constexpr float kTopProspectRating = 100;

// By band. The third lies just above 60, which therefore still counts as the middle band.
constexpr std::array kBandCaps = {20.0f, 40.0f, 60.000004f, 80.0f, kTopProspectRating};
constexpr std::array kWeeklyGrowthFactors = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

/// Both ends are included.
struct GraduateRange {
    int min, max;
};
constexpr GraduateRange kGraduateAttributes[] = {{12, 16}, {8, 12}, {4, 8}};                      // By tier.
constexpr GraduateRange kGraduateMarketability[] = {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {3, 3}};      // By band.
constexpr GraduateRange kGraduateGrowth[] = {{30, 40}, {40, 50}, {50, 65}, {65, 75}, {75, 100}};  // By band.

int DrawFromRange(GraduateRange range) {
    return GameUtility::RandomRangeInclusive(range.min, range.max);
}

// Bands index the five-row tables, so they must stay within 0 to 4. Whatever goes past an end is
// lost: band 3 with +2 becomes 4, and a later -2 leaves 2.
void AddToBand(int& band, int change) {
    band = std::clamp(band + change, 0, YoungDriver::kTopBand);
}

}  // namespace

UNDERCUT_SAVED_TYPE(YoungDriver);

void ProspectReportEntry::Serialise(Archive& archive) {
    archive("rating", rating)("ruleId", ruleId);
}

void YoungDriver::Randomise(BandPool& bandPool) {
    constexpr float kBandWidth = 19;
    // Streamer is not drawn here; GenerateTraits can turn a Gamer into one.
    prospectKind = static_cast<ProspectKind>(
        GameUtility::RandomRangeInclusive(ToInt(ProspectKind::Heir), ToInt(ProspectKind::Maverick)));
    GameUtility::Shuffle(bandPool);
    const float cap = GetPotentialCap(bandPool[0]);
    // Band 1 has the cap 40 and draws from 21 up, which stays clear of band 0's cap of 20.
    potential = Random::Range(cap - kBandWidth, cap);
    growthBand = bandPool[1];
    characterBand = bandPool[2];
    marketabilityBand = bandPool[3];
}

// Retries the choice up to ten times, undoing the trial effects after each attempt, successful or
// not. If none succeeds, the traits of the last attempt stay.
void YoungDriver::GenerateTraits() {
    constexpr int kMostAttempts = 10;
    const auto start = std::tuple(potential, growthBand, characterBand, marketabilityBand);
    int attempts = 0;
    for (bool complete = false; !complete && attempts < kMostAttempts; ++attempts) {
        complete = AssignTraits();
        // Choosing applies the traits so that later ones can react. They take effect for good when revealed.
        std::tie(potential, growthBand, characterBand, marketabilityBand) = start;
        rating = 0;
    }
    viewed = false;
    SetupScoutingWeeks();

    // One toss for each attempt made, until one succeeds. The traits were already chosen for a
    // Gamer and are kept.
    for (; attempts > 0 && prospectKind == ProspectKind::Gamer; --attempts) {
        if (RandomUtil::Chance()) prospectKind = ProspectKind::Streamer;
    }
}

void YoungDriver::AdvanceWeek(float scale) {
    Grow(scale);
    reportEntries.push_back({rating, TraitRule::kNone});
}

// An index without a trait, such as -1 before the first race, makes this an ordinary week.
void YoungDriver::RevealTrait(int index, float scale) {
    if (index < 0 || index >= Count(traitIds)) return AdvanceWeek(scale);

    ++developmentPoints;
    // Growth comes before the rule, so a change of growth band first counts in the following week.
    Grow(scale);
    const int id = At(traitIds, index);
    if (const TraitRule* rule = TraitRuleTable::FindById(id)) ApplyRule(*rule, scale);
    reportEntries.push_back({rating, id});
}

void YoungDriver::ApplyRule(const TraitRule& rule, float scale) {
    AddToBand(marketabilityBand, rule.marketabilityChange);
    AddToBand(growthBand, rule.growthChange);
    AddToBand(characterBand, rule.characterChange);
    // Potential changes before the rating, because it is the rating's ceiling. With rating 50,
    // potential 52, a potential change of -10 and an effect of +5, potential falls to 42 and the
    // rating ends at 42, not 55.
    potential = std::clamp(potential + static_cast<float>(rule.potentialChange), 0.0f, kTopProspectRating);
    rating = std::clamp(rating + Math::Round(static_cast<float>(rule.ratingEffect) * scale), 0.0f, potential);
}

void YoungDriver::MarkViewed() {
    viewed = true;
    UnlockAchievement(Achievement::ProspectSeen);
}

void YoungDriver::AddReportBonus() {
    developmentPoints += Game::Current().youngDrivers->GetReportBonus();
}

void YoungDriver::GenerateDriverStats(Driver& driver) const {
    constexpr int kLowestPotential = 2;
    constexpr int kFullPotential = DriverStats::kAttributeCount * BoundedStat::kMax;
    DriverStats& stats = driver.stats;

    // The rating's share of the full attribute total, less a small random loss. The lowest
    // potential given to every attribute below is taken off before the rest is spread at random.
    const int earned =
        Math::RoundToInt(GameUtility::Remap(rating, 0, kTopProspectRating, 0, kFullPotential)) - Random::Range(0, 10);
    for (DriverAttribute attribute : kDriverAttributes) stats.SetAttributePotential(attribute, kLowestPotential);
    stats.RaiseRandomPotentials(earned - kLowestPotential * DriverStats::kAttributeCount);

    const GraduateRange range = At(kGraduateAttributes, Game::PlayerChampionship().tier);
    for (DriverAttribute attribute : kDriverAttributes) {
        const float value = Random::Range(static_cast<float>(range.min), static_cast<float>(range.max));
        stats.GetAttribute(attribute).SetValue(Math::RoundToInt(value));
    }
    stats.SetMarketability(DrawFromRange(At(kGraduateMarketability, marketabilityBand)));
    stats.SetSecondValue(DrawFromRange(At(kGraduateGrowth, growthBand)));
    driver.development.SetPoints(developmentPoints, false);
}

Team* YoungDriver::GetTeam() const {
    return Game::FindPlayerTeam();
}

bool YoungDriver::HasTrait(int id) const {
    return Contains(traitIds, id);
}

int YoungDriver::GetLatestReportRuleId() const {
    return reportEntries.empty() ? TraitRule::kNone : reportEntries.back().ruleId;
}

// With a weekly step of 4, band 0 gives 0.8 and band 4 the full 4.
float YoungDriver::GetWeeklyGrowth() const {
    return weeklyStep * At(kWeeklyGrowthFactors, growthBand);
}

// Zero stars is kept for a rating of exactly 0; anything above gives one to five, so 35 lies in
// band 1 and gets two.
int YoungDriver::GetRatingStars() const {
    return rating == 0 ? 0 : 1 + GetRatingBand();
}

// A value equal to a cap belongs to the next band, so 20 is band 1. A rating of 100 is past the
// last cap, and the minimum brings it back to band 4.
int YoungDriver::GetBand(float value) {
    return std::min(static_cast<int>(std::ranges::upper_bound(kBandCaps, value) - kBandCaps.begin()), kTopBand);
}

float YoungDriver::GetPotentialCap(int band) {
    return band >= 0 && band < kTopBand ? At(kBandCaps, band) : kTopProspectRating;
}

// The range checks protect the table lookups by band. The trait fill is not saved, since
// AssignTraits sets it anew before each rule is tested.
void YoungDriver::Serialise(Archive& archive) {
    Person::Serialise(archive);
    archive.InRange("prospectKind", prospectKind, ProspectKind::Any, ProspectKind::Streamer);
    archive.InRange("potential", potential, 0, kTopProspectRating).InRange("rating", rating, 0, kTopProspectRating);
    archive.InRange("growthBand", growthBand, 0, kTopBand).InRange("characterBand", characterBand, 0, kTopBand);
    archive.InRange("marketabilityBand", marketabilityBand, 0, kTopBand);
    archive("seasonWeeks", seasonWeeks)("weeklyStep", weeklyStep)("developmentPoints", developmentPoints);
    archive("viewed", viewed)("traitIds", traitIds)("reportEntries", reportEntries);
}

// Fills the trait list up to one per event, applying each pick at once so that later rules are
// tested against the changed prospect. Running out of candidates also counts as done.
bool YoungDriver::AssignTraits() {
    constexpr int kPasses = 5;
    const Championship& championship = Game::PlayerChampionship();
    const int target = championship.GetEventCount();

    traitIds.clear();
    std::vector<const TraitRule*> candidates = TraitRuleTable::CollectForKind(prospectKind);
    // The prospect may already be in the pool, so its own list must be cleared first, or the
    // previous attempt's traits would be barred here.
    std::erase_if(candidates,
                  [](const TraitRule* rule) { return Game::Current().youngDrivers->AnyProspectHasTrait(rule->id); });
    GameUtility::Shuffle(candidates);

    const auto isDone = [&] { return Count(traitIds) >= target || candidates.empty(); };
    int position = Random::Range(0, Count(candidates));
    int negatives = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        // A pass ends when every candidate has been refused in a row. Each one allows one more negative trait.
        for (int refusals = 0; refusals < Count(candidates) && !isDone();) {
            // Erasing moves the next candidate into this position, which may also be just past the
            // end, hence the wrap.
            position %= Count(candidates);
            const TraitRule& rule = *At(candidates, position);
            traitFill = static_cast<float>(traitIds.size()) / static_cast<float>(target);
            if (!rule.IsAllowed(*this) || (rule.IsNegative() && negatives >= GetNegativeTraitLimit(target) + pass)) {
                ++position;
                ++refusals;
                continue;
            }
            if (rule.IsNegative()) ++negatives;
            traitIds.push_back(rule.id);
            ApplyRule(rule, championship.GetDefinitionRating());
            candidates.erase(candidates.begin() + position);
            // The trait just applied may make a refused rule acceptable, so all remaining
            // candidates get another look.
            refusals = 0;
        }
    }
    return isDone();
}

// Better character means fewer negatives: of 20 traits, band 0 allows 10 and band 4 allows 2. The
// band can shift while traits are being chosen, and the limit with it.
int YoungDriver::GetNegativeTraitLimit(int traitCount) const {
    return Math::RoundToInt(static_cast<float>(traitCount) * (static_cast<float>(characterBand) * -0.1f + 0.5f));
}

void YoungDriver::SetupScoutingWeeks() {
    const Championship& championship = Game::PlayerChampionship();
    seasonWeeks = championship.GetSeasonEndWeek() - championship.GetSeasonStartWeek();
    // The step that would bring a rating from 0 to 100 over the season: 25 weeks give 4 a week.
    weeklyStep = kTopProspectRating / static_cast<float>(seasonWeeks);
}

void YoungDriver::Grow(float scale) {
    // A most of 4 adds between 1 and 4. Weekly growth that rounds to 0 adds nothing.
    const float most = Math::Round(GetWeeklyGrowth() * scale);
    rating = std::clamp(rating + Random::Range(most * 0.25f, most), 0.0f, potential);
}

}  // namespace undercut
