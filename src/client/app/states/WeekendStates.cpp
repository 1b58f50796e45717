/*
 * Carries a race weekend from the venue's title card through set-up, results and the screens after
 * each session. Qualifying results lead to NextSession, which advances the session and goes to
 * SessionPrepare; race results lead to WeekendEnd, which leaves for the menu or the weekend
 * summary. The states share a base that keeps the ambience playing from one to the next and
 * re-enters a state with restart set when a saved game resumes. Overrides therefore use that flag
 * to tell a fresh entry, which resets or prepares things, from a load, which must keep what was
 * saved.
 */
#include "client/app/states/WeekendStates.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Archive.h"
#include "base/Time.h"
#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/audio/AudioManager.h"
#include "client/scene/SceneView.h"
#include "client/screens/race/entry/SeasonIntroScreen.h"
#include "client/screens/shell/IntroVideoScreen.h"
#include "client/ui/navigation/ScreenBase.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/platform/Input.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionRunner.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {

namespace {

constexpr float kWeekendFadeSeconds = 1.5f;
// The screens that follow a session.
constexpr std::array kPostSessionScreens{Screens::kSessionSponsorBriefing, Screens::kSessionGrid,
                                         Screens::kTyreSelection, Screens::kRaceResult, Screens::kSessionStandings};

// A single event never counts as having a target, and the test for it comes first, so the team's
// deal is not looked up there.
bool HasSponsorTarget() {
    return !Game::Current().IsSingleEvent() && Game::PlayerTeam().sponsors->GetSelectedDeal();
}

}  // namespace

UNDERCUT_SAVED_TYPE(RaceWeekendState);
UNDERCUT_SAVED_TYPE(SessionSetupState);
UNDERCUT_SAVED_TYPE(RaceSetupState);
UNDERCUT_SAVED_TYPE(SessionPrepareState);
UNDERCUT_SAVED_TYPE(SessionResultsState);
UNDERCUT_SAVED_TYPE(NextSessionState);
UNDERCUT_SAVED_TYPE(WeekendEndState);

StateScreen RaceWeekendState::GetScreen(bool) {
    // The video screen is set up before its name is returned, so it already knows its clip and
    // that RaceSetup follows when it is shown.
    IntroVideoScreen::Get().Setup({.videoName = IntroVideoScreen::GetVenueClip(RaceSession::Current().GetCircuit()),
                                   .cue = IntroCue::Venue,
                                   .nextState = GameStateId::RaceSetup});
    return {Screens::kIntroVideo, Transition::Fade, 1};
}

void RaceWeekendState::OnEnter(bool restart) {
    GameState::OnEnter(restart);
    UiManager::get_Instance().ClearBackHistory();
    SessionRunner::BeginWeekend();
}

void WeekendSessionState::OnEnter(bool restart) {
    GameState::OnEnter(restart);
    UiManager::get_Instance().ClearHistory();
    PlayAmbience();
}

void WeekendSessionState::OnExit(GameState& next) {
    // The loops go on when the next state also belongs to the weekend, the on-track states
    // included, and stop only on leaving that family. A new state in the weekend's flow should
    // derive from WeekendSessionState, or the ambience will break off on the way into it.
    if (dynamic_cast<WeekendSessionState*>(&next)) return;
    AudioManager::get_Instance().weekendLoopB->Stop();
    AudioManager::get_Instance().weekendLoopA->Stop();
}

void WeekendSessionState::OnResume() {
    RestoreTrack();
    // OnEnter is virtual, so the state's own entry work runs too, with restart true. It comes
    // after RestoreTrack, and a state that creates cars on entry has to focus the player's car
    // again afterwards. RaceState overrides OnResume to avoid this second entry.
    OnEnter(true);
}

void WeekendSessionState::RestoreTrack() {
    RaceSession::Current().SetTrackVisible(true);
    Game::Current().clock->SetSpeed(0);
    Game::Current().clock->Pause(PauseReason::Player);
    FocusPlayerCar();
}

void WeekendSessionState::FocusPlayerCar() {
    App::get_Instance().sceneView->FocusPlayerCar();
}

void WeekendSessionState::PlayAmbience() {
    AudioManager::get_Instance().weekendLoopB->PlayRandom();
    AudioManager::get_Instance().weekendLoopA->PlayRandom();
}

StateScreen SessionSetupState::GetScreen(bool) {
    return {Screens::kPostRace};
}

void SessionSetupState::OnEnter(bool restart) {
    WeekendSessionState::OnEnter(restart);
    SessionRunner::PrepareRaceCars();
    FocusPlayerCar();
}

void SessionSetupState::Continue() {
    GameStateManager::Current().GoToState(GetNextState());
}

void PreSessionState::OnEnter(bool restart) {
    WeekendSessionState::OnEnter(restart);
    AudioManager::get_Instance().raceEventCue->PlayRandom();
}

void PreSessionState::OnExit(GameState& next) {
    AudioManager::get_Instance().raceEventCue->Stop();
    WeekendSessionState::OnExit(next);
}

void PreSessionState::Update() {
    GameState::Update();
    GameStateManager& states = GameStateManager::Current();
    // The screens, not a timer, decide when to move on: the state waits until the race screen is
    // the current one. The pending check stops later frames from asking again.
    if (UiManager::get_Instance().IsCurrent(Screens::kRace) && !states.get_ChangePending())
        states.GoToState(GetNextState());
}

StateScreen RaceSetupState::GetScreen(bool) {
    return {Screens::kSeasonIntro, Transition::Fade, kWeekendFadeSeconds};
}

void RaceSetupState::OnEnter(bool restart) {
    PreSessionState::OnEnter(restart);
    SessionRunner::PrepareTimedSession();
    // Focus comes after the session is prepared, since the focus that RestoreTrack set on a load
    // was chosen before that.
    FocusPlayerCar();
}

StateScreen SessionPrepareState::GetScreen(bool resume) {
    // The sponsor's screen is offered only until the previews have been posted. A game saved after
    // that point resumes on kSessionTiming even with a deal selected, and without a deal that
    // screen is always the first.
    return {HasSponsorTarget() && !previewsPosted ? Screens::kSessionSponsorResult : Screens::kSessionTiming,
            resume ? Transition::Fade : Transition::Cut, kWeekendFadeSeconds};
}

void SessionPrepareState::OnEnter(bool restart) {
    PreSessionState::OnEnter(restart);
    // A resumed game has its cars as they were saved, with the tyres, fuel and set-up already chosen for the start.
    if (!restart) SessionRunner::PrepareRace();
    FocusPlayerCar();
}

void SessionPrepareState::OnExit(GameState& next) {
    // Cleared for the next weekend, whose previews would otherwise be skipped.
    previewsPosted = false;
    PreSessionState::OnExit(next);
}

void SessionPrepareState::PostPreviews() {
    // The exchange sets the flag and returns its old value. The first call finds false and goes by
    // way of the posts; a second finds true and shows the same screen directly, so nothing is
    // posted twice.
    if (std::exchange(previewsPosted, true)) return UiManager::get_Instance().ShowScreen(Screens::kSessionTiming);
    SeasonIntroScreen::ShowAfterPreviewPosts(Screens::kSessionTiming);
}

void SessionPrepareState::Serialise(Archive& archive) {
    PreSessionState::Serialise(archive);
    archive("previewsPosted", previewsPosted);
}

StateScreen SessionResultsState::GetScreen(bool) {
    return {Screens::kRace, Transition::Fade, kWeekendFadeSeconds};
}

void SessionResultsState::OnEnter(bool restart) {
    WeekendSessionState::OnEnter(restart);
    // The timer is not saved, so a loaded game shows the result for the full time again.
    resultsTimer = 0;
}

void SessionResultsState::OnExit(GameState& next) {
    UiManager::get_Instance().ClearHistory();
    AudioManager::get_Instance().musicPlayer->PlayRandom();
    WeekendSessionState::OnExit(next);
}

void SessionResultsState::Update() {
    constexpr float kSkippableAfterSeconds = 2, kShownForSeconds = 5;
    resultsTimer += Time::UnscaledDeltaTime();
    // A press at 1.5 seconds is ignored, one at 2.5 finishes, and without a press the state
    // finishes once 5 seconds have passed. Finish may decline while the interface is busy; past 5
    // seconds it is tried again on each frame until it succeeds.
    if (resultsTimer > kShownForSeconds || (resultsTimer > kSkippableAfterSeconds && Input::WasAnythingPressed()))
        Finish();
}

void SessionResultsState::Finish() {
    GameStateManager& states = GameStateManager::Current();
    if (states.get_ChangePending() || !UiManager::get_Instance().IsIdle()) return;
    const GameStateId next = RaceSession::Current().IsRace() ? GameStateId::WeekendEnd : GameStateId::NextSession;
    // Only a career is saved on the way out; a single event goes straight on.
    Game::Current().IsSingleEvent() ? states.GoToState(next) : SaveThenGoTo(next, true);
}

StateScreen PostSessionState::GetScreen(bool resume) {
    // A game saved further along the screens comes back where it was.
    const auto shown = std::ranges::find(kPostSessionScreens, shownScreen);
    if (resume && shown != kPostSessionScreens.end()) return {*shown, Transition::Fade, kWeekendFadeSeconds};
    return {HasSponsorTarget() ? Screens::kSessionSponsorBriefing : Screens::kSessionGrid, Transition::Fade,
            kWeekendFadeSeconds};
}

void PostSessionState::OnEnter(bool restart) {
    WeekendSessionState::OnEnter(restart);
    // On a load the name read from the file must survive, because GetScreen uses it to choose
    // where to resume.
    if (!restart) shownScreen.clear();
    UiManager::ScreenChanged.Connect(*this, [this] { NoteScreen(); });
    RaceSession::Current().messageBoard.Clear();
}

void PostSessionState::OnExit(GameState& next) {
    // The handler captures this state, so it must not stay connected once the state is left.
    // Disconnecting first also keeps screen changes during the exit from being recorded.
    UiManager::ScreenChanged.Disconnect(*this);
    SessionRunner::LeaveSession();
    WeekendSessionState::OnExit(next);
}

void PostSessionState::NoteScreen() {
    // The options and the other screens of the menu leave the row where it was.
    const ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen();
    if (screen && std::ranges::find(kPostSessionScreens, screen->GetName()) != kPostSessionScreens.end())
        shownScreen = screen->GetName();
}

void PostSessionState::Serialise(Archive& archive) {
    WeekendSessionState::Serialise(archive);
    archive("shownScreen", shownScreen);
}

void PostSessionState::Continue() {
    if (Game::Current().IsSingleEvent()) return Finish();
    // In a career the way on is the callback of the review post, so the state is not finished
    // until that callback runs.
    Game::Current().tweetFeed->Post(
        FeedCategory::SessionReview, {}, [this] { Finish(); }, true);
}

void NextSessionState::Finish() {
    // The session is advanced before SessionPrepare is requested, because a fresh entry there
    // prepares the race.
    SessionRunner::AdvanceToNextSession();
    GameStateManager::Current().GoToState(GameStateId::SessionPrepare);
}

void WeekendEndState::Finish() {
    // The screen goes first: it shows cars that the weekend's end releases.
    Game::Current().IsSingleEvent() ? SceneLoadGameMode::SwitchToMenu()
                                    : SceneLoadGameMode::SwitchToGame(GameStateId::WeekendSummary);
    SessionRunner::FinishWeekend();
}

}  // namespace undercut
