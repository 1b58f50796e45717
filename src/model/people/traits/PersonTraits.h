#pragma once

#include "base/Ref.h"
#include "model/people/traits/TraitId.h"

#include <array>
#include <cstdint>
#include <vector>

namespace undercut {

class Archive;
class Driver;
class TraitEntry;
enum class FeedCategory : std::uint32_t;

/// News about a trait of one of the player's drivers, waiting to be posted after the weekend.
struct TraitTweetData {
    enum class Kind { Gained = 0, Held = 1, Lost = 2 };

    void Serialise(Archive& archive);

    FeedCategory category{};
    TraitId tweetTrait = TraitId::None;
    Kind kind = Kind::Gained;
};

/// The traits that a driver holds, and the counters that their conditions read.
class PersonTraits {
public:
    static constexpr int kSlotCount = 2;

    explicit PersonTraits(Driver& owner);

    // Trigger points
    /// After each race.
    void Tick();
    void OnContractSigned(bool payRise, bool ownSigning, bool hasNewTeammate);
    void OnPartChanged(bool upgrade);
    void RemoveTeamBoundTraits();

    // Direct changes
    /// Fails when both slots hold traits that it cannot displace.
    bool AddTrait(TraitId id, bool force);
    void RemoveTraitById(TraitId id);
    void SetTargetPosition(int position);

    // Queries
    bool HasTrait(TraitId id) const;
    /// Null for an empty slot.
    const TraitEntry* GetTraitInSlot(int slot) const;
    int GetTraitAge(int slot) const;
    /// Negative for a trait that is not held or has no duration.
    int GetRemainingRaces(TraitId id) const;

    // News
    bool HasPendingNews(FeedCategory category) const;
    void ClearPendingNews();

    void Serialise(Archive& archive);

    std::vector<TraitId> gainedTraits;  // At the last race.
    std::vector<TraitId> lostTraits;    // At the last race.
    std::vector<TraitTweetData> pendingNews;
    int targetPosition = -1;        // What a driver on a roll must finish in or above.
    int racesSincePartChange = -1;  // Negative until the first change.
    int winStreak = 0;
    bool gotPayRise = false;
    bool lastPartChangeWasUpgrade = false;
    bool newTeammate = false;

private:
    void RemoveTraitsOfKind(TraitTrigger trigger);
    void FillEmptySlots(TraitTrigger trigger, bool afterLoss);
    int FindSlot(TraitId id) const;
    int ChooseSlotFor(const TraitEntry& entry, bool force) const;
    void PlaceTrait(int slot, const TraitEntry& entry);
    void RemoveTraitAt(int slot, bool withNews);
    void ApplyEffects(const TraitEntry& entry, int sign);
    void QueueNews(FeedCategory category, TraitId id, TraitTweetData::Kind kind);

    Ref<Driver> owner;
    std::array<TraitId, kSlotCount> traitIds = {TraitId::None, TraitId::None};
    std::array<int, kSlotCount> traitAges{};  // Races.
    int newsAtLastRace = 0;                   // How much of the pending news has had its chance to be posted.
};

}  // namespace undercut
