/*
 * Drives a career by calling the model's managers in a fixed order. Starting or loading replaces
 * the one current game, and the other functions work on that. Weekends, the season's end and the
 * winter follow each other in that sequence, each building on the state that the one before
 * leaves.
 */
#include "support/model/Career.h"

#include "base/Archive.h"
#include "base/Random.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/GameClock.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/PlayerDefaultsTable.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/simulation/ChampionshipSimulation.h"

namespace undercut::Career {

Game& Start(std::uint32_t seed, GameKind kind) {
    return StartWithTeam(PlayerDefaultsTable::GetPlayerTeamId(), seed, kind);
}

Game& StartWithTeam(int teamId, std::uint32_t seed, GameKind kind) {
    Game::Destroy();
    // Seeding comes before the game is created, so the draws made while building it repeat for the
    // same seed.
    Random::SeedAll(seed);
    Game& game = Game::CreateNewGame(kind);
    game.player->SetName("Alex", "Marlow");
    game.player->teamSetup = {{"Marlow Racing", "MAR", 0},
                              PlayerDefaultsTable::GetDefaultColours(),
                              PlayerDefaultsTable::GetDefaultTextureId()};
    TeamList::InitialisePlayerTeam(game.teams->FindById(teamId));
    game.ProcessWeek();
    return game;
}

void PlayWeekend() {
    Game& game = Game::Current();
    Championship& championship = Game::PlayerChampionship();
    // The clock moves a week at a time so that sponsor deals are checked in each week passed. From
    // week 3 to a race in week 5 the loop runs twice.
    while (game.clock->GetCurrentWeek() < championship.GetRaceWeek(championship.currentEventIndex)) {
        game.clock->AdvanceWeek();
        Game::PlayerTeam().sponsors->EndExpiredDeals();
    }
    ChampionshipSimulation::SimulateCurrentEvent(championship);
    game.midSeasonReview->AddWeekendPoints();
    ChampionshipSimulation::SimulateOtherChampionships();
    game.finance->SnapshotProjections();
    game.championships->ProcessEventEnd();
    game.finance->SettleRaceWeekend();
    game.upgrades->AdvanceWeek();
}

void FinishSeason() {
    while (!Game::PlayerChampionship().IsLastEventFinished()) PlayWeekend();
    Game& game = Game::Current();
    ChampionshipSimulation::SimulateRestOfSeason();
    game.clock->AdvanceTo({game.clock->GetYear(), 12, 1});
    // Cleared just before the season-end pass, so a promotion from an earlier season cannot
    // linger.
    game.player->wasPromoted = false;
    game.ProcessNewSeason();
}

void PlayOffSeason() {
    Game& game = Game::Current();
    DriverMarketLists& market = game.driverMarket->lists;
    game.driverMarket->BeginOffSeason();
    game.championships->RunSubsystems();
    // Moves are announced at this point only if the retirements call returns false. The
    // announcement between the two rounds of moves is unconditional.
    if (!market.ProcessRetirements()) market.AnnounceMoves();
    market.ApplyPlannedMoves(0.5f);
    market.AnnounceMoves();
    market.ApplyPlannedMoves(1.0f);
    game.championships->ProcessDriverTransfers();

    game.midSeasonReview->ApplyDevelopment();
    game.championships->RebaseAllPartLevels();
    game.BeginNextSeason();
}

std::string Save() {
    return Archive::Write(Game::Current());
}

Game& Load(const std::string& saved) {
    Game::Destroy();
    // The archive is read into a separate game that is adopted only when complete. If reading
    // throws, no current game is left, as the old one is already destroyed.
    auto loaded = std::make_unique<Game>();
    Archive::Read(saved, *loaded);
    Game& game = Game::Adopt(std::move(loaded));
    game.OnLoaded();
    return game;
}

}  // namespace undercut::Career
