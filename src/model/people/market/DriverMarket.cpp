/*
 * Keeps the active drivers in one list and the retired in another; a free driver is simply an
 * active one without a team. Drivers enter through AddDriver, move to the retired list in
 * RetireDriver, and are released by ProcessWeek once their last season is old enough. At the end
 * of a season RecordSeason must run before BeginOffSeason, because the contract intents depend on
 * the titles it counts.
 */
#include "model/people/market/DriverMarket.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/database/GameConstants.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameCounters.h"
#include "model/people/PersonRegistry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"

namespace undercut {
namespace {

bool HasPlayerTeamWonTitle(int year) {
    // A promotion has moved the team on by now.
    const Team& team = Game::PlayerTeam();
    const ChampionshipSeasonRecord* season = team.previousChampionship->history.FindSeason(year);
    // A season that is not on record, or one without this team in its standings, counts as no
    // title.
    const ChampionshipStandingsEntry* entry = season ? season->standings.FindEntry(team) : nullptr;
    return entry && entry->GetPosition() == 1;
}

bool HasDriverWonTitle(const Driver& driver, int year) {
    const CareerSeasonRecord* record = driver.careerHistory->GetRecordForYear(year);
    // A champion who has lost their seat does not count. The titles come from RecordSeason.
    return !driver.IsUnattached() && record && record->titles > 0;
}

template <class Key, class Field>
Driver* FindDriverWith(const DriverMarket::DriverList& drivers, const Key& key, Field field) {
    // The field is read through the shared pointer, so a null in the list would crash here;
    // Serialise rejects such data.
    const auto found = std::ranges::find(drivers, key, field);
    return found == drivers.end() ? nullptr : found->get();
}

}  // namespace

UNDERCUT_SAVED_TYPE(DriverMarket);

void DriverMarket::Initialise() {
    GameDatabase::Get().driverTemplateTable.CreateFreeDrivers();
}

void DriverMarket::ProcessWeek() {
    Game& game = Game::Current();
    // Walks a copy, since erasing from the list itself would break the loop. The copy also keeps
    // the driver alive until Release has been called.
    for (const auto& driver : DriverList(retiredDrivers)) {
        const CareerSeasonRecord* last = driver->careerHistory->GetLastRecord();
        // With historyYears at 5, a driver whose last season was 2020 is kept through 2025 and
        // goes in 2026. One without any record goes at once.
        if (last && game.clock->GetYear() - last->year <= GameConstants::historyYears) continue;
        std::erase(retiredDrivers, driver);
        game.persons->Release(*driver);
    }
}

void DriverMarket::RecordSeason() {
    for (const auto& driver : drivers) {
        if (!driver->IsUnattached()) driver->careerHistory->RecordCurrentSeason(true);
    }
    // A champion who has since left the series took the title with the team he raced for in it.
    for (const auto& championship : Game::Current().championships->championships) {
        for (const auto& row : championship->standings.GetDriverEntries()) {
            // A table has a first place even when nobody has raced, so a leader without a race
            // gets no title.
            if (row->GetPosition() == 1 && row->races > 0) row->driver->careerHistory->CountTitle(*championship);
        }
    }
}

void DriverMarket::UpdateContractIntents(bool seasonEnd) {
    Game::Current().counters->ResetCounter(GameCounter::NewMarketDrivers);
    const int year = Game::Current().clock->GetYear();
    // Outside the end of a season the title checks are skipped and every driver is told that there
    // were none.
    const bool teamTitle = seasonEnd && HasPlayerTeamWonTitle(year);
    for (const auto& driver : drivers) {
        driver->contract.UpdateSeasonEndIntent(seasonEnd, seasonEnd && HasDriverWonTitle(*driver, year), teamTitle);
    }
}

void DriverMarket::BeginOffSeason() {
    offSeason = true;
    lists.Clear();
    // The lists are emptied first so that no old plan survives. Planning and news come before
    // UpdateContractIntents, so they run before it changes the drivers' intents.
    lists.PlanMoves();
    Game::PlayerTeam().driverTransfers->PostRenewalNews();
    UpdateContractIntents(true);
}

void DriverMarket::EndOffSeason() {
    offSeason = false;
    lists.Clear();
}

void DriverMarket::AddDriver(Driver& driver) {
    drivers.push_back(Share(driver));
}

void DriverMarket::RetireDriver(Driver& driver) {
    // Joins the new list before leaving the old one, so that the market holds the driver
    // throughout.
    retiredDrivers.push_back(Share(driver));
    std::erase(drivers, retiredDrivers.back());

    // Read before the contract is released, while the driver still leads to the team. It can be
    // null, and then there is no table to sort.
    Championship* championship = driver.GetTeam()->championship;
    driver.contract.Release();
    if (championship) championship->standings.Sort();
}

void DriverMarket::EnsureFreeDrivers() {
    // The free drivers are counted once, and each new one has no team and so adds one: with a
    // limit of 20 and 17 free, three are created.
    for (int count = Count(GetFreeDrivers()); count < GameConstants::transferListLimit; ++count) {
        CreateRandomDriver(RandomUtil::GaussianClamped(0.5f, 0.25f, 0, 0.6f));
    }
}

Driver& DriverMarket::CreateRandomDriver(float quality) {
    Driver& driver = *Game::Current().persons->Create<Driver>();
    SetUpNewDriver(driver, 19, 22, false);
    // The quality sets the mean, so 0.5 centres the attributes on half of kMax; the spread of 5 is
    // in attribute points.
    driver.stats.RandomiseAttributes(BoundedStat::kMax * quality, 5);
    driver.stats.marketability.RandomiseUniform();
    driver.stats.secondValue.RandomiseUniform();
    driver.contract.UpdateSeasonEndIntent(false, false, false);
    AddDriver(driver);
    return driver;
}

Driver& DriverMarket::CreateInterimDriver() {
    Driver& driver = *Game::Current().persons->Create<Driver>();
    SetUpNewDriver(driver, 22, 31, false);
    driver.stats.RandomiseAttributes(2, 1);
    // Must follow the draw, because it copies the drawn values into the ceilings. With an empty
    // pool as well, this driver is not meant to grow.
    driver.stats.FreezePotential();
    driver.development.pool = 0;
    AddDriver(driver);
    return driver;
}

void DriverMarket::SetUpNewDriver(Driver& driver, int minAge, int maxAge, bool young) {
    constexpr int kYearsBeforePeak = 5;
    driver.AssignNewId();
    driver.gender = RandomUtil::Chance() ? Gender::Female : Gender::Male;
    driver.RandomiseNationalityAndName();
    // When young is set, the given ages are ignored and 17 to 20 applies.
    const int age = young ? RandomUtil::RangeInclusive(17, 20) : RandomUtil::RangeInclusive(minAge, maxAge);
    driver.SetAge(age);
    driver.portrait.GenerateRandom(driver.gender, true, false);
    driver.DrawRetirementAge(age + kYearsBeforePeak);
}

int DriverMarket::GenerateDriverId() const {
    constexpr int kFirstRandomId = 100;  // Above those of the drivers that every career starts with.
    for (;;) {
        const int id = RandomUtil::Range(kFirstRandomId, std::numeric_limits<int>::max());
        // Retired drivers keep their ids until they are released, so both lists are searched. The
        // range is so much larger than the number of drivers that a free id turns up quickly.
        if (!FindDriverById(id) && !FindDriverWith(retiredDrivers, id, &Driver::driverId)) return id;
    }
}

DriverMarket::DriverList DriverMarket::GetFreeDrivers() const {
    // The result is a separate list, so callers can add or retire drivers while they walk it.
    DriverList free;
    std::ranges::copy_if(drivers, std::back_inserter(free), &Driver::IsUnattached);
    return free;
}

int DriverMarket::GetDriverCount() const {
    return Count(drivers);
}

Driver& DriverMarket::GetDriverAt(int index) const {
    return *At(drivers, index);
}

Driver& DriverMarket::GetRandomDriver() const {
    // Needs at least one active driver, since an empty list has no valid index.
    return GetDriverAt(Random::Range(0, GetDriverCount()));
}

Driver* DriverMarket::FindDriverById(int id) const {
    return FindDriverWith(drivers, id, &Driver::driverId);
}

Driver* DriverMarket::FindDriverByGuid(const Guid& id) const {
    return FindDriverWith(drivers, id, &Driver::uniqueId);
}

bool DriverMarket::ContainsDriver(const Driver& driver) const {
    // Compares object identity, not ids, and is false for a retired driver.
    return Contains(drivers, Share(driver));
}

void DriverMarket::Serialise(Archive& archive) {
    archive("drivers", drivers)("retiredDrivers", retiredDrivers)("lists", lists)("offSeason", offSeason);
    // The other methods dereference entries without a test, so a null must be stopped here.
    archive.Require(!Contains(drivers, nullptr) && !Contains(retiredDrivers, nullptr), "a driver is missing");
}

}  // namespace undercut
