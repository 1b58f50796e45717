#pragma once

#include "model/people/Person.h"
#include "model/people/prospects/TraitRuleTable.h"

#include <array>

namespace undercut {

class Driver;

/// One week of a prospect's report.
struct ProspectReportEntry {
    void Serialise(Archive& archive);

    float rating = 0;
    int ruleId = TraitRule::kNone;  // The trait revealed that week.
};

/// A teenage prospect whom the player's team follows through a season. Bands run from 0 (poor) to 4.
class YoungDriver : public Person {
public:
    static constexpr int kTopBand = 4;
    using BandPool = std::array<int, 8>;

    // Setting up
    /// Shuffles the pool and deals the four bands from it.
    void Randomise(BandPool& bandPool);
    /// Chooses one trait for each race of the season. The prospect must be in the pool by now.
    void GenerateTraits();

    // The season; the scale is the rating of the player's championship
    void AdvanceWeek(float scale);
    /// A week in which a trait comes to light, if the prospect has one with that index.
    void RevealTrait(int index, float scale);
    void ApplyRule(const TraitRule& rule, float scale);

    // The player's decisions
    void MarkViewed();
    void AddReportBonus();
    /// Fills a new driver's stats from what the prospect has become.
    void GenerateDriverStats(Driver& driver) const;

    // Queries
    /// Always the player's team.
    Team* GetTeam() const override;
    bool HasTrait(int id) const;
    int GetLatestReportRuleId() const;
    float GetWeeklyGrowth() const;
    int GetRatingBand() const { return GetBand(rating); }
    int GetPotentialBand() const { return GetBand(potential); }
    int GetRatingStars() const;
    static int GetBand(float value);
    static float GetPotentialCap(int band);

    void Serialise(Archive& archive) override;

    ProspectKind prospectKind = ProspectKind::Any;
    float potential = 0;  // 0..100.
    float rating = 0;     // 0..potential.
    int growthBand = 0;
    int characterBand = 0;
    int marketabilityBand = 0;
    int seasonWeeks = 0;
    float weeklyStep = 0;
    int developmentPoints = 0;  // Handed to the driver that the prospect becomes.
    bool viewed = false;
    std::vector<int> traitIds;  // In the order in which they will be revealed.
    float traitFill = 0;        // The share of the traits chosen so far, while they are being chosen.
    std::vector<ProspectReportEntry> reportEntries;

private:
    bool AssignTraits();
    int GetNegativeTraitLimit(int traitCount) const;
    void SetupScoutingWeeks();
    void Grow(float scale);
};

}  // namespace undercut
