#include "model/people/market/TeamDriverTransfers.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/RandomUtil.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/people/PersonNews.h"
#include "model/people/TuningConstants.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/standings/CareerHistory.h"

namespace undercut {
namespace {

constexpr int kFillerContractYears = 1;
constexpr int kFillerProtectionMonths = 6;
constexpr int kInductionPoints = 5;

bool IsUpForRenewal(const Driver& driver) {
    return driver.contract.HasExpired() && !driver.contract.interim;
}

void StartReleaseCooldown(Driver& driver) {
    driver.contract.StartCooldown(GameConstants::replacedContractMonths, CooldownReason::Rebuffed);
}

}  // namespace

UNDERCUT_SAVED_TYPE(TeamDriverTransfers);

void TeamDriverTransfers::SetTeam(Team& owner) {
    team = owner;
}

void TeamDriverTransfers::CompleteSigning(Driver& incoming, Driver* outgoing, const ContractTerms& terms) {
    // With no outgoing driver, or when the incoming one already has a seat here, this is a renewal
    // and outgoing plays no part.
    const bool newSigning = outgoing && team->IndexOfDriver(incoming) < 0;
    if (newSigning && !incoming.IsUnattached() && incoming.IsRetiring()) {
        // Leaving the present seat would end their career on the spot.
        Log::ErrorFormat("{} is retiring and cannot change teams", incoming.name);
        return;
    }

    // Kept before the new terms overwrite it. Going from 100 to 120 sets the first flag below,
    // while staying at 100 does not.
    const Money oldWage = incoming.contract.amount;
    if (newSigning) {
        SignNewDriver(incoming, *outgoing, terms);
    } else {
        incoming.contract.Renew(terms);
        // A renewed status settles the teammate's as a signing does, so a team never has two lead drivers.
        if (team->IndexOfDriver(incoming) >= 0 && incoming.GetTeammate()) SetTeammateStatus(incoming, terms.teamStatus);
    }

    // After a signing the newcomer is already seated, so the leaver is not among these two. The
    // team-mate gets the third flag for a signing but not for a renewal.
    for (const auto& driver : team->drivers) {
        const bool signedNow = driver.get() == &incoming;
        driver->traits.OnContractSigned(signedNow && oldWage < terms.amount, signedNow, !signedNow && newSigning);
    }
    if (team->IsPlayerTeam()) Game::Current().finance->ProjectDriverWages();
}

int TeamDriverTransfers::GetSigningEndYear(const Driver& driver, int lengthType) const {
    // A renewal dates itself. A new contract goes by the series' calendar: by its last race it counts from next season.
    if (team->IndexOfDriver(driver) >= 0) return driver.contract.GetEndYear(lengthType);
    return team->championship->GetContractEndYear(lengthType);
}

Driver* TeamDriverTransfers::ReleaseDriver(Driver& driver) {
    // Null here means that nobody was free, and the driver then keeps the seat.
    if (!team->IsPlayerTeam()) return ReplaceWithFreeDriver(driver);
    StartReleaseCooldown(driver);
    return ReplaceWithInterimDriver(driver);
}

bool TeamDriverTransfers::IsSeatUpForRenewal(int seat) const {
    return IsUpForRenewal(team->GetSeatedDriver(seat));
}

bool TeamDriverTransfers::IsAnySeatUpForRenewal() const {
    return IsSeatUpForRenewal(0) || IsSeatUpForRenewal(1);
}

void TeamDriverTransfers::PostRenewalNews() {
    for (const auto& driver : team->drivers) {
        if (IsUpForRenewal(*driver)) PostNewsAbout(*driver, FeedCategory::ContractEnding);
    }
}

bool TeamDriverTransfers::ProcessContractEnds() {
    // Both seats are settled before the results are combined, as a short-circuit would skip the
    // second. The second driver may thus be compared with a newcomer in the first seat.
    const bool first = ProcessContractEnd(team->GetSeatedDriver(0));
    const bool second = ProcessContractEnd(team->GetSeatedDriver(1));
    return first || second;
}

bool TeamDriverTransfers::ProcessContractEnd(Driver& driver) {
    if (!IsUpForRenewal(driver)) return false;

    if (team->IsPlayerTeam()) {
        EndPlayerDriverContract(driver);
    } else if (driver.stats.GetRating() > Required(driver.GetTeammate()).stats.GetRating() || RandomUtil::Chance()) {
        // The higher rated of the two is certain to stay; the other one, or either on equal
        // ratings, stays only by chance.
        Log::MessageFormat("{} stays with {}", driver.name, team->name);
        driver.contract.RenewAtRandomLength();
    } else {
        Log::MessageFormat("{} is dropped by {}", driver.name, team->name);
        ReleaseDriver(driver);
    }
    return true;
}

void TeamDriverTransfers::Serialise(Archive& archive) {
    archive("team", team);
}

void TeamDriverTransfers::SignNewDriver(Driver& incoming, Driver& outgoing, const ContractTerms& terms) {
    Game& game = Game::Current();
    // The old contract has to end before the new one is applied, or the release would undo it. The
    // former team also refills its seat here.
    if (!incoming.IsUnattached()) incoming.GetTeam()->driverTransfers->ReleaseDriver(incoming);
    incoming.contract.Apply(terms, *team, false);
    incoming.contract.StartCooldown(GameConstants::signedContractMonths, CooldownReason::Signed);

    if (team->IsPlayerTeam()) {
        StartReleaseCooldown(outgoing);
        game.player->seasonRecord.CountDriverSigning();
        incoming.stats.ApplyTeamUpgrades();
        if (game.upgrades->IsCompleted(UpgradeId::InductionProgramme)) {
            incoming.development.SetPoints(incoming.development.points + kInductionPoints, false);
        }
    }
    PutDriverInSeat(incoming, outgoing);
    game.driverMarket->EnsureFreeDrivers();
}

Driver* TeamDriverTransfers::ReplaceWithInterimDriver(Driver& driver) {
    Driver& standIn = Game::Current().driverMarket->CreateInterimDriver();
    const auto terms = ContractTerms::ForDriver(TuningConstants::defaultDriverContractAmount, 0, DriverStatus::Second,
                                                kFillerContractYears);
    // Marked as interim, so that leaving the seat means retirement and not a return to the market.
    standIn.contract.Apply(terms, *team, true);
    PutDriverInSeat(standIn, driver);
    standIn.traits.OnContractSigned(false, true, false);
    Game::Current().finance->ProjectDriverWages();
    return &standIn;
}

Driver* TeamDriverTransfers::ReplaceWithFreeDriver(Driver& driver) {
    Driver* successor = DriverMarketLists::FindNearestFreeDriver(*team);
    if (!successor) return nullptr;

    // However able the newcomer, the driver who stayed leads the team, and seating the newcomer as second says so.
    DriverContract& contract = successor->contract;
    const Money wage = contract.GetWageDemand(team->championship->GetEventCount());
    contract.Apply(ContractTerms::ForDriver(wage, 0, DriverStatus::Second, kFillerContractYears), *team, false);
    contract.StartCooldown(kFillerProtectionMonths, CooldownReason::Signed);
    PutDriverInSeat(*successor, driver);
    Game::Current().driverMarket->EnsureFreeDrivers();
    return successor;
}

void TeamDriverTransfers::PutDriverInSeat(Driver& incoming, Driver& outgoing) {
    // The outgoing driver must still be in the seat, as that is how it is found.
    At(team->drivers, team->IndexOfDriver(outgoing)) = Share(incoming);
    team->championship->standings.AddEntry(incoming);
    RemoveOutgoingDriver(outgoing);
    SetTeammateStatus(incoming, incoming.contract.teamStatus);
    incoming.traits.RemoveTeamBoundTraits();
    outgoing.traits.RemoveTeamBoundTraits();
    team->championship->runner->RunAll();
    RefreshAllStandings();
}

void TeamDriverTransfers::RemoveOutgoingDriver(Driver& driver) {
    DriverMarket& market = *Game::Current().driverMarket;
    if (driver.contract.interim || driver.IsRetiring()) {
        team->championship->standings.RemoveEntry(driver);
        market.RetireDriver(driver);
        return;
    }
    // In the off-season the whole season has been recorded already.
    if (!market.IsOffSeason()) driver.careerHistory->RecordCurrentSeason(false);
    driver.contract.Release();
    if (team->IsPlayerTeam()) driver.stats.RemoveTeamUpgrades();
}

void TeamDriverTransfers::SetTeammateStatus(const Driver& driver, DriverStatus status) {
    DriverStatus& other = Required(driver.GetTeammate()).contract.teamStatus;
    // A reserve keeps that status. Otherwise the pair is balanced: if the given status is Lead, a
    // team-mate who was also Lead becomes Second.
    if (other == DriverStatus::Reserve) return;
    other = status == DriverStatus::Second ? DriverStatus::Lead
            : status == DriverStatus::Lead ? DriverStatus::Second
                                           : DriverStatus::Equal;
}

void TeamDriverTransfers::EndPlayerDriverContract(Driver& driver) {
    DriverMarket& market = *Game::Current().driverMarket;
    // Noted for PlaceDepartingDrivers, which looks for a rival seat once the release below has
    // freed the driver.
    if (!driver.contract.interested) market.lists.AddDepartingDriver(driver);

    std::function<void()> onRead;
    // The signal belongs to the last post only. If both contracts end, the post for seat 0 goes
    // without it and the one for seat 1 carries it; if only seat 0 ends, that post does. The seat
    // has to be asked for before the release empties it.
    const bool lastToEnd = driver.GetSeatIndex() == 1 || !IsSeatUpForRenewal(1);
    if (lastToEnd && market.IsOffSeason()) onRead = [] { Game::Current().driverMarket->contractNewsRead.Emit(); };
    PostNewsAbout(driver, FeedCategory::ContractEnded, std::move(onRead));
    ReleaseDriver(driver);
}

void TeamDriverTransfers::RefreshAllStandings() {
    for (const auto& championship : Game::Current().championships->championships) {
        // Sorted first, so that the ranking step works on the new order.
        championship->standings.Sort();
        championship->runner->RunStep(RankingStep::Drivers);
    }
}

}  // namespace undercut
