#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/car/CarPartType.h"

namespace undercut {

class Sponsor;
class Team;

/// A rival's new part, for the feed to gossip about.
struct PartUpgradeNews {
    int teamId = 0;
    CarPartType partType = CarPartType::None;
};

/// Which of a rival's two cars receives a new part.
enum class ProductionPolicy { Alternate = 0, BetterDriver = 1, BetterCar = 2, Random = 3 };

/// The simplified season of a computer-run team: its cars' condition, its sponsors and its development.
class ProductionProcess : public ModelObject {
public:
    static constexpr int kSponsorCount = 6;

    /// Development points per weekend run between the two rates; the winter's gain between the two values.
    void Setup(int lowRate, int highRate, int curve, float lowValue, float highValue);
    /// The given parts are developed first, then the others in random order.
    void SetPartOrder(std::span<const CarPartType> parts, ProductionPolicy carPolicy);

    void StartSeason();
    /// One race weekend's work.
    void Tick(std::vector<PartUpgradeNews>& news);

    int GetCondition() const;
    /// Into the development curves of the game's resources.
    int GetCurveIndex() const { return curveIndex; }
    /// 0 to 1.
    float GetConditionFactor() const;
    /// Draws how well the team's winter goes, from 0 to 1.
    float RandomInRange() const;
    /// The mean of one random value for each staff slot.
    static float RandomAverage();

    void Serialise(Archive& archive) override;

    Ref<Team> team;
    std::array<Ref<Sponsor>, kSponsorCount> sponsors;  // For show only.
    std::vector<CarPartType> partOrder;
    float progress = 0.0f;  // Development points not yet spent.

private:
    void Advance(std::vector<PartUpgradeNews>& news);
    float GetRate() const;
    CarPartType TakeNextPart();
    int ChooseCar();

    float condition = 100.0f;
    int cursor = 0;  // Into `partOrder`.
    float rateMin = 0.0f;
    float rateMax = 0.0f;
    int curveIndex = 0;
    int nextCar = 0;
    ProductionPolicy policy = ProductionPolicy::Random;
    float valueMin = 0.0f;
    float valueMax = 0.0f;
};

}  // namespace undercut
