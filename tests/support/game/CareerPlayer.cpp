#include "support/game/CareerPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <ranges>

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/ui/navigation/ScreenNames.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/PartTypeTable.h"
#include "model/car/development/MidSeasonReview.h"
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
#include "model/save/SaveSystem.h"
#include "model/season/calendar/RaceResultList.h"
#include "model/season/calendar/RaceWeekend.h"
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
/// The share of a season's income that a keen manager lets its drivers' wages and fees take, by tier (top first).
/// The upper series' designs bring more than an abler driver would.
constexpr std::array kDriverShareOfIncome = {0.35f, 0.4f, 0.45f};
/// Money that a keen manager keeps back, so that a purchase never leaves the team unable to race.
constexpr Money kReserve = 2'500'000;
/// How much abler than the weaker seat a driver must be to be signed in the middle of a contract.
constexpr float kDriverMargin = 3.0f;
/// What precision machining adds to a design's level and condition, as the design screen shows it.
constexpr int kPrecisionMachiningBonus = 25;
/// The share of the investment cap that next year's car is funded to, by tier (top first). In the lowest series the
/// best odds, a little below the cap, are the best buy; in the upper ones a design brings more for the money.
constexpr std::array kInvestmentTargetFifths = {2, 3, 4};

GameStateId CurrentState() {
    return GameStateManager::CurrentId();
}

Money Balance() {
    return Game::Current().finance->GetBalance();
}

/// The facilities built so far.
int CountUpgrades() {
    int built = 0;
    for (int index = 0; index < kUpgradeCount; ++index)
        built += Game::Current().upgrades->IsCompleted(static_cast<UpgradeId>(index)) ? 1 : 0;
    return built;
}

/// What a staff member adds to a design, on its level and on its condition.
int GetDesignSkill(const StaffMember& member) {
    return member.stats.GetFirstAttributeValue() + member.stats.GetSecondAttributeValue();
}

/// The investment points that next year's car is funded to.
int GetInvestmentTarget() {
    const MidSeasonReview& review = *Game::Current().midSeasonReview;
    const auto tier = static_cast<size_t>(Game::PlayerChampionship().GetTier());
    return review.cap * kInvestmentTargetFifths.at(tier) / MidSeasonReview::kBandCount;
}

/// The money that next year's car still needs, were it invested at the first weekend that allows it. Nothing once
/// the season's last race has been run.
Money GetInvestmentStillNeeded() {
    const MidSeasonReview& review = *Game::Current().midSeasonReview;
    const Championship& championship = Game::PlayerChampionship();
    const int shortfall = GetInvestmentTarget() - review.GetInvestmentAmount(review.pointsPerWeekend);
    const int weekends = championship.GetEventCount() - championship.currentEventIndex -
                         std::max(championship.GetEventsToMidSeason(), 0);
    if (shortfall <= 0 || weekends <= 0 || championship.IsLastEventFinished()) return 0;
    const int pointsPerLevel = (review.GetRateAfterInvesting(1) - review.pointsPerWeekend) * weekends;
    return (shortfall + pointsPerLevel - 1) / pointsPerLevel * MidSeasonReview::kCostPerInvestmentLevel;
}

/// What may be spent this week on anything but next year's car.
Money GetSpareMoney() {
    return Balance() - kReserve - GetInvestmentStillNeeded();
}

bool IsInSession() {
    const GameStateId state = CurrentState();
    return state == GameStateId::RaceGame || state == GameStateId::SessionRun;
}

}  // namespace

CareerPlayer::CareerPlayer(GameDriver& game, Manager manager) : game(game), manager(manager) {}

void CareerPlayer::StartCareer() {
    SetupActions::PlayMenuToHub(game);
}

void CareerPlayer::ResumeCareer() {
    SetupActions::OpenSlots(game);
    SetupActions::ClickOnSlot(game, SaveSlot::First, "loadButton");
    game.WaitFor(App::IsInGame, "the career to load");
    game.Settle();
}

void CareerPlayer::SaveFromMenu() {
    game.AnswerPopups();
    game.Click("menuButton");
    game.Click("saveButton");
    game.WaitFor([] { return App::get_Instance().saveSystem->GetState() != SaveState::Saving; }, "the save");
    game.Settle();
}

std::optional<CareerPlayer::SeasonReport> CareerPlayer::PlaySeason(const std::function<bool()>& stop) {
    const int year = Game::Current().clock->GetYear();
    SeasonReport report;
    bool seasonOver = false;
    std::string lastPlace;
    for (int idlePresses = 0;; ++idlePresses) {
        if (!seasonOver && Game::PlayerChampionship().IsLastEventFinished() &&
            CurrentState() == GameStateId::SeasonEnd) {
            report = Report();
            seasonOver = true;
            using enum FinanceCategory;
            lastSeasonIncome = report.money[std::string(TextKeyOf(Sponsors))] +
                               report.money[std::string(TextKeyOf(SponsorBonuses))] +
                               report.money[std::string(TextKeyOf(BonusIncome))];
        }
        const bool atHub = CurrentState() == GameStateId::Management && game.GetScreenName() == Screens::kHome &&
                           !GameDriver::FindTopPopup();
        if (atHub && std::exchange(weekendPlayed, false) && backAtHub) backAtHub();
        const int week = Game::Current().clock->GetYear() * 100 + Game::Current().clock->GetCurrentWeek();
        if (atCheckpoint && week != checkedWeek && !GameDriver::FindTopPopup()) {
            checkedWeek = week;
            atCheckpoint();
        }
        const bool inNewSeason = Game::Current().clock->GetYear() > year;
        if (seasonOver && inNewSeason && atHub) return report;

        const std::string place = fmt::format("{} {}", static_cast<int>(CurrentState()), game.GetScreenName());
        if (place != lastPlace) idlePresses = 0;
        lastPlace = place;
        if (idlePresses == kMostIdlePresses) throw std::runtime_error("The career stalled " + game.Describe());
        if (stop && stop()) return std::nullopt;
        Act();
    }
}

void CareerPlayer::Act() {
    // The winter's reveal clears its figures as it closes, before the next season's report is taken.
    if (const int gain = Game::Current().midSeasonReview->revealValues.partGain; gain != 0) winterPartGain = gain;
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
    // A keen manager takes the first of a graduating class into a seat that a stand-in holds, where continue would
    // let them all go.
    const auto seatForGraduate = [] {
        const Team& team = Game::PlayerTeam();
        return team.GetSeatedDriver(0).contract.interim || team.GetSeatedDriver(1).contract.interim;
    };
    if (manager == Manager::Keen && game.GetScreenName() == Screens::kYoungDriverDetail &&
        Game::Current().youngDrivers->HasAny() && !Game::Current().youngDrivers->graduate && seatForGraduate()) {
        PeopleActions::ChooseGraduate(game, 0);
        ++decisions["sign a prospect"];
        return;
    }
    if (!game.Press("continueButton")) ChooseWhatContinueWaitsFor();
    game.Settle();
}

void CareerPlayer::ChooseWhatContinueWaitsFor() {
    // A weekend starts once one of the sponsors' targets is chosen; a keen manager aims higher.
    // Some weekends offer a single target.
    if (game.GetScreenName() == Screens::kRaceWeekendPreview &&
        ((manager == Manager::Keen && game.Press("secondTarget")) || game.Press("firstTarget")))
        return;
    // A finished design waits for a car: a keen manager fits it where that part is weaker, as the week's own fitting
    // does. A part that an event gave goes to the first car.
    if (game.GetScreenName() == Screens::kPartFitting) {
        const PartDesignOffice& office = *Game::Current().partDesign;
        const bool designed = office.HasFinishedJob();
        const int seat = designed && manager == Manager::Keen ? WeakerCar(office.GetFinishedPartType()) : 0;
        if (game.Press(fmt::format("car{}", seat))) {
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
    } else {
        weekendPlayed = true;
        if (duringRace) duringRace();
    }
    game.FinishSession();
    if (atCheckpoint) atCheckpoint();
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

    if (Balance() < kReserve) {
        if (week % 3 == 0) ManageLineUp();
        return;
    }
    // Next year's car comes first: money is put by for it from the start of the season, and from its middle on it is
    // invested week after week, up to where the best odds begin.
    const MidSeasonReview& review = *Game::Current().midSeasonReview;
    if (review.IsAvailable() && review.GetInvestmentAmount(review.pointsPerWeekend) < GetInvestmentTarget()) {
        const auto levels = static_cast<int>((Balance() - kReserve) / MidSeasonReview::kCostPerInvestmentLevel);
        if (levels > 0)
            Try("invest in next year's car", [&] { return GarageActions::InvestInNextCar(game, levels) > 0; });
    }

    const UpgradeManager& upgrades = *Game::Current().upgrades;
    for (int index = 0; index < kUpgradeCount; ++index) {
        const auto id = static_cast<UpgradeId>(index);
        if (!upgrades.CanBuy(id) || UpgradeTable::GetItem(id).GetCost() > GetSpareMoney()) continue;
        Try("buy an upgrade", [&] { return GarageActions::BuyUpgrade(game, id), true; });
        break;
    }

    // The design and part tabs close once the season's last race has been run; what is finished is still fitted.
    const bool racesLeft = !Game::PlayerChampionship().IsLastEventFinished();
    DesignParts(racesLeft);
    if (racesLeft && week % 2 == 0) BuyBestPart();
    if (week % 8 == 2) Try("swap parts", [&] { return GarageActions::SwapParts(game, CarPartType::Brakes), true; });

    // Drivers are dear: the car has had its share of the week's money first.
    if (week % 3 == 0) ManageLineUp();

    ManageStaff();
    // Scouts are sent only to an empty academy.
    if (week % 13 == 3 && Balance() > 2 * kReserve && !Game::Current().youngDrivers->HasAny())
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
}

void CareerPlayer::DesignParts(bool startNew) {
    Team& team = Game::PlayerTeam();
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    // The design office works on every part whose upgrade has been built and that the series allows, as far as the
    // money goes: first the part that lags furthest behind the best of the series, and never one that the series
    // can rate no higher.
    const PartDesignOffice& office = *Game::Current().partDesign;
    const Championship& series = Game::PlayerChampionship();
    std::vector<std::pair<int, CarPartType>> designable;  // By how far the weaker car's part lags.
    for (const CarPartType type : kCarPartTypes) {
        const int level = team.GetCar(WeakerCar(type)).GetPart(type).level;
        if (!startNew || !upgrades.IsCompleted(UpgradeTable::GetDesignRequirement(type)) || series.IsSpecPart(type) ||
            office.IsDesigning(type) || static_cast<float>(level) >= series.GetRatingRangeMax())
            continue;
        int best = 0;
        for (const Team* rival : series.GetTeams()) {
            for (int seat = 0; seat < 2; ++seat) best = std::max(best, rival->GetCar(seat).GetPart(type).level);
        }
        designable.emplace_back(best - level, type);
    }
    std::ranges::stable_sort(designable, std::greater(), &std::pair<int, CarPartType>::first);

    // The best at levels work on the level, and as many of the rest as it takes on the condition, up to two: a new
    // part starts worn unless the staff see to it, and a worn car breaks down or stops for repairs. It should be no
    // more worn than the part that it replaces, nor below what a rival's workshop keeps. The lead is whoever lifts the
    // others most.
    const auto staffValue = [&team](int slot, int (StaffStats::*value)() const) {
        const StaffMember* member = team.GetStaff(slot);
        return member ? (member->stats.*value)() : -1;
    };
    std::array<int, Team::kStaffCount> slots{0, 1, 2};  // The best at levels first.
    std::ranges::stable_sort(slots, std::greater(),
                             [&](int slot) { return staffValue(slot, &StaffStats::GetFirstAttributeValue); });
    const int lead =
        *std::ranges::max_element(slots, {}, [&](int slot) { return staffValue(slot, &StaffStats::GetCappedValue); });
    for (const CarPartType type : designable | std::views::values) {
        if (PartTypeTable::GetDesignCost(type) > GetSpareMoney()) continue;
        using enum GarageActions::DesignRole;
        constexpr int kFitCondition = 90;
        const int wanted = std::max(team.GetCar(WeakerCar(type)).GetPart(type).GetCondition(), kFitCondition);
        const StaffMember* leader = upgrades.IsCompleted(UpgradeId::ProjectOffice) ? team.GetStaff(lead) : nullptr;
        int condition = PartDesignOffice::kBaseCondition +
                        (upgrades.IsCompleted(UpgradeId::PrecisionMachining) ? kPrecisionMachiningBonus : 0);
        GarageActions::DesignRoles roles{Level, Level, Level};
        for (size_t rank = slots.size() - 1; rank > 0 && condition < wanted; --rank) {
            const StaffMember* member = team.GetStaff(slots.at(rank));
            if (!member) continue;
            roles.at(static_cast<size_t>(slots.at(rank))) = Condition;
            condition += PartDesignOffice::StaffContribution(*member, PartDesignOffice::Focus::Condition, leader, type);
        }
        Try("design a part", [&] { return GarageActions::DesignPart(game, type, roles, lead), true; });
    }
    for (int fitted = 0; office.HasFinishedJob() && fitted < kCarPartTypeCount; ++fitted) {
        const int seat = WeakerCar(office.GetFinishedPartType());
        Try("fit a design", [&] { return GarageActions::FitFinishedDesign(game, seat), true; });
    }
}

void CareerPlayer::BuyBestPart() {
    // Of the parts on sale that the team can pay for, the best gain over what the weaker car carries per million;
    // a point of condition, which keeps a car running to the flag, counts as much as two levels.
    constexpr int kLevelsPerConditionPoint = 2;
    const PartOffer* best = nullptr;
    float bestValue = 0;
    for (const auto& offer : Game::Current().partOffers->GetCurrentOffers()) {
        const CarPartType type = offer->part->type;
        const CarPart& fitted = Game::PlayerTeam().GetCar(WeakerCar(type)).GetPart(type);
        const int gain = offer->part->level - fitted.level +
                         kLevelsPerConditionPoint * (offer->part->GetCondition() - fitted.GetCondition());
        const float value = static_cast<float>(gain) / static_cast<float>(std::max<Money>(offer->GetPrice(), 1));
        if (offer->isTaken || offer->isPurchased || gain <= 0 || offer->GetPrice() > GetSpareMoney() ||
            value <= bestValue)
            continue;
        best = offer.get();
        bestValue = value;
    }
    if (best) {
        const int seat = WeakerCar(best->part->type);
        Try("buy and fit a part", [&] { return GarageActions::BuyAndFitPart(game, *best, seat), true; });
    }
}

void CareerPlayer::ManageStaff() {
    Team& team = Game::PlayerTeam();
    // The designers make the car: the best candidate replaces the member whom the hiring screen offers to let go,
    // the lowest rated, if they would add clearly more to a design.
    StaffRoster& roster = *team.staffRoster;
    const auto candidates = roster.GetCandidates();
    const auto bestCandidate =
        std::ranges::max_element(candidates, {}, [](const auto& each) { return GetDesignSkill(*each); });
    if (bestCandidate != candidates.end()) {
        const auto staff = team.GetStaffRecords();
        const StaffMember* outgoing = *std::ranges::min_element(
            staff, {}, [](const StaffMember* member) { return member ? member->stats.GetRating() : 0.0f; });
        constexpr int kStaffMargin = 4;
        if (!outgoing || GetDesignSkill(**bestCandidate) > GetDesignSkill(*outgoing) + kStaffMargin)
            Try("hire staff", [&] { return PeopleActions::HireStaff(game, **bestCandidate); });
    }
    // A member whose contract is about to end stays if no candidate would design better.
    for (const StaffMember* member : team.GetStaffRecords()) {
        constexpr int kRenewalWeekends = 2;
        if (!member || member->contract.interim || member->contract.GetRemaining() > kRenewalWeekends ||
            (bestCandidate != candidates.end() && GetDesignSkill(**bestCandidate) > GetDesignSkill(*member)))
            continue;
        Try("renew staff", [&] { return PeopleActions::RenewStaff(game, *member), true; });
        break;
    }
}

void CareerPlayer::ManageLineUp() {
    // The best driver who will talk takes the weaker seat if they are better; otherwise a driver whose contract ends
    // this season, or an unpaid stand-in, is offered a new one.
    // Either only while the team still makes money each weekend, and the two wages and the fee stay within the
    // drivers' share of what the team earned last season: the rest is the car's.
    Team& team = Game::PlayerTeam();
    const int events = Game::PlayerChampionship().GetEventCount();
    const Money wages = team.GetSeatedDriver(0).contract.amount + team.GetSeatedDriver(1).contract.amount;
    const float share = kDriverShareOfIncome.at(static_cast<size_t>(Game::PlayerChampionship().GetTier()));
    const auto budget = static_cast<Money>(share * static_cast<float>(lastSeasonIncome / events));
    const auto affords = [&](const Driver& signing, const Driver& leaving) {
        // A fair offer pays about what the driver asks for, and at most the highest fee, spread here over the season.
        const Money change = signing.contract.GetWageDemand(events) +
                             signing.contract.GetHighestSecondAmount() / events - leaving.contract.amount;
        return Game::Current().finance->GetProjectedTotal() - change > 0 &&
               (lastSeasonIncome == 0 || wages + change <= budget);
    };
    const PersonList<Driver> market = DriverSearch().Find();
    Driver& weaker = team.GetSeatedDriver(
        team.GetSeatedDriver(1).stats.GetAbility() < team.GetSeatedDriver(0).stats.GetAbility() ? 1 : 0);
    // A seat held by a stand-in or a driver on the way out is filled by anyone better; otherwise a change must be
    // worth its fees.
    const bool seatOpens = weaker.contract.interim || weaker.contract.endYear <= Game::Current().clock->GetYear();
    const float margin = seatOpens ? 0.0f : kDriverMargin;
    const auto better = std::ranges::find_if(market, [&](const auto& driver) {
        return driver->stats.GetAbility() > weaker.stats.GetAbility() + margin && affords(*driver, weaker);
    });
    if (better != market.end()) {
        Driver& target = **better;
        Try("sign a driver", [&] {
            if (PeopleActions::SignDriver(game, target, PeopleActions::Offer::Fair)) return true;
            ++decisions["be refused"];  // By the driver, or by the game for want of money.
            return false;
        });
        return;
    }
    const int year = Game::Current().clock->GetYear();
    for (int seat = 0; seat < 2; ++seat) {
        Driver& driver = team.GetSeatedDriver(seat);
        if (!driver.contract.interim && driver.contract.endYear <= year && driver.contract.IsOpenToTalks() &&
            affords(driver, driver))
            Try("renew a driver", [&] { return PeopleActions::SignDriver(game, driver, PeopleActions::Offer::Fair); });
    }
}

int CareerPlayer::WeakerCar(CarPartType type) {
    const Team& team = Game::PlayerTeam();
    return team.GetCar(1).GetPart(type).level < team.GetCar(0).GetPart(type).level ? 1 : 0;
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
    for (int index = 0; index < kFinanceCategoryCount; ++index) {
        const auto category = static_cast<FinanceCategory>(index);
        report.money[std::string(TextKeyOf(category))] = Game::Current().finance->GetCategoryTotal(category);
    }
    for (int tier = 0; tier < kTierCount; ++tier) {
        const Championship& championship = *Game::Current().championships->GetChampionshipByTier(tier);
        std::vector<int> points;
        for (const auto& entry : championship.standings.GetTeamEntries()) {
            points.push_back(entry->GetPoints());
            if (&championship == &own) {
                const Team& team = *entry->team;
                report.field.push_back(fmt::format(
                    "{}{} {}pts cars {}/{} cond {} drivers {:.2f}/{:.2f}", team.IsPlayerTeam() ? "*" : "",
                    entry->GetPosition(), entry->GetPoints(), team.GetCar(0).GetLevelSum(),
                    team.GetCar(1).GetLevelSum(), team.GetCar(0).GetAverageCondition(),
                    team.GetSeatedDriver(0).stats.GetAbility(), team.GetSeatedDriver(1).stats.GetAbility()));
            }
            if (&championship == &own && entry->team.Get() == &Game::PlayerTeam()) {
                report.position = entry->GetPosition();
                // What went into the car: last winter's band and gain, this season's designs, and the points
                // invested in next year's car.
                const MidSeasonReview& review = *Game::Current().midSeasonReview;
                std::string staff;
                for (const StaffMember* member : Game::PlayerTeam().GetStaffRecords())
                    staff += fmt::format(" {}", member ? member->stats.GetFirstAttributeValue() : 0);
                report.field.back() +=
                    fmt::format(" winter band {} gain {} designs {} next car {}/{} staff{} upgrades {}",
                                review.resultBand, winterPartGain, Game::Current().partDesign->GetCompletedCount(),
                                review.GetTotalPoints(), review.cap, staff, CountUpgrades());
            }
        }
        if (&championship == &own) {
            // Every place scores by the scheme, a car that retired in it too.
            const auto scheme = championship.rules.GetPoints();
            int expected = 0;
            for (int event = 0; event < championship.GetEventCount(); ++event) {
                const RaceResultList* race =
                    Required(championship.GetEvent(event)).results.GetFirstList(SessionType::Race);
                if (!race) continue;
                for (const RaceResultEntry& entry : race->entries) {
                    if (entry.position > Count(scheme)) continue;
                    expected += At(scheme, entry.position - 1) * championship.GetPointsMultiplier(event);
                }
            }
            report.standingsAddUp = std::accumulate(points.begin(), points.end(), 0) == expected &&
                                    std::ranges::all_of(championship.standings.GetTeamEntries(), [&](const auto& row) {
                                        return row->races == championship.GetEventCount();
                                    });
        }
        std::ranges::sort(points, std::greater());
        std::ranges::copy(points | std::views::take(10), report.teamPoints[static_cast<size_t>(tier)].begin());
    }
    return report;
}

}  // namespace undercut
