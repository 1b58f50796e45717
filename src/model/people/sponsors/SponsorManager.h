#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"

namespace undercut {

class Sponsor;
class SponsorDeal;
class Team;

/// The player's six sponsor slots, with the offers waiting for them.
class SponsorManager : public ModelObject {
public:
    using DealPtr = std::shared_ptr<SponsorDeal>;

    static constexpr int kSlotCount = 6;
    static constexpr int kMaxOffersPerSlot = 3;
    /// Receives no offers until the hospitality suite is built.
    static constexpr int kLockedSlot = 2;

    void Initialise(Team& owner);
    static bool IsSponsorFeatureUnlocked();
    static bool IsSlotLocked(int slot) { return slot == kLockedSlot && !IsSponsorFeatureUnlocked(); }

    // Deals and offers.
    /// The slot's active deal, or null.
    DealPtr GetSlot(int slot) const;
    /// The open offers for a slot.
    std::vector<DealPtr> GetDealsForSlot(int slot) const;
    /// The active deals, in slot order.
    std::vector<DealPtr> GetSlotDeals() const;
    std::vector<DealPtr> GetResultBonusDeals() const;
    DealPtr GetOrCreateDeal(Sponsor& sponsor);
    void AddOffer(DealPtr deal, bool silent);
    void GenerateOffers();
    /// An initial deal lasts one weekend and is not announced.
    void SignDeal(DealPtr deal, bool initial);
    /// Signs an offer, first asking the player to confirm any money that comes with it.
    void AcceptOffer(DealPtr deal, std::function<void()> onSigned);

    // The sponsor whose result target counts this weekend.
    void SelectDeal(const SponsorDeal* deal);
    DealPtr GetSelectedDeal() const;
    void PayResultBonusForSelected(int position) const;

    // Periodic work.
    void ProcessWeekend();
    void EndExpiredDeals();
    void RefreshDeals();

    void Serialise(Archive& archive) override;

private:
    static constexpr int kNoSlot = -1;

    Ref<Team> team;
    std::array<DealPtr, kSlotCount> slots;
    std::vector<DealPtr> deals;  // Open offers and deals that are cooling down.
    int selectedSlot = kNoSlot;
};

}  // namespace undercut
