/*
 * Runs a racing team through set-up, race weekends and season changes, and works out its standing
 * and ratings. `InitialiseOwnedParts` gives a new team the parts of a rival;
 * `InitialisePlayerTeam` then turns it into the player's by adding sponsors and staff and dropping
 * the production process. From then on the presence of `productionProcess` decides which path
 * several methods take, while `IsPlayerTeam` compares with the team that the game has on record.
 * Overall ratings come from stored prestige in a single event and from the championship table in a
 * career, where `UpdateStanding` has to refresh them.
 */
#include "model/people/team/Team.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/car/development/ProductionProcess.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

constexpr int kMinSimRating = 4;
constexpr int kMaxSimRating = 20;  // Excluded.
constexpr float kFewestCareerStars = 2.0f;

// A career opens with one driver who is about to improve and one who plainly needs replacing.
constexpr float kPromisingDriverPool = 0.9f;
constexpr float kWeakDriverMeanAttribute = 3.0f;
constexpr float kWeakDriverAttributeSpread = 1.0f;
constexpr int kWeakDriverCooldownMonths = 12;

// A relegated team's parts fall between those of the best and the sixteenth car of its new series.
constexpr int kRelegatedWorstEntry = 15;

}  // namespace

Team::Team() = default;
Team::~Team() = default;

void Team::InitialiseOwnedParts() {
    simRating = RandomUtil::Range(kMinSimRating, kMaxSimRating);
    productionProcess = std::make_unique<ProductionProcess>();
    productionProcess->team = this;
    cars = std::make_unique<TeamCars>();
    cars->CreateCars(*this);
    driverTransfers = std::make_unique<TeamDriverTransfers>();
    driverTransfers->SetTeam(*this);
}

// In a career both drivers have to be seated beforehand, since `PrepareStartingDrivers` throws on
// an empty seat.
void Team::InitialisePlayerTeam() {
    Game& game = Game::Current();
    // Comes first, so that `IsPlayerTeam` already holds during the set-up calls that follow.
    game.player->team = this;
    sponsors = std::make_unique<SponsorManager>();
    sponsors->Initialise(*this);
    staffRoster = std::make_unique<StaffRoster>();
    staffRoster->Initialise(*this);
    if (!game.IsSingleEvent()) {
        AdoptPlayerIdentity();
        PrepareStartingDrivers();
        cars->ApplyTuningRatings();
    }
    game.driverMarket->UpdateContractIntents(false);
    // Turns `HasProductionProcess` false, which other methods read as this being the player's
    // team.
    productionProcess.reset();
}

void Team::AdoptPlayerIdentity() {
    const PlayerTeamSetup& setup = Game::Current().player->teamSetup;
    logo = setup.identity;
    colours = setup.colours;
    textureId = setup.textureId;
    name = setup.identity.name;
}

// Shapes the opening line-up: seat 1 becomes the weak driver and seat 0 the promising one. Names
// and portraits are drawn last, once the random change of gender is made, so that a portrait is
// generated from the driver's final data.
void Team::PrepareStartingDrivers() {
    GetSeatedDriver(RandomUtil::Chance() ? 1 : 0).gender = Gender::Female;

    Driver& weak = GetSeatedDriver(1);
    weak.stats.RandomiseAttributes(kWeakDriverMeanAttribute, kWeakDriverAttributeSpread);
    weak.stats.FreezePotential();
    weak.development.SetPoints(0, false);
    weak.development.pool = 0.0f;
    weak.contract.SetWageFromCurve();
    weak.contract.StartCooldown(kWeakDriverCooldownMonths, CooldownReason::Signed);

    GetSeatedDriver(0).development.pool = kPromisingDriverPool;

    for (const auto& driver : drivers) {
        driver->RandomiseNationalityAndName();
        driver->portrait.GenerateForPerson(*driver);
    }
}

// A team that has a process keeps it as it is. A new one is attached before the configuration,
// which returns early for a team without one.
void Team::EnsureProductionProcess() {
    if (productionProcess) return;
    productionProcess = std::make_unique<ProductionProcess>();
    productionProcess->team = this;
    TeamList::ConfigureFromDefinition(*this);
}

bool Team::IsPlayerTeam() const {
    return Game::FindPlayerTeam() == this;
}

Driver* Team::GetDriver(int seat) const {
    return At(drivers, seat).get();
}

Driver& Team::GetSeatedDriver(int seat) const {
    return Required(At(drivers, seat));
}

Driver* Team::GetRandomDriver() const {
    return GetDriver(Random::Range(0, kDriverCount));
}

int Team::IndexOfDriver(const Person& person) const {
    return FindSeat(&person);
}

int Team::FindSeat(const Person* person) const {
    for (int seat = 0; seat < kDriverCount; ++seat) {
        if (GetDriver(seat) == person) return seat;
    }
    return -1;
}

// The new driver takes the seat whether or not someone holds it, and the contract of a displaced
// driver is not touched here. Reserves get a contract but no seat. The term is counted from the
// current year: if the clock stands at year 5, an end year of 7 makes it 2.
void Team::SetDriver(Driver& driver, int contractEndYear, Money wage, DriverStatus status) {
    if (status != DriverStatus::Reserve) At(drivers, ChooseSeat(status)) = Share(driver);
    const int years = contractEndYear - Game::Current().clock->GetYear();
    driver.contract.Apply(ContractTerms::ForDriver(wage, 0, status, years), *this, false);
}

// Lead takes seat 0 in any case, and Equal takes it only while it is empty; otherwise the answer
// is seat 1, even if someone sits there.
int Team::ChooseSeat(DriverStatus status) const {
    const bool takesFirst = status == DriverStatus::Lead || (status == DriverStatus::Equal && !drivers[0]);
    return takesFirst ? 0 : 1;
}

int Team::GetAverageDriverRating() const {
    if (!drivers[0] || !drivers[1]) return 0;
    // Each ability loses its fraction before the sum, and the whole-number division can drop
    // another half: 12.9 and 15.2 give (12 + 15) / 2 = 13.
    return (static_cast<int>(drivers[0]->stats.GetAbility()) + static_cast<int>(drivers[1]->stats.GetAbility())) /
           kDriverCount;
}

StaffMember* Team::GetStaff(int slot) const {
    return staffRoster ? staffRoster->GetStaff(slot) : nullptr;
}

// Lists the slots by hand, so a change to `kStaffCount` has to be matched here. Empty slots, and
// all slots of a rival, are null.
std::array<StaffMember*, Team::kStaffCount> Team::GetStaffRecords() const {
    return {GetStaff(0), GetStaff(1), GetStaff(2)};
}

int Team::IndexOfStaff(const Person& person) const {
    return IndexOf(GetStaffRecords(), &person);
}

void Team::SetStaff(StaffMember& staff, int slot, int raceCount, Money wage, Money signingFee) {
    staff.contract.Apply(ContractTerms::ForStaff(raceCount, wage, signingFee), *this, false);
    Required(staffRoster).SetStaff(staff, slot);
}

ChampionshipStandingsEntry* Team::GetStandingEntry() const {
    return championship->standings.FindEntry(*this);
}

int Team::GetStandingPosition() const {
    return Required(GetStandingEntry()).GetPosition();
}

// Maps the place in the table to one scale over the three tiers. In a ten-team series position 4
// gives 1 - 3/9 = 0.67 within the tier; one tier above the lowest, that becomes (0.67 + 1) / 3 =
// 0.56. The last of a tier and the leader of the tier below get the same figure.
void Team::UpdateStanding() {
    standingPosition = GetStandingPosition();
    const auto lastIndex = static_cast<float>(championship->standings.GetTeamEntryCount() - 1);
    const float withinTier = 1.0f - static_cast<float>(standingPosition - 1) / lastIndex;
    const auto tiersBelow = static_cast<float>(kLowestTier - championship->GetTier());
    starRating = Math::Clamp01((withinTier + tiersBelow) / kTierCount);
}

// A negative result places this team first. On equal points the subtraction gives -1 for the
// player's team, 1 for a rival compared with it and 0 between rivals.
int Team::CompareTo(const Team& other) const {
    const int points = Required(GetStandingEntry()).GetPoints();
    const int otherPoints = Required(other.GetStandingEntry()).GetPoints();
    if (points != otherPoints) return points > otherPoints ? -1 : 1;
    return static_cast<int>(other.IsPlayerTeam()) - static_cast<int>(IsPlayerTeam());
}

float Team::GetRating01() const {
    return Game::Current().IsSingleEvent() ? prestige : starRating;
}

float Team::GetStars() const {
    if (Game::Current().IsSingleEvent()) return GetPrestigeStars();
    // A career has a floor of two stars, so even a `starRating` of 0 shows 2; a single event has
    // none.
    return std::max(kFewestCareerStars, starRating * GameConstants::ratingScale);
}

float Team::GetPrestigeStars() const {
    return prestige * GameConstants::ratingScale;
}

float Team::GetPrestigeStarsPlusOne() const {
    return GetPrestigeStars() + 1.0f;
}

float Team::GetEngineerRating() const {
    if (HasProductionProcess() || Game::Current().IsSingleEvent()) return engineerRating;
    float sum = 0.0f;
    for (const StaffMember* member : GetStaffRecords()) {
        if (member) sum += member->stats.GetAttribute(StaffAttribute::Engineering).GetNormalised();
    }
    // Divides by all three slots, so an empty one counts as 0: 0.9, 0.6 and a gap give 0.5.
    return sum / kStaffCount;
}

int Team::GetSponsorAppeal() const {
    int appeal = GetSeatedDriver(0).stats.GetMarketability() + GetSeatedDriver(1).stats.GetMarketability();
    if (!HasProductionProcess()) {
        const UpgradeManager& upgrades = *Game::Current().upgrades;
        if (upgrades.IsCompleted(UpgradeId::MarketingOffice)) appeal += 1;
        if (upgrades.IsCompleted(UpgradeId::MediaCentre)) appeal += 2;
    }
    return appeal;
}

void Team::StepProductionProcess(std::vector<PartUpgradeNews>& news) {
    if (productionProcess) productionProcess->Tick(news);
}

void Team::ProcessAfterRaceWeekend() {
    if (IsPlayerTeam()) {
        sponsors->ProcessWeekend();
        staffRoster->Update();
        Game::Current().partOffers->OnRaceWeekendEnded();
    }
    for (int seat = 0; seat < kDriverCount; ++seat) {
        Driver& driver = GetSeatedDriver(seat);
        driver.contract.DecrementRemaining();
        driver.development.Update();
        driver.traits.Tick();
    }
}

void Team::StartNewSeason() {
    previousChampionship = championship;
    UpdateStanding();
}

void Team::ResetForNewSeason() {
    if (productionProcess) {
        productionProcess->StartSeason();
        return;
    }
    for (int index = 0; index < TeamCars::kCarCount; ++index) GetCar(index).RollUnlockThresholds();
}

void Team::RefreshSponsorOffers() {
    if (sponsors) sponsors->RefreshDeals();
}

void Team::ApplyUpgradeToDrivers(UpgradeId upgrade) {
    if (HasProductionProcess()) return;
    for (const auto& driver : drivers) {
        if (driver && driver->HasTeamUpgrades()) driver->stats.ApplyUpgrade(upgrade);
    }
}

Car& Team::GetCar(int index) const {
    return Required(cars).GetCar(index);
}

void Team::SetPartLevelOnBothCars(CarPartType type, int level) {
    if (!cars) return;
    for (int index = 0; index < TeamCars::kCarCount; ++index) {
        Car& car = GetCar(index);
        car.GetPart(type).level = level;
        car.GetPart(type).design.reset();
        // Runs after the level and design are changed, so that the unlocks are worked out from the
        // new part.
        car.RecomputeUnlocks();
    }
}

void Team::RelevelPartsForChampionship() {
    if (!championship) return;
    const PartRanking& ranking = *championship->runner->parts;
    for (CarPartType type : kCarPartTypes) {
        const RankingEntry* worst = ranking.GetEntry(kRelegatedWorstEntry, type);
        // A ranking without a sixteenth entry leaves this and the remaining part types as they
        // are.
        if (!worst) return;
        // One draw per part type serves both cars. If the sixteenth entry is worth 20 and the best
        // 50, the level falls in that range, cut to a whole number.
        const int level = static_cast<int>(Random::Range(worst->value, ranking.GetEntry(0, type)->value));
        for (int index = 0; index < TeamCars::kCarCount; ++index) GetCar(index).GetPart(type).level = level;
    }
}

void Team::Serialise(Archive& archive) {
    GameEntity::Serialise(archive);
    archive("id", id)("definitionKey", definitionKey)("createdYear", createdYear)("simRating", simRating);
    archive("engineerRating", engineerRating)("prestige", prestige);
    archive("championship", championship)("previousChampionship", previousChampionship);
    archive("standingPosition", standingPosition)("starRating", starRating);
    archive("drivers", drivers)("cars", cars)("driverTransfers", driverTransfers);
    archive("sponsors", sponsors)("staffRoster", staffRoster)("productionProcess", productionProcess);
    archive("colours", colours)("textureId", textureId)("logo", logo)("countryCode", countryCode);
    archive("presentationIndexA", presentationIndexA)("presentationIndexB", presentationIndexB);
    // The `NoTeam` placeholder has no cars or drivers and would not pass this check.
    archive.Require(cars && driverTransfers && drivers[0] && drivers[1], "a team lacks its cars or drivers");
    archive.Require(productionProcess || (sponsors && staffRoster), "a team is neither a rival's nor the player's");
}
UNDERCUT_SAVED_TYPE(Team);

// Everything but the process keeps its default, so `GetDriver` gives null and `GetCar` throws.
NoTeam::NoTeam() {
    // Having a production process is what marks a team as not being the player's.
    productionProcess = std::make_unique<ProductionProcess>();
    productionProcess->team = this;
}

}  // namespace undercut
