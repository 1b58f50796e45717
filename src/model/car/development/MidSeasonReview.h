#pragma once

#include <functional>
#include <vector>

#include "base/Money.h"
#include "model/ModelObject.h"
#include "model/car/CarPartType.h"

namespace undercut {

class StaffMember;

/// How next year's car turned out, with what its band led the team to expect.
struct DevelopmentResult {
    void Serialise(Archive& archive);

    float expectedTyreRating = 0.0f;
    float tyreRating = 0.0f;
    float expectedFuelRating = 0.0f;
    float fuelRating = 0.0f;
    int expectedPartGain = 0;
    int partGain = 0;
};

/// A chassis point that came with one of the new cars.
struct ChassisAward {
    void Serialise(Archive& archive);

    int seat = 0;
    ChassisStat stat = ChassisStat::Efficiency;
};

/// Turns the player's staff and the money invested from mid-season on into next year's car.
class MidSeasonReview : public ModelObject {
public:
    static constexpr int kBandCount = 5;
    static constexpr int kGreatestPartGain = 70;  // Levels.
    static constexpr Money kCostPerInvestmentLevel = 1'000'000;

    /// The season-start reset.
    void ProcessWeek();

    // The calendar.
    bool IsAvailable() const;
    void SetAlwaysAvailable() { alwaysAvailable = true; }
    static bool IsAtMidSeason();
    /// -1 without a player team.
    static int GetEventsToMidSeason();

    // Development points.
    static int GetStaffScore(const StaffMember* member);
    void RecomputeStaffScore();
    void AddWeekendPoints();
    /// Raises the weekly rate, and runs the callback when the post that announces it is closed.
    void AddPointsPerWeekend(int amount, std::function<void()> onPosted);
    /// A level raises the rate by more the later in the season it is bought.
    int GetRateAfterInvesting(int levels) const;
    /// Asks the player to pay for the levels, and then adds their points.
    void Invest(int levels, std::function<void()> onPosted);
    void AddHalfCap();
    int GetTotalPoints() const { return staffScore + points; }
    /// The total that the season would end with at a given weekly rate.
    int GetInvestmentAmount(int rate) const;

    // The off-season.
    /// Draws the new car's quality and improves every car in the player's series.
    void ApplyDevelopment();
    /// Draws the chassis points that come with the new car.
    std::vector<ChassisStat> DrawRevealStars() const;
    /// Replaces both cars' chassis points by newly drawn ones.
    void AwardChassisPoints();
    /// The experience and the achievement for a car that the player has been shown.
    static void ReportNewCar();
    /// Forgets what the reveal showed, once the player has read the post about the new car.
    void ClearRevealResults();

    void Serialise(Archive& archive) override;

    int staffScore = 0;
    int pointsPerWeekend = 0;
    int points = 0;  // Negative when the staff alone exceed the cap.
    int cap = 0;
    int resultBand = -1;  // 0 to 4 once drawn.
    DevelopmentResult revealValues;
    std::vector<ChassisAward> chassisAwards;  // In the order drawn.

private:
    void EnforceCap();
    int DrawBand() const;
    static void ApplyGainsToChampionship(int playerGain);
    static void CatchUpPromotedParts();

    bool alwaysAvailable = false;
};

}  // namespace undercut
