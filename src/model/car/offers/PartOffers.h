#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "base/Money.h"
#include "model/ModelObject.h"
#include "model/car/CarPartType.h"
#include "model/car/offers/PartOffer.h"
#include "model/car/upgrades/UpgradeId.h"

namespace undercut {

class CarPart;
class Championship;
struct PartLevelEntry;

/// The season's catalogue of parts for sale: five for each race, getting better as the year goes on.
class PartOffers : public ModelObject {
public:
    void GenerateSeasonOffers();

    const PartOfferList& GetOffers() const { return offers; }
    int GetOffersPerEvent() const { return offersPerEvent; }
    /// The offers of the player's current event, all priced.
    PartOfferList GetCurrentOffers() const;
    /// Whether the shop shows it: not bought yet, and of a part that the rules leave to the teams, as they may have
    /// changed since the catalogue was drawn.
    static bool IsListed(const PartOffer& offer);

    /// The higher or lower level that the player's two cars have of a part; 0 without a player team.
    static int ReferenceLevelOf(CarPartType type, bool useHigher);
    /// Draws a list price; half of all parts get a random discount.
    Money ComputePrice(const CarPart& part) const;

    // Buying: the money is paid first, then the part waits until the player picks a car.
    /// Asks the player to confirm the price, then makes the offer the pending purchase.
    void Buy(std::shared_ptr<PartOffer> offer, std::function<void()> onPaid);
    void CompletePurchase();
    void ClearPendingPurchase();

    void RaiseNewOffersCounter() const;
    /// After a race weekend of the player's series: the next race's offers are new, and after the last race none are.
    void OnRaceWeekendEnded() const;
    void OnUpgradeCompleted(UpgradeId id);

    void Serialise(Archive& archive) override;

    std::shared_ptr<PartOffer> pendingPurchase;

private:
    const PartLevelEntry& GetLevelEntry() const;
    void DrawCatalogue(const Championship& championship);
    void AddOffer(CarPartType type, const Championship& championship);
    int DrawLevel(CarPartType type, int grade) const;
    std::vector<int> BuildPhases(int eventCount) const;
    void HoldBackEveryNth();
    void AssignSpecialGrades(int eventCount);
    void PromoteRandomOffer(int start, int end, int grade);
    void AssignDesigns(int eventCount);
    void DistributeDesigns(int designCount, bool taken);

    int tier = 0;  // The tier that the catalogue was drawn for.
    PartOfferList offers;
    std::array<int, kCarPartTypeCount> referenceLevels{};  // The player's better parts when it was drawn.
    int offersPerEvent = 0;
};

}  // namespace undercut
