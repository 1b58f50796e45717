/*
 * Defines the states that come before play: idling, the career's opening screens and the set-up of
 * a single event. The larger effects come on leaving, when the welcome posts go out or a race-only
 * event is brought forward to its race. The set-up choices are saved with their state.
 */
#include "client/app/states/StartStates.h"

#include "base/Archive.h"
#include "client/app/modes/PlayGameMode.h"
#include "client/ui/navigation/UiManager.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/race/session/SessionRunner.h"
#include "model/season/championship/Championship.h"
#include "model/season/simulation/ChampionshipSimulation.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(IdleState);
UNDERCUT_SAVED_TYPE(GameStartState);
UNDERCUT_SAVED_TYPE(SeasonStartState);

StateScreen GameStartState::GetScreen(bool) {
    return {Screens::kPlayerName};
}

void GameStartState::OnEnter(bool restart) {
    GameState::OnEnter(restart);
    UiManager::get_Instance().ClearHistory();
}

void GameStartState::OnExit(GameState&) {
    constexpr int kWelcomePosts = 2;
    UiManager::get_Instance().ClearBackHistory();
    // The autosave request is handed over as a callback rather than made here.
    Game::Current().tweetFeed->AddToFeedRepeated(FeedCategory::CareerStarted, kWelcomePosts,
                                                 PlayGameMode::RequestAutosave);
}

StateScreen SeasonStartState::GetScreen(bool) {
    return {Screens::kNewGame};
}

void SeasonStartState::OnEnter(bool restart) {
    GameState::OnEnter(restart);
    raceOnly = false;
}

void SeasonStartState::OnExit(GameState&) {
    if (!raceOnly) return;
    // The order matters: the weekend is begun, the championship is simulated as far as the race,
    // and only then does the session move on.
    SessionRunner::BeginWeekend();
    ChampionshipSimulation::SimulateUntilRace(Game::PlayerChampionship());
    SessionRunner::AdvanceToNextSession();
}

void SeasonStartState::Serialise(Archive& archive) {
    GameState::Serialise(archive);
    archive("championshipId", championshipId)("team", team)("raceOnly", raceOnly);
}

}  // namespace undercut
