/*
 * Passes requests from the state machine and the career's rules on to the screens, the scene view
 * and the save system, and registers four console commands. The class keeps no game state of its
 * own: its methods look up their targets at the time of the call. `App::Awake` therefore creates
 * the save system and the scene view before this object. The commands check that what they need is
 * there and answer with an error if it is not.
 */
#include "client/app/ModelViews.h"

#include "client/app/App.h"
#include "client/app/states/HubStates.h"
#include "client/app/states/RaceStates.h"
#include "client/app/states/StartStates.h"
#include "client/app/states/WeekendStates.h"
#include "client/app/states/WinterStates.h"
#include "client/scene/SceneView.h"
#include "client/scene/camera/RaceCameraDirector.h"
#include "client/scene/effects/DirectionProbe.h"
#include "client/screens/management/sponsors/SponsorsScreen.h"
#include "client/screens/race/results/SessionGridScreen.h"
#include "client/ui/hud/DevelopmentStatusPanel.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"
#include "model/race/track/pace/LapTimeEstimator.h"
#include "model/save/SaveSystem.h"
#include "model/text/TokenResolver.h"
#include "tools/console/ConsoleCommandsDatabase.h"
#include "tools/console/DevConsole.h"

namespace undercut {

namespace {

// The fold over the comma runs from left to right, so the states stand in the order of the
// template arguments. They are pushed one at a time because an initialiser list would have to copy
// the pointers, which `unique_ptr` forbids.
template <class... State>
std::vector<std::unique_ptr<GameState>> MakeStates() {
    std::vector<std::unique_ptr<GameState>> states;
    (states.push_back(std::make_unique<State>()), ...);
    return states;
}

ConsoleCommandResult ShowGridCommand(const ConsoleArguments&) {
    // Between weekends the session has no weekend, as at the hub or in the winter.
    if (!Game::HasGame() || !Game::Current().raceSession || !RaceSession::Current().HasWeekend())
        return ConsoleCommandResult::Error("No session is running.");
    // A running session is not enough: `Open` can still refuse, and its false becomes the second
    // error.
    if (!SessionGridScreen::Open()) return ConsoleCommandResult::Error("The grid opens only in a career's race.");
    return ConsoleCommandResult::Ok();
}

ConsoleCommandResult ProbeCameraCommand(const ConsoleArguments&) {
    GameObject& camera = App::get_Instance().sceneView->GetDirector().GetCamera().GetGameObject();
    // The command only attaches the probe and returns; the direction is not yet in the log when
    // the answer appears.
    camera.AddComponent<DirectionProbe>();
    // The probe starts with the camera, which is put away with the track.
    return ConsoleCommandResult::Ok(camera.IsActiveInHierarchy()
                                        ? "The race camera's direction goes to the log on the next frame."
                                        : "The race camera's direction goes to the log when the track is next shown.");
}

ConsoleCommandResult LapTimesCommand(const ConsoleArguments&) {
    // An empty optional means that there is no field to estimate, which is reported as an error
    // rather than as an empty report.
    std::optional<std::string> report = LapTimeEstimator::BuildLapTimeReport();
    if (!report) return ConsoleCommandResult::Error("No field is on the track.");
    return ConsoleCommandResult::Ok(std::move(*report));
}

ConsoleCommandResult CheckTokensCommand(const ConsoleArguments&) {
    // Tested first, because the checks read the running career. The Ok below says that they ran,
    // not that they passed; their outcome is in the lines they write.
    if (!Game::FindPlayerTeam()) return ConsoleCommandResult::Error("The token checks need a running career.");
    TokenResolver::SelfTest();  // Writes a line for each check.
    return ConsoleCommandResult::Ok();
}

}  // namespace

// The handlers are free functions that hold no pointer to this object, and they look for the game
// anew on each call. The commands can therefore be registered before any game exists.
ModelViews::ModelViews() {
    ConsoleCommandsDatabase::RegisterCommand(
        {"grid", "Shows the classification of the race being run.", "grid", ShowGridCommand});
    ConsoleCommandsDatabase::RegisterCommand(
        {"probe", "Writes the direction in which the race camera looks to the log.", "probe", ProbeCameraCommand});
    ConsoleCommandsDatabase::RegisterCommand(
        {"laptimes", "Estimates the field's fastest, mean and slowest lap here.", "laptimes", LapTimesCommand});
    ConsoleCommandsDatabase::RegisterCommand(
        {"tokens", "Checks that the text tokens read the running career.", "tokens", CheckTokensCommand});
}

void ModelViews::Write(const std::string& line) {
    DevConsole::Log(line);
}

// Each call builds a fresh set and hands its ownership to the caller. A new state class has to be
// added to this list to be among them.
std::vector<std::unique_ptr<GameState>> ModelViews::CreateStates() {
    return MakeStates<IdleState, GameStartState, SeasonStartState,                 //
                      ManagementState, ManagementEntryState, WeekendSummaryState,  //
                      RaceWeekendState, SessionSetupState, RaceSetupState, NextSessionState, RaceGameState,
                      SessionPrepareState, WeekendEndState, SessionStartState, SessionRunState, SessionResultsState,
                      SeasonEndState, OffSeasonState>();
}

// `onSwap` is not called here; it is moved on to the UI manager together with the screen's name,
// transition and duration.
void ModelViews::ShowScreen(const StateScreen& screen, std::function<void()> onSwap) {
    UiManager::get_Instance().ShowScreen(screen.name, screen.transition, screen.seconds, std::move(onSwap));
}

void ModelViews::ClearHistory() {
    UiManager::get_Instance().ClearHistory();
}

// The arguments come back through the save system's `saveStarting` signal, on which `App` begins
// `SaveGameMode` with the same next state and history flag.
void ModelViews::SaveGame(GameStateId nextState, bool clearHistory) {
    App::get_Instance().saveSystem->SaveGame(nextState, clearHistory);
}

void ModelViews::RefreshBuildProgress() {
    // Without a HUD there is nothing to refresh and the call does nothing. A HUD that exists must
    // contain a `DevelopmentStatusPanel`, since that pointer is used untested.
    if (Hud* hud = Hud::Find())
        hud->GetGameObject().GetComponentInChildren<DevelopmentStatusPanel>()->RefreshProgress();
}

void ModelViews::OpenUpgradeScreen() {
    UiManager::get_Instance().ShowScreen(Screens::kUpgradeDetail);
}

void ModelViews::OpenDesignScreen() {
    UiManager::get_Instance().ShowScreen(Screens::kPartChoice);
}

void ModelViews::OpenDesignResultScreen() {
    UiManager::get_Instance().ShowScreen(Screens::kDesignResult);
}

bool ModelViews::IsSponsorsScreenShown() const {
    return UiManager::get_Instance().IsCurrent(Screens::kSponsors);
}

void ModelViews::SelectSponsorSlot(int slot) {
    // The pointer is null while another screen is current, and the request is then dropped rather
    // than kept for later.
    if (auto* screen = UiManager::get_Instance().GetCurrent<SponsorsScreen>()) screen->SelectSlot(slot);
}

bool ModelViews::IsRaceScreenShown() const {
    return UiManager::get_Instance().IsCurrent(Screens::kRace);
}

void ModelViews::SetFastCamera(bool fast) {
    // Needs the scene view, which `App` creates before this object; the same holds for
    // `ClearFocus`.
    App::get_Instance().sceneView->SetFastCamera(fast);
}

void ModelViews::ClearFocus() {
    App::get_Instance().sceneView->ClearFocus();
}

}  // namespace undercut
