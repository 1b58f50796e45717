/*
 * Runs the three racing series side by side, for the larger part by looping over the championships
 * in tier order and handing the work to each Championship. In a new game CreateChampionships has
 * to fill the list before InitialiseNewGame uses it; after a load, Serialise has brought the list
 * and OnLoaded binds it again. What crosses from one series to another, such as the promotion swap
 * and the order in which contracts end, is settled here. The player's own team, series and
 * finances are reached through the shared Game object.
 */
#include "model/season/championship/ChampionshipManager.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

// The team has to leave through its current championship before that field is overwritten, and the
// series it left is kept as the previous one. Nothing is sorted here, so the caller sorts both
// standings.
void MoveTeam(Team& team, Championship& destination) {
    team.championship->RemoveTeam(team);
    destination.AddTeam(team);
    team.previousChampionship = team.championship;
    team.championship = destination;
}

}  // namespace

UNDERCUT_SAVED_TYPE(ChampionshipManager);

// Both are defined here because the header only forward-declares Championship, and destroying the
// list of unique_ptr needs the complete type.
ChampionshipManager::ChampionshipManager() = default;
ChampionshipManager::~ChampionshipManager() = default;

void ChampionshipManager::CreateChampionships() {
    championships.clear();
    for (int tier = 0; tier < kTierCount; ++tier) {
        // Appending in tier order makes the list index equal to the tier: 0 for the top series, 2
        // for the lowest.
        championships.emplace_back(std::make_unique<Championship>())->BindDefinition(tier);
    }
}

void ChampionshipManager::InitialiseNewGame() {
    for (const auto& championship : championships) {
        championship->RegisterTeamIds();
        championship->BuildCalendar();
        Game::Current().teams->CreateTeamsForChampionship(*championship);
    }
    // A separate loop, so that every series has its calendar and teams before any past season is
    // simulated.
    for (const auto& championship : championships) championship->SimulateHistory();
}

void ChampionshipManager::OnLoaded() {
    for (const auto& championship : championships) championship->BindDefinitionAndRunner();
}

Championship* ChampionshipManager::GetChampionshipByTier(int tier) const {
    const auto found = std::ranges::find(championships, tier, &Championship::tier);
    return found == championships.end() ? nullptr : found->get();
}

Championship* ChampionshipManager::GetChampionshipById(int id) const {
    // A championship's id is its tier, so both lookups give the same answer.
    return GetChampionshipByTier(id);
}

bool ChampionshipManager::HasPendingOtherChampionship() const {
    return std::ranges::any_of(championships, [](const auto& championship) {
        return !championship->IsPlayerChampionship() && championship->IsRaceWeekNow();
    });
}

std::vector<Championship*> ChampionshipManager::GetOthersThatJustRaced() const {
    constexpr double kRecentDays = 3;
    std::vector<Championship*> others;
    for (const auto& championship : championships) {
        const RaceWeekend* event = championship->GetPreviousEvent();
        if (championship->IsPlayerChampionship() || !event) continue;
        // The gap is taken without its sign and compared strictly: 2.9 days counts, exactly 3 does
        // not.
        if (std::abs((Game::Current().clock->GetDate() - event->date).TotalDays()) < kRecentDays)
            others.push_back(championship.get());
    }
    return others;
}

void ChampionshipManager::StartNewSeason() {
    tierReached = false;
    for (const auto& championship : championships) championship->ResetForNewSeason();
}

void ChampionshipManager::ProcessEventEnd() {
    for (const auto& championship : championships) championship->ProcessEventEnd();
}

void ChampionshipManager::EndSeason() {
    for (const auto& championship : championships) championship->EndSeason();
}

// Changes nothing when there is no player team, when it has no series or when no tier lies above.
// Otherwise two teams trade places, so neither series grows or shrinks.
void ChampionshipManager::PromotePlayerTeam() {
    Team* promoted = Game::FindPlayerTeam();
    if (!promoted || !promoted->championship || !promoted->championship->HasHigherTier()) return;

    Championship& lower = *promoted->championship;
    Championship& higher = lower.GetHigherChampionship();
    // The team to go down has to be picked before either move, because the player's team joins
    // these same standings and could then be the last entry itself.
    Team& relegated = *higher.standings.GetTeamEntry(higher.standings.GetTeamEntryCount() - 1).team;
    MoveTeam(relegated, lower);
    MoveTeam(*promoted, higher);
    lower.standings.Sort();
    higher.standings.Sort();
    relegated.RelevelPartsForChampionship();
    // The sponsors pay by the series that the team races in.
    Game::Current().finance->ProjectCategory4();

    Game::Current().player->wasPromoted = true;
    UnlockAchievement(Achievement::Promoted);
    PlayerProgression::Award(ExperienceEvent::Promotion);
}

// The swap comes first, so that the player's championship read below is already the new one and
// the payment is that series' amount. The continuation is captured by value, since the callback
// may run after this call has returned, and it is passed on to the feed post.
void ChampionshipManager::AcceptPromotion(std::function<void()> continuation) {
    PromotePlayerTeam();
    const auto announce = [continuation] {
        Game::Current().tweetFeed->PostFromRandomPerson(FeedCategory::TeamPromoted, continuation);
    };
    Game::Current().finance->ConfirmTransaction(
        announce, {},
        {Game::PlayerChampionship().GetPromotionAmount(), FinanceCategory::Prizes, TransactionType::Income,
         Localisation::GetText("Promotion.Payment")},
        {.colour = TransactionColour::Award, .skipLimit = true, .noCancel = true});
}

void ChampionshipManager::UpdateTierTarget() {
    const int tier = Game::PlayerChampionship().tier;
    // With the target at 2, racing in tier 2 sets the flag and lowers the target to 1; a second
    // call there clears the flag again. Tier 1 then lowers the target to 0. The top tier never
    // sets the flag, which keeps the target from falling below 0, the lowest value that Serialise
    // accepts.
    tierReached = tier == tierTarget && tier != kTopTier;
    if (tierReached) --tierTarget;
}

void ChampionshipManager::RunSubsystems() {
    for (const auto& championship : championships) championship->runner->RunAll();
}

void ChampionshipManager::RebuildRankings() {
    for (const auto& championship : championships) {
        championship->runner->RunStep(RankingStep::Parts);
        championship->runner->RunStep(RankingStep::Cars);
    }
}

bool ChampionshipManager::ProcessDriverTransfers() {
    DriverMarketLists& lists = Game::Current().driverMarket->lists;
    lists.ClearDepartingDrivers();

    // The player's team goes first and its result is kept; the loop over the rivals then skips it,
    // so its contracts are not processed twice. Departing drivers are placed only after every team
    // has been through.
    const bool playerSeatChanged = Game::PlayerTeam().driverTransfers->ProcessContractEnds();
    for (const auto& championship : championships) {
        for (Team* team : championship->GetTeams()) {
            if (!team->IsPlayerTeam()) team->driverTransfers->ProcessContractEnds();
        }
    }
    if (playerSeatChanged) lists.PlaceDepartingDrivers();
    return playerSeatChanged;
}

void ChampionshipManager::RebaseAllPartLevels() {
    // Each series checks its own limit, so one may be rebased while the others stay as they are.
    for (const auto& championship : championships) championship->RebasePartLevelsIfCapped();
}

void ChampionshipManager::RedateAllCalendars() {
    for (const auto& championship : championships) championship->RedateCalendar();
}

void ChampionshipManager::Serialise(Archive& archive) {
    archive.InRange("tierTarget", tierTarget, kTopTier, kLowestTier);
    archive("tierReached", tierReached)("championships", championships);
    // The loops above dereference every entry without a check, so a list that is short or holds a
    // null must not pass.
    archive.Require(Count(championships) == kTierCount && !Contains(championships, nullptr), "a series is missing");
}

}  // namespace undercut
