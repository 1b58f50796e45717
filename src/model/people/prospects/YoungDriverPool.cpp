/*
 * Holds the followed prospects in three slots and drives them through the season. A created
 * candidate gets traits only when added to a slot. Ordinary weeks go through AdvanceWeek, while a
 * race weekend opens a report, which reveals traits and notes news per slot, and closing it hands
 * out points and posts that news. At the end a prospect can be promoted to a driver, which frees
 * the slot. The band pool is shared by all candidates and is saved with the slots.
 */
#include "model/people/prospects/YoungDriverPool.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/feed/FeedCategory.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/PersonNews.h"
#include "model/people/PersonRegistry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

// The start week itself does not count yet; scouting runs from the week after.
bool HasScoutingSeasonBegun() {
    return Game::Current().clock->GetCurrentWeek() > Game::PlayerChampionship().GetSeasonStartWeek();
}

// The current index normally points at the coming event, so 5 means that event 4 was just run.
// Before the first race this gives -1, which RevealTrait treats as a week without a trait.
int GetEventJustRun() {
    const Championship& championship = Game::PlayerChampionship();
    return championship.currentEventIndex - (championship.IsLastEventFinished() ? 0 : 1);
}

// The trait is revealed in every case; only the news is optional. A viewed prospect, or one whose
// rating drops to 0, makes none, and reaching a top band takes precedence over a change of rating.
FeedCategory RevealAndFindNews(YoungDriver& prospect, int event, float scale) {
    constexpr float kNewsworthyChange = 10;
    const float oldRating = prospect.rating;
    const int oldMarketability = prospect.marketabilityBand;
    const int oldCharacter = prospect.characterBand;
    prospect.RevealTrait(event, scale);

    const auto reachedTop = [](int before, int after) {
        return before < YoungDriver::kTopBand && after == YoungDriver::kTopBand;
    };
    if (prospect.viewed || (oldRating > 0 && prospect.rating == 0)) return FeedCategory::None;
    if (reachedTop(oldMarketability, prospect.marketabilityBand)) return FeedCategory::ProspectMarketable;
    if (reachedTop(oldCharacter, prospect.characterBand)) return FeedCategory::ProspectDedicated;

    const float change = prospect.rating - oldRating;
    // Both a new band and a change of at least 10 are needed. From 35 to 47 is news; 41 to 55
    // stays in its band, and 38 to 42 is too small a change.
    if (prospect.GetRatingBand() == YoungDriver::GetBand(oldRating) || std::abs(change) < kNewsworthyChange)
        return FeedCategory::None;
    return change > 0 ? FeedCategory::ProspectImproved : FeedCategory::ProspectSlumped;
}

}  // namespace

UNDERCUT_SAVED_TYPE(YoungDriverPool);

std::shared_ptr<YoungDriver> YoungDriverPool::CreateProspect() {
    auto prospect = std::make_shared<YoungDriver>();
    // Shuffles the pool's own array in place, so the order left here is where the next candidate's
    // shuffle begins.
    prospect->Randomise(bandPool);
    prospect->gender = RandomUtil::Chance() ? Gender::Female : Gender::Male;
    prospect->RandomiseNationalityAndName();
    prospect->SetAge(GameUtility::RandomRangeInclusive(17, 19));
    prospect->portrait.GenerateForPerson(*prospect);
    return prospect;
}

void YoungDriverPool::AddProspect(YoungDriver& prospect) {
    const int slot = undercut::IndexOf(slots, nullptr);
    // Leaving out a prospect who already has a slot also keeps their traits from being generated
    // again.
    if (slot < 0 || IndexOf(prospect) >= 0) return;
    At(slots, slot) = Share(prospect);
    Game::Current().persons->Register(Share(prospect));
    prospect.GenerateTraits();
}

void YoungDriverPool::RemoveProspect(YoungDriver& prospect) {
    if (const int slot = IndexOf(prospect); slot >= 0) ReleaseSlot(slot);
}

void YoungDriverPool::ReleaseSlot(int index) {
    if (!GetProspect(index)) return;
    // The local pointer keeps the prospect alive until the registry has released them, although
    // the slot is already empty.
    const auto released = std::exchange(At(slots, index), nullptr);
    Game::Current().persons->Release(*released);
}

void YoungDriverPool::MarkViewed(YoungDriver& prospect) {
    if (IndexOf(prospect) >= 0) prospect.MarkViewed();
}

void YoungDriverPool::AdvanceWeek() {
    if (!HasScoutingSeasonBegun()) return;
    for (const auto& prospect : slots) {
        if (prospect) prospect->AdvanceWeek(Game::PlayerChampionship().GetDefinitionRating());
    }
}

void YoungDriverPool::BuildWeekendReport() {
    // Cleared even before scouting begins, so that closing such a report finds no old news to
    // post.
    reportCategories.clear();
    if (!HasScoutingSeasonBegun()) return;

    const Championship& championship = Game::PlayerChampionship();
    const int eventJustRun = GetEventJustRun();
    for (const auto& prospect : slots) {
        // An empty slot still gets an entry, because CloseWeekendReport uses the position in this
        // list as the slot number.
        reportCategories.push_back(prospect
                                       ? RevealAndFindNews(*prospect, eventJustRun, championship.GetDefinitionRating())
                                       : FeedCategory::None);
    }
}

void YoungDriverPool::OpenWeekendReport() {
    const int year = Game::Current().clock->GetYear();
    const int event = GetEventJustRun();
    // Building again would reveal the trait and add growth a second time. The year is compared
    // too, since event numbers repeat each season.
    if (year == reportedYear && event == reportedEvent) return;
    reportedYear = year;
    reportedEvent = event;
    reportOpen = true;
    BuildWeekendReport();
}

void YoungDriverPool::CloseWeekendReport(const std::vector<YoungDriver*>& inFocus) {
    // Clearing the flag while testing it makes a repeated call harmless: points and news are given
    // once per opened report.
    if (!std::exchange(reportOpen, false)) return;
    for (YoungDriver* prospect : inFocus) prospect->AddReportBonus();
    for (int slot = 0; slot < Count(reportCategories); ++slot) {
        const FeedCategory news = At(reportCategories, slot);
        // The slot may have been emptied since the report was built.
        if (news != FeedCategory::None && GetProspect(slot)) PostNewsAbout(*GetProspect(slot), news);
    }
}

std::shared_ptr<Driver> YoungDriverPool::PromoteProspect(YoungDriver& prospect) {
    constexpr int kYearsBeforePeak = 10;
    auto driver = Game::Current().persons->Create<Driver>();
    driver->AssignNewId();
    driver->gender = prospect.gender;
    driver->SetName(prospect.firstName, prospect.lastName);
    driver->birthDate = prospect.birthDate;
    driver->nationality = prospect.nationality;
    driver->portrait = prospect.portrait;
    driver->DrawRetirementAge(driver->GetAge() + kYearsBeforePeak);
    driver->isPromotedProspect = true;
    driver->traits.AddTrait(TraitId::Rookie, true);
    // The stats are filled in before the driver goes to the market.
    prospect.GenerateDriverStats(*driver);
    driver->contract.UpdateSeasonEndIntent(false, false, false);

    Game::Current().driverMarket->AddDriver(*driver);
    // This comes last because it gives up the pool's hold on the prospect, who should not be read
    // afterwards.
    RemoveProspect(prospect);
    return driver;
}

YoungDriver* YoungDriverPool::GetProspect(int index) const {
    return index < kSlotCount ? At(slots, index).get() : nullptr;
}

YoungDriver* YoungDriverPool::GetFirst() const {
    return FindFilled(0, 1);
}

// Wraps round, so a lone prospect is their own next. One who is in no slot has index -1, and the
// search starts at slot 0.
YoungDriver* YoungDriverPool::GetNext(const YoungDriver& prospect) const {
    return FindFilled(IndexOf(prospect) + 1, 1);
}

// From slot 0 the search starts at -1, which wraps to slot 2. A prospect in no slot is treated as
// if in slot 0.
YoungDriver* YoungDriverPool::GetPrevious(const YoungDriver& prospect) const {
    return FindFilled(std::max(IndexOf(prospect), 0) - 1, -1);
}

// Picks a slot rather than a prospect, and moves on from an empty one: with slots 0 and 2 filled,
// a start at 1 gives slot 2.
YoungDriver* YoungDriverPool::GetRandom() const {
    return HasAny() ? FindFilled(Random::Range(0, kSlotCount), 1) : nullptr;
}

int YoungDriverPool::IndexOf(const YoungDriver& prospect) const {
    return undercut::IndexOf(slots, Share(prospect));
}

bool YoungDriverPool::HasAny() const {
    return CountFilled() > 0;
}

int YoungDriverPool::CountFilled() const {
    return kSlotCount - static_cast<int>(std::ranges::count(slots, nullptr));
}

int YoungDriverPool::CountUnseen() const {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const auto& prospect) { return prospect && !prospect->viewed; }));
}

bool YoungDriverPool::HasSeveralUnseen() const {
    return CountUnseen() > 1;
}

// Ranges from 1 with three unseen prospects to 4 with none. Empty slots are not unseen: two
// prospects, one of them viewed, give 3.
int YoungDriverPool::GetReportBonus() const {
    return kSlotCount + 1 - CountUnseen();
}

bool YoungDriverPool::AnyProspectHasTrait(int id) const {
    return std::ranges::any_of(slots, [id](const auto& prospect) { return prospect && prospect->HasTrait(id); });
}

void YoungDriverPool::Serialise(Archive& archive) {
    archive("slots", slots)("reportCategories", reportCategories)("bandPool", bandPool);
    archive("reportedYear", reportedYear)("reportedEvent", reportedEvent)("reportOpen", reportOpen);
    archive("graduate", graduate)("scouted", scouted);
    // These bands are dealt to later prospects, who use them as table indexes.
    for (int band : bandPool) archive.Require(band >= 0 && band <= YoungDriver::kTopBand, "a band is out of range");
}

// Looks at each slot at most once, beginning with the start itself, which may lie outside the
// slots because it is wrapped.
YoungDriver* YoungDriverPool::FindFilled(int start, int direction) const {
    for (int step = 0; step < kSlotCount; ++step) {
        if (YoungDriver* prospect = GetProspect(Math::Modulo(start + step * direction, kSlotCount))) return prospect;
    }
    return nullptr;
}

}  // namespace undercut
