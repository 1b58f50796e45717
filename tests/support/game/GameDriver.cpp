/*
 * Drives the whole game from test code, pressing the controls a player would and stepping frames
 * until the game is at rest. The presses go through Click, which throws with a list of what was
 * within reach when a control cannot be pressed, and then settles. Popups, dialogs and waits are
 * loops over those presses with an upper limit, so that a stuck game ends in an exception. The
 * Simulate and Start methods take a shortcut: they change the model directly with the popup layer
 * unloaded, then switch state or open a screen so that the interface catches up.
 */
#include "support/game/GameDriver.h"

#include <thread>

#include "base/Lists.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "base/Time.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/LoadSaveGameMode.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/screens/management/finance/DebtPopups.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/game/TutorialManager.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionRunner.h"
#include "model/save/SaveSystem.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/CircuitList.h"
#include "support/model/Career.h"
#include "support/model/PlayerPitWall.h"

namespace undercut {

namespace {

/// Holds the stepped clock while the save system's worker runs, so that a run does not depend on the disk's speed.
class WorkerWaiter : public Behaviour {
    // Blocks inside the frame, so no stepped time passes while the disk works; a slow disk
    // therefore costs real time but not a single extra frame.
    void Update() override {
        const SaveSystem& saves = *App::get_Instance().saveSystem;
        while (saves.GetState() == SaveState::Saving || saves.GetState() == SaveState::Loading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// At rest means no overlay, and either the front end or a running game without a pending state
// change. The overlay is asked about first, since the mode may already be the new one while the
// overlay still covers it.
bool IsSettled() {
    const GameModeManager& modes = GameModeManager::Current();
    if (UiManager::get_Instance().IsOverlayVisible()) return false;
    return modes.IsCurrent(GameModeId::FrontEnd) ||
           (App::IsInGame() && !GameStateManager::Current().get_ChangePending());
}

bool IsInState(GameStateId id) {
    return GameStateManager::CurrentId() == id;
}

/// Runs model code that would otherwise stop at every post and payment.
void WithoutPopups(const std::function<void()>& work) {
    // The current screen goes before the popup layer does, and nothing brings it back here: each
    // caller must open a screen or switch the game's state after the work.
    UiManager& ui = UiManager::get_Instance();
    ui.ClearCurrentScreen();
    ui.get_PopupLayer().Unload();
    work();
    ui.get_PopupLayer().Load();
}

}  // namespace

// The order matters: the missing text handler is connected, the clock reset and the random numbers
// seeded before the launch, so that start-up already runs under them.
GameDriver::GameDriver(const GameDriverOptions& options) : UiDriver(options.window), seed(options.seed) {
    missingTexts = Localisation::textMissing.Connect([](std::string_view key) { Log::Error("No text for ", key); });
    Time::Reset();
    Random::SeedAll(seed);
    App& app = App::Launch(options.dataDirectory.empty() ? temporaryDirectory.path : options.dataDirectory);
    app.GetGameObject().AddComponent<WorkerWaiter>();
    // After the launch, so that the overlay has registered the pages of a new career by then.
    if (!options.tutorial)
        tutorialSkipper = Game::GameCreated.Connect([] { Game::Current().tutorial->SetAllCompleted(true); });
    Localisation::SetLanguage(options.language);
    Settle();
}

// The language and the preferences are global and outlive this driver, so they are put back for
// whichever driver comes next in the same process.
GameDriver::~GameDriver() {
    Preferences::Open({});
    Localisation::SetLanguage(Language::English);
}

void GameDriver::Click(std::string_view nameOrLabel) {
    if (!Press(nameOrLabel)) throw std::runtime_error(fmt::format("Cannot press '{}' {}", nameOrLabel, Describe()));
    Settle();
}

void GameDriver::Click(const GameObject& control) {
    if (!Press(control)) throw std::runtime_error(fmt::format("Cannot press {} {}", control.GetPath(), Describe()));
    Settle();
}

void GameDriver::DoubleClick(std::string_view nameOrLabel) {
    if (!DoublePress(nameOrLabel))
        throw std::runtime_error(fmt::format("Cannot double-click '{}' {}", nameOrLabel, Describe()));
    Settle();
}

void GameDriver::Continue() {
    Click("topBar/continueButton");
}

void GameDriver::Back() {
    Click("topBar/backButton");
}

void GameDriver::ClickTab(std::string_view screenName) {
    Click(fmt::format("Tab:{}", screenName));
}

AnimatedPanel* GameDriver::FindTopPopup() {
    return PopupLayer::Current().FindTopOpen();
}

// Presses one control at most and may press none, for instance when the popup closes during the
// short wait. AnswerPopups calls it again until no popup is left.
void GameDriver::AnswerTopPopup() {
    static constexpr std::array kAffirmative{"confirmButton", "continueButton", "okButton", "secondButton",
                                             "closeButton"};
    StepSeconds(0.3f);  // It may be opening or closing.
    const AnimatedPanel* popup = FindTopPopup();
    if (!popup) return;
    std::vector<UiControl> controls = Controls();
    // Controls outside the popup are dropped, so that a continue button of the screen behind it is
    // not taken for an answer.
    std::erase_if(controls,
                  [&](const UiControl& control) { return !control.object->IsDescendantOf(popup->GetGameObject()); });
    if (controls.empty()) return;
    const auto named =
        std::ranges::find_if(controls, [](const UiControl& control) { return Contains(kAffirmative, control.name); });
    // The debt relief has no way out but letting people go.
    if (const auto* relief = dynamic_cast<const DebtReliefPopup*>(popup); relief && named == controls.end())
        return ChooseWhomToRelease(*relief);
    // Without a known name the popup's last control is pressed. Among several known names, the
    // order of the controls decides and not that of the list above.
    Click(*(named == controls.end() ? controls.back() : *named).object);
}

// Ticks the dearest people first until the popup offers its confirm button, and leaves the
// pressing of it to the next round of AnswerPopups. With savings of 2, 5 and 3 and a need of 7, it
// ticks the 5 and the 3, and the 2 stays.
void GameDriver::ChooseWhomToRelease(const DebtReliefPopup& popup) {
    // A card shows its saving only while ticked, so each is tried once.
    std::vector<std::pair<Money, const DebtReliefCard*>> savings;
    for (const DebtReliefCard* card : popup.GetGameObject().GetComponentsInChildren<DebtReliefCard>(false)) {
        // Cards that are already ticked count towards the need as they are, and a click would
        // untick them.
        if (card->toggle->IsOn()) continue;
        Click(card->toggle->GetGameObject());
        savings.emplace_back(card->GetReleaseSaving(), card);
        // The second click takes the trial back, so that each saving is read with the other trial
        // cards unticked.
        Click(card->toggle->GetGameObject());
    }
    std::ranges::stable_sort(savings, std::greater(), &std::pair<Money, const DebtReliefCard*>::first);
    const auto covered = [&] {
        return std::ranges::any_of(Controls(), [&](const UiControl& control) {
            return control.name == "confirmButton" && control.object->IsDescendantOf(popup.GetGameObject());
        });
    };
    for (const auto& [saving, card] : savings) {
        if (covered()) return;
        Click(card->toggle->GetGameObject());
    }
}

void GameDriver::AnswerPopups() {
    // A round that found nothing to press counts too, which gives a popup that is still opening
    // more time before the limit.
    for (int answers = 0; FindTopPopup(); ++answers) {
        if (answers == 200) throw std::runtime_error("The popups do not end " + Describe());
        AnswerTopPopup();
    }
}

void GameDriver::ContinueTo(std::string_view screenName) {
    // The popups are answered before each look at the screen's name, the first included, so
    // arriving with a popup open still counts only once it is answered.
    for (int presses = 0; AnswerPopups(), GetScreenName() != screenName; ++presses) {
        if (presses == 100)
            throw std::runtime_error(fmt::format("Continue does not lead to {} {}", screenName, Describe()));
        DeclineSystemDialog();
        // Continue may be out of reach for a while; Press reports that instead of throwing, and a
        // second of game time is let pass before the next try.
        if (!Press("continueButton")) StepSeconds(1);
        Settle();
    }
}

// Only the last control is looked at, both to tell whether a dialog is up and to answer it. It
// does not settle; ContinueTo does so after its own press.
bool GameDriver::DeclineSystemDialog() {
    const std::vector<UiControl> controls = Controls();
    if (controls.empty() || !controls.back().path.starts_with("SystemDialog")) return false;
    Press(*controls.back().object);
    return true;
}

void GameDriver::Settle() {
    do {
        // A single wait is not enough, as the step after it can start something new; the loop ends
        // only when the game is still at rest after that step.
        WaitFor(IsSettled, "the game to settle");
        Step();  // In which an autosave may begin.
    } while (!IsSettled());
}

void GameDriver::WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (!StepUntil(condition, seconds))
        throw std::runtime_error(fmt::format("Gave up waiting for {} {}", what, Describe()));
}

std::string GameDriver::Describe() const {
    std::string text =
        fmt::format("on {} in state {}, within reach:", GetScreenName(), ToInt(GameStateManager::CurrentId()));
    for (const UiControl& control : Controls()) text += fmt::format("\n  {} '{}'", control.path, control.label);
    return text;
}

void GameDriver::StartCareer(int teamId) {
    App::get_Instance().saveSystem->ResetSlot(SaveSlot::First);
    // Team 0 stands for no choice of team and takes the plain start.
    WithoutPopups([&] { teamId == 0 ? Career::Start(seed) : Career::StartWithTeam(teamId, seed); });
    SceneLoadGameMode::SwitchToGame(GameStateId::Management);
    Settle();
    AnswerPopups();
}

void GameDriver::SimulateWeekends(int count) {
    WithoutPopups([&] {
        for (int i = 0; i < count; ++i) Career::PlayWeekend();
    });
    Open(Screens::kHome);
    AnswerPopups();
}

// Plays no weekend if the last event is already finished. Unlike SimulateWeekends, it leaves any
// popups of the new state open for the caller.
void GameDriver::SimulateToSeasonEnd() {
    WithoutPopups([] {
        while (!Game::PlayerChampionship().IsLastEventFinished()) Career::PlayWeekend();
    });
    SceneLoadGameMode::SwitchToGame(GameStateId::SeasonEnd);
    Settle();
}

void GameDriver::StartSingleEvent(int teamId, int circuitId) {
    WithoutPopups([&] {
        Game& game = Career::StartWithTeam(teamId, seed, GameKind::SingleEvent);
        // The calendar is cut down before the weekend is entered, so that the weekend finds this
        // circuit as its event.
        Game::PlayerChampionship().ReduceCalendarTo(Required(game.circuits->FindById(circuitId)));
    });
    EnterWeekend();
}

// Advances week by week up to the current event's race week, and not at all if that week has come.
// It stops at the set-up of qualifying without opening the race screen, which StartQualifying
// adds.
void GameDriver::EnterNextWeekend() {
    WithoutPopups([] {
        const Championship& championship = Game::PlayerChampionship();
        GameClock& clock = *Game::Current().clock;
        while (clock.GetCurrentWeek() < championship.GetRaceWeek(championship.currentEventIndex)) clock.AdvanceWeek();
    });
    SceneLoadGameMode::SwitchToGame(GameStateId::RaceWeekend);
    WaitFor([] { return IsInState(GameStateId::RaceSetup) && IsSettled(); }, "qualifying to be set up");
}

void GameDriver::StartQualifying() {
    EnterNextWeekend();
    Open(Screens::kRace);
    AnswerPopups();
}

void GameDriver::EnterWeekend() {
    SceneLoadGameMode::SwitchToGame(GameStateId::RaceWeekend);
    WaitFor([] { return IsInState(GameStateId::RaceSetup) && IsSettled(); }, "qualifying to be set up");
    Open(Screens::kRace);
    AnswerPopups();
}

// Expects a session before the race to be under way. The player's cars are prepared while the
// state is still SessionPrepare, before the wait for the start.
void GameDriver::SkipToRace() {
    FinishSession();
    GameStateManager::Current().ContinueCurrentState();
    AnswerPopups();
    WaitFor([] { return IsInState(GameStateId::SessionPrepare) && IsSettled(); }, "the grid");
    for (const auto& car : RaceSession::Current().cars) {
        if (car->IsPlayerCar()) PlayerPitWall::PrepareForStart(*car);
    }
    Open(Screens::kRace);
    AnswerPopups();
    WaitFor([] { return IsInState(GameStateId::SessionRun); }, "the start");
}

void GameDriver::FastForward(float simulatedSeconds) {
    const RaceSession& session = RaceSession::Current();
    // The time is worked out from the step count instead of being summed up, so rounding errors do
    // not pile up over a long session. The loop also ends with the session, so a caller may ask
    // for more time than is left.
    for (int step = 0; static_cast<float>(step) * Time::FrameSeconds < simulatedSeconds && !session.finished; ++step) {
        if (step % Time::TargetFrameRate == 0) {
            // Goes through a copy of the list, so that orders which change the session's cars
            // cannot upset the loop.
            for (const auto& car : std::vector(session.cars)) {
                if (car->IsPlayerCar()) PlayerPitWall::GiveOrders(*car);
            }
        }
        // Lifted before every step, so that a pause by the player's reason cannot hold up the run.
        Game::Current().clock->Resume(PauseReason::Player);
        GameClock::stepDelta = Time::FrameSeconds;
        SessionRunner::OnFrame();
        SessionRunner::Step();
    }
    // One ordinary frame, in which the interface and the game states can take note of what the
    // loop did.
    Step();
}

void GameDriver::FinishSession() {
    constexpr float kLongerThanAnySession = 4 * 3600;
    // The limit is 14400 simulated seconds; normally the session's own end stops the run, and if
    // it does not, the wait below gives up.
    FastForward(kLongerThanAnySession);
    PopupLayer::Current().HideAll();
    WaitFor([] { return IsInState(GameStateId::NextSession) || IsInState(GameStateId::WeekendEnd); },
            "the session's end");
    Settle();
}

void GameDriver::Open(std::string_view screenName, Trackable* data) {
    UiManager::get_Instance().ShowScreenWithData(screenName, data);
    Settle();
}

void GameDriver::SaveAndReload() {
    SaveSystem& saves = *App::get_Instance().saveSystem;
    // The slot is noted before the game is left, and handed to the loading mode before that mode
    // is entered.
    const SaveSlot slot = saves.currentSlot;
    if (!saves.SaveGame()) throw std::runtime_error("The game refused to be saved " + Describe());
    Settle();
    SceneLoadGameMode::SwitchToMenu();
    Settle();
    GameModeManager::Current().GetMode<LoadSaveGameMode>().SetSlot(slot);
    GameModeManager::Current().ChangeMode(GameModeId::LoadSave);
    Settle();
}

}  // namespace undercut
