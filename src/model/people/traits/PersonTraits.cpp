/*
 * Keeps the two trait slots of one driver in step with races, signings and part changes, and
 * queues news about them. Tick, OnContractSigned and OnPartChanged first store the facts that
 * trait conditions read, then drop held traits whose loss hangs on that event; the first two may
 * then fill an empty slot. PlaceTrait and RemoveTraitAt add and take back the same effects on the
 * owner, so a slot must not be overwritten directly.
 */
#include "model/people/traits/PersonTraits.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "model/feed/FeedCategory.h"
#include "model/people/drivers/Driver.h"
#include "model/people/traits/TraitManager.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"

namespace undercut {

void TraitTweetData::Serialise(Archive& archive) {
    archive("category", category)
        .InRange("trait", tweetTrait, TraitId::Confident, TraitId::StandIn)
        .Enum("kind", kind, Kind::Lost);
}

PersonTraits::PersonTraits(Driver& owner) : owner(owner) {}

void PersonTraits::Tick() {
    const bool attached = !owner->IsUnattached();
    const bool won = attached && Required(owner->GetStandingEntry()).GetLastEventResult() == 1;
    winStreak = won ? winStreak + 1 : 0;
    // Stays at -1 until the first part change, so WantsUpgrade, which needs more than 3, cannot
    // come before one.
    if (racesSincePartChange >= 0) ++racesSincePartChange;

    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TraitEntry* entry = GetTraitInSlot(slot);
        if (!entry) continue;
        ++At(traitAges, slot);
        // Runs before the loss check below: OnARoll gained at stat rank 8 has its target cut to 7
        // here, so finishing 7th keeps it and 8th loses it.
        if (attached) entry->RunOnRace(*owner);
    }

    // The last race's news is stale by now; what came of a signing or a new part since then is not.
    pendingNews.erase(pendingNews.begin(), pendingNews.begin() + std::min(newsAtLastRace, Count(pendingNews)));
    lostTraits.clear();
    gainedTraits.clear();

    // Losses come first so that a trait just lost sends no holding news and its slot can be
    // refilled. Filling comes last so that a new trait is not also reported as held.
    RemoveTraitsOfKind(TraitTrigger::RaceEvent);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const TraitEntry* entry = GetTraitInSlot(slot))
            QueueNews(entry->definition->holdingTweet, entry->GetId(), TraitTweetData::Kind::Held);
    }
    if (attached) FillEmptySlots(TraitTrigger::RaceEvent, !lostTraits.empty());
    // If this count is 2 and a signing then queues a third item, the next Tick drops the first two
    // and keeps the third.
    newsAtLastRace = Count(pendingNews);
}

// The flags are set before the removal because WantsTeammate's loss condition reads newTeammate.
void PersonTraits::OnContractSigned(bool payRise, bool ownSigning, bool hasNewTeammate) {
    gotPayRise = payRise;
    newTeammate = hasNewTeammate;
    const TraitTrigger trigger = ownSigning ? TraitTrigger::OwnSigning : TraitTrigger::TeammateSigning;
    RemoveTraitsOfKind(trigger);
    FillEmptySlots(trigger, false);
}

// Any change restarts the count, but WantsUpgrade goes only after an upgrade, so the flag must be
// set before its condition runs.
void PersonTraits::OnPartChanged(bool upgrade) {
    lastPartChangeWasUpgrade = upgrade;
    racesSincePartChange = 0;
    RemoveTraitsOfKind(TraitTrigger::PartChange);
}

void PersonTraits::RemoveTeamBoundTraits() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TraitEntry* entry = GetTraitInSlot(slot);
        if (entry && entry->definition->lostOnTeamChange) RemoveTraitAt(slot, false);
    }
    ClearPendingNews();
}

bool PersonTraits::AddTrait(TraitId id, bool force) {
    const TraitEntry& entry = Required(TraitManager::GetEntryById(id));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Removing an excluded trait frees its slot, so the choice below cannot fail afterwards.
        // None as padding in the exclusions also matches empty slots, where RemoveTraitAt does
        // nothing.
        if (Contains(entry.definition->excludedIds, At(traitIds, slot))) RemoveTraitAt(slot, false);
    }

    const int slot = ChooseSlotFor(entry, force);
    if (slot < 0) return false;
    // Takes back the effects of whatever the slot holds. When a held trait is granted again, this
    // keeps its bonus from counting twice.
    RemoveTraitAt(slot, false);
    PlaceTrait(slot, entry);
    return true;
}

void PersonTraits::RemoveTraitById(TraitId id) {
    if (HasTrait(id)) {
        RemoveTraitAt(FindSlot(id), true);
    } else {
        Log::ErrorFormat("{} cannot lose trait {}, not having it", owner->name, ToInt(id));
    }
}

void PersonTraits::SetTargetPosition(int position) {
    constexpr int kFieldSize = 20;
    targetPosition = std::clamp(position, 1, kFieldSize);
}

// Empty slots store None, so without the first test None would count as held.
bool PersonTraits::HasTrait(TraitId id) const {
    return id != TraitId::None && FindSlot(id) >= 0;
}

const TraitEntry* PersonTraits::GetTraitInSlot(int slot) const {
    return TraitManager::GetEntryById(At(traitIds, slot));
}

int PersonTraits::GetTraitAge(int slot) const {
    return At(traitAges, slot);
}

int PersonTraits::GetRemainingRaces(TraitId id) const {
    if (!HasTrait(id)) return -1;
    const int slot = FindSlot(id);
    return GetTraitInSlot(slot)->definition->duration - GetTraitAge(slot);
}

bool PersonTraits::HasPendingNews(FeedCategory category) const {
    return std::ranges::find(pendingNews, category, &TraitTweetData::category) != pendingNews.end();
}

void PersonTraits::ClearPendingNews() {
    pendingNews.clear();
    newsAtLastRace = 0;
}

void PersonTraits::Serialise(Archive& archive) {
    archive("traitIds", traitIds)("traitAges", traitAges)("gainedTraits", gainedTraits)("lostTraits", lostTraits);
    archive("pendingNews", pendingNews);
    // The upper bound is the size of pendingNews, so that list has to be read first.
    archive.InRange("newsAtLastRace", newsAtLastRace, 0, Count(pendingNews));
    archive("targetPosition", targetPosition)("racesSincePartChange", racesSincePartChange)("winStreak", winStreak);
    archive("gotPayRise", gotPayRise)("lastPartChangeWasUpgrade", lastPartChangeWasUpgrade)("newTeammate", newTeammate);
    for (TraitId id : traitIds)
        archive.Require(id == TraitId::None || TraitManager::GetEntryById(id), "a trait is unknown");
}

void PersonTraits::RemoveTraitsOfKind(TraitTrigger trigger) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TraitEntry* entry = GetTraitInSlot(slot);
        if (!entry || entry->definition->lossTrigger != trigger || !entry->ShouldLose(*owner, GetTraitAge(slot)))
            continue;
        if (trigger == TraitTrigger::RaceEvent) lostTraits.push_back(entry->GetId());
        RemoveTraitAt(slot, true);
    }
}

void PersonTraits::FillEmptySlots(TraitTrigger trigger, bool afterLoss) {
    // Only something momentous follows straight on the loss of a trait.
    const int minimumLevel = afterLoss ? 4 : 1;
    // Each empty slot gets one draw until one succeeds, so a call adds at most one trait. An empty
    // slot is certain here, so AddTrait cannot fail.
    for (TraitId held : traitIds) {
        const TraitEntry* entry =
            held == TraitId::None ? TraitManager::PickTrait(*owner, trigger, minimumLevel) : nullptr;
        if (!entry) continue;
        if (trigger == TraitTrigger::RaceEvent) gainedTraits.push_back(entry->GetId());
        AddTrait(entry->GetId(), false);
        return;
    }
}

int PersonTraits::FindSlot(TraitId id) const {
    return IndexOf(traitIds, id);
}

// Prefers the slot already holding the trait, then an empty one, then that of the weakest held
// trait. With levels 2 and 4 held, a level 3 trait takes the slot of the 2; another level 2 trait
// does so only with force. Level 5 never gives way.
int PersonTraits::ChooseSlotFor(const TraitEntry& entry, bool force) const {
    for (TraitId reusable : {entry.GetId(), TraitId::None}) {
        if (const int slot = FindSlot(reusable); slot >= 0) return slot;
    }
    const auto levelOf = [](TraitId id) { return TraitDefinitionTable::FindById(id)->level; };
    const TraitId weakest = std::ranges::min(traitIds, {}, levelOf);
    const int level = levelOf(weakest);
    const bool givesWay = level < entry.definition->level || (force && level < TraitDefinition::kTopLevel);
    return givesWay ? FindSlot(weakest) : -1;
}

void PersonTraits::PlaceTrait(int slot, const TraitEntry& entry) {
    At(traitIds, slot) = entry.GetId();
    At(traitAges, slot) = 0;
    QueueNews(entry.definition->gainedTweet, entry.GetId(), TraitTweetData::Kind::Gained);
    // Comes before the bonus is applied, so OnARoll takes its target from the stat rank without
    // its own bonus.
    entry.RunOnAdded(*owner);
    ApplyEffects(entry, 1);
}

void PersonTraits::RemoveTraitAt(int slot, bool withNews) {
    const TraitEntry* entry = GetTraitInSlot(slot);
    if (!entry) return;
    if (withNews) QueueNews(entry->definition->lostTweet, entry->GetId(), TraitTweetData::Kind::Lost);
    ApplyEffects(*entry, -1);
    At(traitIds, slot) = TraitId::None;
    At(traitAges, slot) = 0;
}

void PersonTraits::ApplyEffects(const TraitEntry& entry, int sign) {
    const TraitDefinition& trait = *entry.definition;
    owner->stats.AddBonusToAllAttributes(static_cast<float>(sign * trait.attributeBonus));
    owner->stats.AddMarketabilityBonus(sign * trait.marketabilityBonus);
    owner->contract.AddValueAdjustment(sign * trait.contractValueChange);
}

void PersonTraits::QueueNews(FeedCategory category, TraitId id, TraitTweetData::Kind kind) {
    if (category != FeedCategory::None && owner->IsInPlayerTeam()) pendingNews.push_back({category, id, kind});
}

}  // namespace undercut
