#include "support/game/CareerPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "client/ui/navigation/ScreenNames.h"
#include "model/car/PartTypeTable.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/offers/PartOffer.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverSearch.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "support/game/GarageActions.h"
#include "support/game/PeopleActions.h"
#include "support/game/PitWallActions.h"
#include "support/game/SetupActions.h"

namespace undercut {

namespace {

/// Presses without a change of screen or state, after which the game counts as stalled.
constexpr int kMostIdlePresses = 200;
/// Money that a keen manager keeps back, so that a purchase never leaves the team unable to race.
constexpr Money kReserve = 2'500'000;

GameStateId CurrentState() {
    return GameStateManager::CurrentId();
}

Money Balance() {
    return Game::Current().finance->GetBalance();
}

bool IsInSession() {
    const GameStateId state = CurrentState();
    return state == GameStateId::RaceGame || state == GameStateId::SessionRun;
}

}  // namespace

CareerPlayer::CareerPlayer(GameDriver& game, Manager manager, std::uint32_t seed)
    : game(game), manager(manager), dice(seed) {}

void CareerPlayer::StartCareer() {
    SetupActions::PlayMenuToHub(game);
}

CareerPlayer::SeasonReport CareerPlayer::PlaySeason() {
    const int year = Game::Current().clock->GetYear();
    SeasonReport report;
    bool seasonOver = false;
    std::string lastPlace;
    for (int idlePresses = 0;; ++idlePresses) {
        if (!seasonOver && Game::PlayerChampionship().IsLastEventFinished() &&
            CurrentState() == GameStateId::SeasonEnd) {
            report = Report();
            seasonOver = true;
        }
        const bool inNewSeason = Game::Current().clock->GetYear() > year;
        if (seasonOver && inNewSeason && CurrentState() == GameStateId::Management &&
            game.GetScreenName() == Screens::kHome && !GameDriver::FindTopPopup())
            return report;

        const std::string place = fmt::format("{} {}", static_cast<int>(CurrentState()), game.GetScreenName());
        if (place != lastPlace) idlePresses = 0;
        lastPlace = place;
        if (idlePresses == kMostIdlePresses) throw std::runtime_error("The career stalled " + game.Describe());
        Act();
    }
}

void CareerPlayer::Act() {
    // The first podium asks for a review, in a dialog that is no popup; its last button declines.
    const std::vector<UiControl> controls = game.Controls();
    if (!controls.empty() && controls.back().path.starts_with("SystemDialog")) {
        game.Press(*controls.back().object);
        game.Settle();
        return;
    }
    if (GameDriver::FindTopPopup()) return game.AnswerTopPopup();
    if (IsInSession() && !RaceSession::Current().finished) return PlaySession();
    if (CurrentState() == GameStateId::SessionPrepare && game.GetScreenName() == Screens::kRace)
        return PitWallActions::StartRace(game);
    if (manager == Manager::Keen && CurrentState() == GameStateId::Management && game.GetScreenName() == Screens::kHome)
        ManageWeek();
    // A keen manager takes the first of a graduating class into the team, where continue would let them all go.
    if (manager == Manager::Keen && game.GetScreenName() == Screens::kYoungDriverDetail &&
        Game::Current().youngDrivers->HasAny() && !Game::Current().youngDrivers->graduate) {
        PeopleActions::ChooseGraduate(game, 0);
        ++decisions["sign a prospect"];
        return;
    }
    if (!game.Press("continueButton")) ChooseWhatContinueWaitsFor();
    game.Settle();
}

void CareerPlayer::ChooseWhatContinueWaitsFor() {
    // A weekend starts once one of the sponsors' targets is chosen; a keen manager aims higher.
    if (game.GetScreenName() == Screens::kRaceWeekendPreview &&
        ((manager == Manager::Keen && game.Press("secondTarget")) || game.Press("firstTarget")))
        return;
    // A finished design, or a part that an event gave, waits for a car; the first car gets it.
    if (game.GetScreenName() == Screens::kPartFitting) {
        const bool designed = Game::Current().partDesign->HasFinishedJob();
        if (game.Press("car0")) {
            if (designed) ++decisions["fit a design"];
            return;
        }
    }
    // The weekend's report on the prospects goes on once each has been given its focus, or released.
    if (game.GetScreenName() == Screens::kYoungDriverReport) return PeopleActions::FocusOnProspects(game);
    // A graduating class waits for a choice.
    if (game.GetScreenName() == Screens::kYoungDriverDetail && game.Press("prospect0")) return;
    game.StepSeconds(1);
}

void CareerPlayer::PlaySession() {
    if (CurrentState() == GameStateId::RaceGame) {
        // Qualifying: each car goes out on the tyres that the garage offers.
        for (int seat = 0; seat < 2; ++seat) PitWallActions::SendOut(game, seat);
    }
    game.FinishSession();
}

void CareerPlayer::ManageWeek() {
    const int week = Game::Current().clock->GetCurrentWeek();
    if (week == managedWeek) return;
    managedWeek = week;
    Team& team = Game::PlayerTeam();

    for (int seat = 0; seat < 2; ++seat) {
        Driver& driver = team.GetSeatedDriver(seat);
        if (driver.development.points > 0)
            Try("spend points", [&] { return PeopleActions::SpendPoints(game, driver), true; });
    }

    SponsorManager& sponsors = *team.sponsors;
    for (int slot = 0; slot < SponsorManager::kSlotCount; ++slot) {
        if (sponsors.GetSlot(slot) || SponsorManager::IsSlotLocked(slot)) continue;
        const auto offers = sponsors.GetDealsForSlot(slot);
        if (offers.empty()) continue;
        Try("sign a sponsor", [&] { return GarageActions::SignSponsor(game, *offers.front()), true; });
        break;
    }

    if (Balance() < kReserve) return;
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    for (int index = 0; index < kUpgradeCount; ++index) {
        const auto id = static_cast<UpgradeId>(index);
        if (!upgrades.CanBuy(id) || UpgradeTable::GetItem(id).GetCost() > Balance() - kReserve) continue;
        Try("buy an upgrade", [&] { return GarageActions::BuyUpgrade(game, id), true; });
        break;
    }

    const PartDesignOffice& office = *Game::Current().partDesign;
    if (!office.HasJobs()) {
        // The design office works on the parts whose upgrade has been built, and the series allows.
        std::vector<CarPartType> designable;
        for (int index = 0; index < kCarPartTypeCount; ++index) {
            const auto type = static_cast<CarPartType>(index);
            if (upgrades.IsCompleted(UpgradeTable::GetDesignRequirement(type)) &&
                !Game::PlayerChampionship().IsSpecPart(type) &&
                PartTypeTable::GetDesignCost(type) < Balance() - kReserve)
                designable.push_back(type);
        }
        if (!designable.empty()) {
            const CarPartType type =
                designable[static_cast<size_t>(RandomUtil::Range(dice, 0, static_cast<int>(designable.size())))];
            constexpr GarageActions::DesignRoles kRoles{GarageActions::DesignRole::Level,
                                                        GarageActions::DesignRole::Condition,
                                                        GarageActions::DesignRole::Level};
            Try("design a part", [&] { return GarageActions::DesignPart(game, type, kRoles), true; });
        }
    }
    if (office.HasFinishedJob()) Try("fit a design", [&] { return GarageActions::FitFinishedDesign(game, 0), true; });

    if (week % 4 == 0) {
        const auto offers = Game::Current().partOffers->GetCurrentOffers();
        const auto affordable = std::ranges::find_if(offers, [](const auto& offer) {
            return !offer->heldBack && !offer->bought && offer->GetPrice() < (Balance() - kReserve) / 4;
        });
        if (affordable != offers.end())
            Try("buy and fit a part", [&] { return GarageActions::BuyAndFitPart(game, **affordable, 1), true; });
    }
    if (week % 8 == 2) Try("swap parts", [&] { return GarageActions::SwapParts(game, CarPartType::Brakes), true; });

    StaffRoster& roster = *team.staffRoster;
    if (week % 10 == 5 && !roster.GetCandidates().empty()) {
        const auto candidate = roster.GetCandidates().front();
        Try("hire staff", [&] { return PeopleActions::HireStaff(game, *candidate); });
    }
    if (week % 13 == 3 && Balance() > 2 * kReserve)
        Try("scout prospects", [&] { return PeopleActions::ScoutProspects(game), true; });

    // Now and then an offer far below what the next driver on the list asks for, which is mostly turned down.
    if (week % 13 == 1) {
        const PersonList<Driver> market = DriverSearch().Find();
        if (market.size() > 1) {
            Driver& target = *market[1];
            Try("be refused", [&] {
                if (!PeopleActions::SignDriver(game, target, PeopleActions::Offer::Stingy)) return true;
                ++decisions["sign a driver"];
                return false;
            });
        }
    }

    // Once in a while, the best driver who will talk, in place of the weaker seat if they are better.
    if (week % 13 == 8 && Balance() > kReserve) {
        const PersonList<Driver> market = DriverSearch().Find();
        const float weaker =
            std::min(team.GetSeatedDriver(0).stats.GetAbility(), team.GetSeatedDriver(1).stats.GetAbility());
        if (!market.empty() && market.front()->stats.GetAbility() > weaker) {
            Driver& target = *market.front();
            Try("sign a driver", [&] {
                if (PeopleActions::SignDriver(game, target)) return true;
                ++decisions["be refused"];  // By the driver, or by the game for want of money.
                return false;
            });
        }
    }
}

void CareerPlayer::Try(const std::string& decision, const std::function<bool()>& action) {
    try {
        if (action()) ++decisions[decision];
    } catch (const std::runtime_error& refusal) {
        // The screens may refuse, as they would a player; go back to where the week is managed.
        fmt::print(stderr, "could not {}: {}\n", decision, refusal.what());
        game.AnswerPopups();
    }
    if (game.GetScreenName() != Screens::kHome) game.ClickTab(Screens::kHome);
    game.AnswerPopups();
}

CareerPlayer::SeasonReport CareerPlayer::Report() const {
    SeasonReport report;
    const Championship& own = Game::PlayerChampionship();
    report.year = Game::Current().clock->GetYear();
    report.tier = own.GetTier();
    report.balance = Balance();
    for (int tier = 0; tier < kTierCount; ++tier) {
        const Championship& championship = *Game::Current().championships->GetChampionshipByTier(tier);
        std::vector<int> points;
        for (const auto& entry : championship.standings.GetTeamEntries()) {
            points.push_back(entry->GetPoints());
            if (&championship == &own && entry->team.Get() == &Game::PlayerTeam())
                report.position = entry->GetPosition();
        }
        std::ranges::sort(points, std::greater());
        std::ranges::copy(points | std::views::take(10), report.teamPoints[static_cast<size_t>(tier)].begin());
    }
    return report;
}

}  // namespace undercut
