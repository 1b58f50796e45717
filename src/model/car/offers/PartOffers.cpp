/*
 * Draws a season's catalogue of parts, then shows, prices and sells it event by event. The
 * catalogue is one flat list in which each run of offersPerEvent offers belongs to one event, so
 * an offer's place decides when it is shown. GenerateSeasonOffers sets the tier and reference
 * levels first, because the drawing steps read them. Prices come later, when an offer is first
 * shown or bought. A confirmed purchase waits in pendingPurchase until CompletePurchase marks the
 * offer as bought.
 */
#include "model/car/offers/PartOffers.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "base/Shuffle.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/offers/PartLevelTable.h"
#include "model/car/offers/PartOfferTuning.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

constexpr int kFirstRareGrade = 3;
constexpr int kWorstOfferCondition = 40;
constexpr int kMaxPricedLevelGain = 250;

bool HasSupplierNetwork() {
    return Game::Current().upgrades->IsCompleted(UpgradeId::SupplierNetwork);
}

/// Null when none of the offers qualifies.
template <class Test>
PartOffer* PickOffer(const PartOfferList& offers, int start, int end, Test qualifies) {
    // The candidates point at the catalogue's own offers, so what a caller changes through the
    // result changes the catalogue. The end index is excluded.
    std::vector<PartOffer*> candidates;
    for (int index = start; index < end; ++index) {
        if (qualifies(*At(offers, index))) candidates.push_back(At(offers, index).get());
    }
    return candidates.empty() ? nullptr : At(candidates, Random::Range(0, Count(candidates)));
}

/// The points of each design: a quarter have two, an eighth have three and the rest have one.
std::vector<int> ChooseDesignSizes(int designCount) {
    // For 16 designs this gives 4 doubles, 2 triples and 10 singles, 24 points in all.
    const int doubles = Math::RoundToInt(static_cast<float>(designCount) * 0.25f);
    const int triples = (doubles + 1) / 2;
    std::vector<int> sizes;
    sizes.insert(sizes.end(), static_cast<std::size_t>(designCount - doubles - triples), 1);
    sizes.insert(sizes.end(), static_cast<std::size_t>(triples), 3);
    sizes.insert(sizes.end(), static_cast<std::size_t>(doubles), 2);
    return sizes;
}

/// Most points are shared evenly among the stats, so that no season starves one of them.
IntArray3 FillDesignPointPool(int points) {
    constexpr float kEvenShare = 0.6f;
    // For 48 points, 48 * 0.6 / 3 is 9.6, so each stat starts with 10 and the loop below hands out
    // the other 18 at random.
    const int each = Math::RoundToInt(static_cast<float>(points) * kEvenShare / kChassisStatCount);
    IntArray3 pool{{each, each, each}};
    while (pool.GetTotal() < points) pool.IncrementRandom();
    return pool;
}

ChassisStat TakeDesignPoint(IntArray3& pool) {
    // Only stats with points left can be drawn, so no count goes below zero. The pool must hold at
    // least one point; DistributeDesigns ensures this by filling it with the exact sum of the
    // sizes.
    std::vector<ChassisStat> stocked;
    for (ChassisStat stat : kChassisStats) {
        if (At(pool.values, stat) > 0) stocked.push_back(stat);
    }
    const ChassisStat stat = At(stocked, Random::Range(0, Count(stocked)));
    --At(pool.values, stat);
    return stat;
}

}  // namespace

void PartOffers::GenerateSeasonOffers() {
    offers.clear();
    // Without a player team the catalogue stays empty, and GetCurrentOffers then returns nothing.
    if (!Game::FindPlayerTeam()) return;

    const Championship& championship = Game::PlayerChampionship();
    tier = championship.GetTier();
    offersPerEvent = GetLevelEntry().offersPerEvent;
    // The better of the two cars' levels is fixed here for the whole season, so parts fitted later
    // don't move the levels on offer.
    for (CarPartType type : kCarPartTypes) At(referenceLevels, type) = ReferenceLevelOf(type, true);

    // The order of these steps matters: holding back relies on the sorted list, and promotion and
    // designs both look at the held-back flag.
    DrawCatalogue(championship);
    HoldBackEveryNth();
    AssignSpecialGrades(championship.GetEventCount());
    AssignDesigns(championship.GetEventCount());
    // The hand-set parts go in last, as they replace whole parts along with any promoted level or
    // drawn design. Grades are then read again for the entire list: a gain of 40 reaches the range
    // from 36 but not the one from 55, so it becomes grade 2.
    if (Game::Current().clock->IsFirstYear()) {
        PartOfferTuning::ApplyToOffers(offers);
        // The first season's parts are set by hand, so their grades are read from them again.
        for (const auto& offer : offers)
            offer->grade = PartLevelTable::GetGradeForGain(offer->part->level - At(referenceLevels, offer->part->type));
    }
    RaiseNewOffersCounter();
}

const PartLevelEntry& PartOffers::GetLevelEntry() const {
    return Required(PartLevelTable::Find(tier));
}

void PartOffers::DrawCatalogue(const Championship& championship) {
    // Every part that may be bought is offered at least once.
    for (CarPartType type : kCarPartTypes) AddOffer(type, championship);
    // Sixteen events with five offers each fill the list to 80. A part type that the rules exclude
    // adds nothing, so the loop counts offers and not attempts.
    while (Count(offers) < offersPerEvent * championship.GetEventCount()) {
        AddOffer(At(kCarPartTypes, Random::Range(0, kCarPartTypeCount)), championship);
    }
    // Sorting by level is what makes later events offer better parts.
    PartOffer::SortByLevel(offers, true);
}

void PartOffers::AddOffer(CarPartType type, const Championship& championship) {
    if (championship.IsSpecPart(type)) return;
    // The upper bound is excluded, so the draw gives grades 0 to 2; rare grades come only from
    // later steps.
    const int grade = Random::Range(0, kFirstRareGrade);
    const int level = DrawLevel(type, grade);
    const int condition = GameUtility::RandomRangeInclusive(kWorstOfferCondition, CarPart::kMaxCondition);
    offers.push_back(std::make_shared<PartOffer>(std::make_shared<CarPart>(type, level, condition), grade));
}

int PartOffers::DrawLevel(CarPartType type, int grade) const {
    const GradeLevelRange range = PartLevelTable::GetGradeRange(grade);
    return At(referenceLevels, type) + GameUtility::RandomRangeInclusive(range.min, range.max);
}

void PartOffers::HoldBackEveryNth() {
    if (HasSupplierNetwork()) return;
    // With five offers per event this marks indexes 4, 9, 14 and so on. The list was just sorted
    // by level, so each is the highest of its event at this point.
    for (int index = offersPerEvent - 1; index < Count(offers); index += offersPerEvent)
        At(offers, index)->isTaken = true;
}

std::vector<int> PartOffers::BuildPhases(int eventCount) const {
    // With 16 events and a divisor of 3, the size is 5, which gives three phases of 5; the one
    // event left over then lengthens a random phase to 6. The lengths add up to the event count,
    // so the phases cover the catalogue without running past it.
    const int size = std::max(eventCount / GetLevelEntry().phaseDivisor, 1);
    std::vector<int> phases(static_cast<std::size_t>(eventCount / size), size);
    for (int left = eventCount % size; left > 0; --left) ++At(phases, Random::Range(0, Count(phases)));
    GameUtility::Shuffle(phases);
    return phases;
}

void PartOffers::AssignSpecialGrades(int eventCount) {
    const PartLevelEntry& entry = GetLevelEntry();
    int start = 0;
    for (int events : BuildPhases(eventCount)) {
        // Phases count events but the list holds offers, so a phase of 6 events spans 30 places.
        const int end = start + offersPerEvent * events;
        for (int i = 0; i < entry.grade3PerPhase; ++i) PromoteRandomOffer(start, end, kFirstRareGrade);
        for (int i = 0; i < entry.grade4PerPhase; ++i) PromoteRandomOffer(start, end, PartOffer::kTopGrade);
        start = end;
    }
}

void PartOffers::PromoteRandomOffer(int start, int end, int grade) {
    // Offers that are already rare are left out, so a grade 4 promotion can't use up one of the
    // phase's grade 3 offers.
    const auto isOrdinary = [](const PartOffer& offer) { return offer.grade < kFirstRareGrade && !offer.isTaken; };
    if (PartOffer* offer = PickOffer(offers, start, end, isOrdinary)) {
        offer->grade = grade;
        // The level must be drawn again to match the new grade. The list isn't sorted afterwards,
        // so a promoted part keeps its event and can stand out there.
        offer->part->level = DrawLevel(offer->part->type, grade);
    }
}

void PartOffers::AssignDesigns(int eventCount) {
    // One offer per event is held back without the network. Both groups get designs on half their
    // offers: with 80 offers and 16 held back, that is 32 on sale and 8 held back.
    const int takenCount = HasSupplierNetwork() ? 0 : eventCount;
    DistributeDesigns((Count(offers) - takenCount) / 2, false);
    DistributeDesigns(takenCount / 2, true);
}

void PartOffers::DistributeDesigns(int designCount, bool taken) {
    const std::vector<int> sizes = ChooseDesignSizes(designCount);
    int points = 0;
    for (int size : sizes) points += size;
    IntArray3 pool = FillDesignPointPool(points);

    const auto isPlain = [taken](const PartOffer& offer) { return !offer.part->design && offer.isTaken == taken; };
    for (int size : sizes) {
        // Required holds because the caller asks for designs on at most half of the matching
        // offers, so a plain one is left for each size.
        CarPart& part = *Required(PickOffer(offers, 0, Count(offers), isPlain)).part;
        for (int point = 0; point < size; ++point) part.AddDesignPoint(TakeDesignPoint(pool));
    }
}

PartOfferList PartOffers::GetCurrentOffers() const {
    // Capping the start keeps the last event's offers in view once the event index has passed the
    // end: with 80 offers, index 16 gives 75 and not 80.
    const int start =
        std::min(Game::PlayerChampionship().currentEventIndex * offersPerEvent, Count(offers) - offersPerEvent);
    if (start < 0) return {};
    PartOfferList current(offers.begin() + start, offers.begin() + start + offersPerEvent);
    // The copied list shares its offers with the catalogue, so prices drawn here are kept there,
    // although this method is const.
    for (const auto& offer : current) offer->EnsurePrice();
    return current;
}

bool PartOffers::IsListed(const PartOffer& offer) {
    return !offer.isPurchased && !Game::PlayerChampionship().IsSpecPart(offer.part->type);
}

int PartOffers::ReferenceLevelOf(CarPartType type, bool useHigher) {
    const Team* team = Game::FindPlayerTeam();
    if (!team) return 0;
    const int first = team->GetCar(0).GetPart(type).level;
    const int second = team->GetCar(1).GetPart(type).level;
    return useHigher ? std::max(first, second) : std::min(first, second);
}

Money PartOffers::ComputePrice(const CarPart& part) const {
    const PartLevelEntry& entry = GetLevelEntry();
    const float base = entry.GetTypePriceBase(part.type);
    // Prices compare with the player's weaker part as it is now, whereas the catalogue's levels
    // were drawn from the better part at its creation. A part below the weaker one counts as no
    // gain.
    const int levelGain = std::clamp(part.level - ReferenceLevelOf(part.type, false), 0, kMaxPricedLevelGain);
    float millions = base + static_cast<float>(levelGain) * entry.levelPriceFactor +
                     static_cast<float>(part.GetDesignTotal()) * entry.designPriceFactor;
    // In tier 0 an engine 40 levels up with two design points lists at 2.0 + 40 * 0.05 + 2 * 0.5 =
    // 5.0 million, and a discount can take it down to about 3.0. The type's base price is the
    // floor.
    if (RandomUtil::Chance()) millions *= Random::Range(entry.minPriceFactor, 1.0f);
    return MathUtility::RoundToThousand(Math::RoundToInt(std::max(millions, base) * 1'000'000.0f));
}

void PartOffers::Buy(std::shared_ptr<PartOffer> offer, std::function<void()> onPaid) {
    if (!IsListed(*offer) || offer->isTaken) return;
    offer->EnsurePrice();
    // The purchase text reads this shared argument, so it is set just before the lookup and
    // cleared after it to keep it out of later texts.
    TextArgs::partType = offer->part->type;
    const Transaction price{offer->GetPrice(), FinanceCategory::CarParts, TransactionType::Expense,
                            Localisation::GetText("Part.Purchase")};
    TextArgs::partType = CarPartType::None;

    // The callback holds the offer by shared pointer, so the offer outlives this call. It only
    // reserves: isPurchased stays false until CompletePurchase.
    const auto reserve = [catalogue = Ref(this), offer, onPaid] {
        catalogue->pendingPurchase = offer;
        if (onPaid) onPaid();
    };
    Game::Current().finance->ConfirmTransaction(reserve, {}, price, {.colour = TransactionColour::Purchase});
}

void PartOffers::CompletePurchase() {
    // A purchase must be pending here. The offer is marked before the pointer to it is cleared.
    Required(pendingPurchase).isPurchased = true;
    ClearPendingPurchase();
    Game::Current().player->seasonRecord.AddPartBought();
    UnlockAchievement(Achievement::PartBought);
}

void PartOffers::ClearPendingPurchase() {
    pendingPurchase.reset();
}

void PartOffers::RaiseNewOffersCounter() const {
    GameCounters& counters = *Game::Current().counters;
    const int onSale = HasSupplierNetwork() ? offersPerEvent : offersPerEvent - 1;
    // Taking the maximum keeps repeated calls from adding up: with 4 on sale, a counter at 2 rises
    // to 4 and one at 5 stays.
    counters.Set(GameCounter::NewPartOffers, std::max(counters.GetValue(GameCounter::NewPartOffers), onSale));
}

void PartOffers::OnRaceWeekendEnded() const {
    // The shop shuts with the season's last race, so nothing can be new until the next catalogue.
    if (Game::PlayerChampionship().IsLastEventFinished()) {
        Game::Current().counters->ResetCounter(GameCounter::NewPartOffers);
    } else {
        RaiseNewOffersCounter();
    }
}

void PartOffers::OnUpgradeCompleted(UpgradeId id) {
    if (id != UpgradeId::SupplierNetwork) return;
    for (const auto& offer : offers) offer->isTaken = false;
    // Every event's held-back offer is freed, but the current event gains just one, so the counter
    // rises by one.
    Game::Current().counters->Increment(GameCounter::NewPartOffers);
}

void PartOffers::Serialise(Archive& archive) {
    archive.InRange("tier", tier, kTopTier, kLowestTier)("offers", offers)("referenceLevels", referenceLevels);
    // The tier must be restored before this statement, since the upper limit comes from that
    // tier's row.
    archive.InRange("offersPerEvent", offersPerEvent, 0, GetLevelEntry().offersPerEvent)("pendingPurchase",
                                                                                         pendingPurchase);
    // The other methods dereference offers without a check, so a null is refused at loading. An
    // empty pendingPurchase is normal.
    archive.Require(!Contains(offers, nullptr), "a part offer is missing");
}
UNDERCUT_SAVED_TYPE(PartOffers);

}  // namespace undercut
