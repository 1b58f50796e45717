/*
 * Moves each upgrade from Locked through Available and InProgress to Completed, and applies its
 * effects on completion. Initialise opens the roots of the tree; Buy leads to StartUpgrade once
 * the price is confirmed; AdvanceWeek counts the work down, then opens whatever the finished
 * upgrade unlocks. Every route to completion ends in Complete, which updates the state, the
 * season's count, the achievements and the rest of the game. The states array is indexed by
 * upgrade id, so UpgradeId::None has no slot and the queries treat it separately.
 */
#include "model/car/upgrades/UpgradeManager.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Service.h"
#include "model/car/Car.h"
#include "model/car/TeamCars.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Achievements.h"
#include "model/game/CareerView.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

void RefreshUpgradeProgress() {
    // The career view may not exist, in which case there is nothing to redraw.
    if (auto* view = Service<CareerView>::Find()) view->RefreshBuildProgress();
}

// Runs once per completion. Part offers and drivers are told about every upgrade; the car unlocks
// and the facility income are recomputed only for the upgrades named here.
void ApplyUpgradeEffects(UpgradeId id) {
    Game& game = Game::Current();
    Team& team = Game::PlayerTeam();
    game.partOffers->OnUpgradeCompleted(id);
    team.ApplyUpgradeToDrivers(id);
    if (id == UpgradeId::ShakerRig || id == UpgradeId::ChassisWorkshop || id == UpgradeId::TelemetryCentre) {
        for (int index = 0; index < TeamCars::kCarCount; ++index) team.GetCar(index).RecomputeUnlocks();
    }
    if (id == UpgradeId::TeamShop || id == UpgradeId::VisitorCentre) game.finance->ProjectFacilityIncome();
}

void PostUpgradeCompleted(UpgradeId id) {
    Game::Current().tweetFeed->Post(FeedCategory::UpgradeCompleted, nullptr,
                                    [linked = UpgradeManager::ShouldLinkCompletionPost(id)] {
                                        auto* view = Service<CareerView>::Find();
                                        if (view && linked) view->OpenUpgradeScreen();
                                    });
}

}  // namespace

void UpgradeState::Serialise(Archive& archive) {
    archive.Enum("status", status, UpgradeStatus::Completed)("weeksRemaining", weeksRemaining);
}

// Opens the upgrades without a requirement, one in each tier. Each also adds one to its tier's
// counter. A second call changes nothing, as they are no longer Locked.
void UpgradeManager::Initialise() {
    for (const UpgradeItem& item : UpgradeTable::GetItems()) {
        if (item.unlockedBy == UpgradeId::None) MakeAvailable(item.id);
    }
}

int UpgradeManager::GetTierOfUpgrade(UpgradeId id) {
    // The clamp matters for None: 24 / 8 is 3, which becomes tier 2.
    return std::min(ToInt(id) / kUpgradesPerTier, kUpgradeTierCount - 1);
}

GameCounter UpgradeManager::GetTierCounterKey(int tier) {
    if (tier == 1) return GameCounter::NewUpgradesTier1;
    return tier == 2 ? GameCounter::NewUpgradesTier2 : GameCounter::NewUpgradesTier0;
}

std::string UpgradeManager::GetTierIconName(int tier) {
    if (tier == 0) return "UpgradeFactory";
    return tier == 1 ? "UpgradeBusiness" : "UpgradeDrivers";
}

bool UpgradeManager::IsCompleted(UpgradeId id) const {
    // None must be tested first, because GetStatus reports it as Locked.
    return id == UpgradeId::None || GetStatus(id) == UpgradeStatus::Completed;
}

UpgradeStatus UpgradeManager::GetStatus(UpgradeId id) const {
    return HasState(id) ? At(states, id).status : UpgradeStatus::Locked;
}

int UpgradeManager::GetWeeksRemaining(UpgradeId id) const {
    return GetStatus(id) == UpgradeStatus::InProgress ? At(states, id).weeksRemaining : 0;
}

// An upgrade of 6 weeks with 2 left gives 1 - 2/6, about 0.67. The remaining weeks read as 0
// unless work is under way, so any other status gives 1. None throws in GetItem.
float UpgradeManager::GetProgress(UpgradeId id) const {
    return 1 -
           static_cast<float>(GetWeeksRemaining(id)) / static_cast<float>(UpgradeTable::GetItem(id).GetDurationWeeks());
}

bool UpgradeManager::IsAnyInProgress() const {
    return !GetInProgress().empty();
}

bool UpgradeManager::IsGroupInProgress(int tier) const {
    return std::ranges::any_of(GetInProgress(), [tier](UpgradeId id) { return GetTierOfUpgrade(id) == tier; });
}

// Returns a copy in id order, so callers can complete upgrades while looping over it.
std::vector<UpgradeId> UpgradeManager::GetInProgress() const {
    std::vector<UpgradeId> ids;
    for (const UpgradeItem& item : UpgradeTable::GetItems()) {
        if (GetStatus(item.id) == UpgradeStatus::InProgress) ids.push_back(item.id);
    }
    return ids;
}

int UpgradeManager::CountCompleted() const {
    return static_cast<int>(std::ranges::count(states, UpgradeStatus::Completed, &UpgradeState::status));
}

int UpgradeManager::GetTierProgress(int tier) const {
    return static_cast<int>(std::ranges::count_if(UpgradeTable::GetItems(), [&](const UpgradeItem& item) {
        return item.GetTier() == tier && IsCompleted(item.id);
    }));
}

bool UpgradeManager::IsTierComplete(int tier) const {
    return GetTierProgress(tier) == kUpgradesPerTier;
}

bool UpgradeManager::ShouldLinkCompletionPost(UpgradeId id) {
    switch (id) {
        case UpgradeId::DesignStudio:
        case UpgradeId::WindTunnel:
        case UpgradeId::CompositesShop: return true;
        case UpgradeId::GearboxRig: return Game::PlayerChampionship().IsSpecPart(CarPartType::Gearbox);
        case UpgradeId::EngineDyno: return Game::PlayerChampionship().IsSpecPart(CarPartType::Engine);
        default: return false;
    }
}

bool UpgradeManager::CanBuy(UpgradeId id) const {
    return GetStatus(id) == UpgradeStatus::Available && !IsGroupInProgress(GetTierOfUpgrade(id));
}

// Does nothing, and never calls onStarted, when the upgrade can't be bought. Otherwise the work
// starts only when the finance ledger runs the start callback.
void UpgradeManager::Buy(UpgradeId id, std::function<void()> onStarted) {
    if (!CanBuy(id)) return;
    const UpgradeItem& item = UpgradeTable::GetItem(id);
    const auto start = [manager = Ref(this), id, weeks = item.GetDurationWeeks(), onStarted] {
        manager->StartUpgrade(id, weeks);
        if (onStarted) onStarted();
    };
    const Transaction price{item.GetCost(), FinanceCategory::Facilities, TransactionType::Expense,
                            Localisation::GetText(item.GetNameKey())};
    Game::Current().finance->ConfirmTransaction(start, {}, price, {.colour = TransactionColour::Purchase});
}

// Overwrites whatever status the upgrade had and charges nothing, so callers must check CanBuy and
// payment first.
void UpgradeManager::StartUpgrade(UpgradeId id, int weeks) {
    if (!HasState(id)) return;
    At(states, id) = {UpgradeStatus::InProgress, weeks};
    Game::Current().tweetFeed->Post(FeedCategory::UpgradeStarted);
    RefreshUpgradeProgress();
}

void UpgradeManager::AdvanceWeek() {
    for (UpgradeId id : GetInProgress()) {
        // Counts down before testing: with 2 weeks left, the first call leaves 1 and the second
        // reaches 0 and completes.
        if (--At(states, id).weeksRemaining > 0) continue;
        recentlyCompleted.push_back(id);
        Complete(id);
        // Upgrades opened here are Available, not started, so they don't lose a week in this loop.
        MakeUnlocksAvailable(id);
        PostUpgradeCompleted(id);
    }
    RefreshUpgradeProgress();
}

// Finishes the work without a feed post or an entry in recentlyCompleted, but still opens the
// upgrades behind it.
void UpgradeManager::FinishAllInProgress() {
    for (UpgradeId id : GetInProgress()) {
        Complete(id);
        MakeUnlocksAvailable(id);
    }
}

void UpgradeManager::CompleteUpgrade(UpgradeId id) {
    // Skipping completed upgrades keeps their effects and the season's count from being applied
    // twice.
    if (HasState(id) && !IsCompleted(id)) Complete(id);
}

void UpgradeManager::CompleteAll() {
    for (const UpgradeItem& item : UpgradeTable::GetItems()) CompleteUpgrade(item.id);
}

bool UpgradeManager::TakeRecentlyCompleted(UpgradeId id) {
    // Erasing the id makes the next call for it return false.
    return std::erase(recentlyCompleted, id) > 0;
}

bool UpgradeManager::HasState(UpgradeId id) {
    return ToInt(id) >= 0 && ToInt(id) < kUpgradeCount;
}

void UpgradeManager::MakeAvailable(UpgradeId id) {
    // An upgrade that was granted ahead of its turn must not be sold a second time.
    if (GetStatus(id) != UpgradeStatus::Locked) return;
    At(states, id).status = UpgradeStatus::Available;
    Game::Current().counters->Increment(GetTierCounterKey(GetTierOfUpgrade(id)));
}

void UpgradeManager::MakeUnlocksAvailable(UpgradeId completed) {
    for (UpgradeId id : UpgradeTable::GetItem(completed).GetUnlocks()) MakeAvailable(id);
}

void UpgradeManager::Complete(UpgradeId id) {
    // Must come first: the tier check below counts this upgrade, so the eighth of a tier brings
    // the total to 8.
    At(states, id) = {UpgradeStatus::Completed, 0};
    // Kept apart from CountCompleted, since this one can be reset while the states stay Completed.
    ++completedCount;
    UnlockAchievement(Achievement::UpgradeCompleted);
    ApplyUpgradeEffects(id);
    if (IsTierComplete(GetTierOfUpgrade(id))) UnlockAchievement(Achievement::UpgradeTierCompleted);
}

void UpgradeManager::Serialise(Archive& archive) {
    archive("states", states)("recentlyCompleted", recentlyCompleted)("completedCount", completedCount);
}
UNDERCUT_SAVED_TYPE(UpgradeManager);

}  // namespace undercut
