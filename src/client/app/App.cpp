#include "client/app/App.h"

#include "base/Preferences.h"
#include "client/app/ModelViews.h"
#include "client/app/PopupViews.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/SaveGameMode.h"
#include "client/scene/SceneView.h"
#include "client/screens/management/staff/StaffScreensView.h"
#include "client/services/AnalyticsService.h"
#include "client/services/CloudSaveManager.h"
#include "client/services/GameServices.h"
#include "client/services/NativeDialogs.h"
#include "client/services/Settings.h"
#include "client/ui/components/DebugButtonPanel.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/hub/ExperienceBar.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/StatsService.h"
#include "model/people/player/PlayerProgression.h"
#include "model/race/tuning/ShippedFiles.h"
#include "model/save/SaveSystem.h"
#include "model/text/TextArgs.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

Ref<App> app;

void AddDeveloperButtons(DebugButtonPanel& panel) {
    // The track or the menu behind the screens, seen with the bars alone.
    panel.AddButton("Plain HUD", GameStateId::None, [](const ConsoleArguments&) {
        UiManager& ui = UiManager::get_Instance();
        // The screens refuse a change in the middle of a fade, and a scene switch must end on the screen it chose.
        if (!ui.IsIdle() || GameModeManager::Current().IsCurrent(GameModeId::SceneLoad))
            return ConsoleCommandResult::Error("the screens are changing");
        // An open question belongs to the screen that asked it, and its answer acts on that screen.
        if (ui.get_PopupLayer().IsAnyOpen()) return ConsoleCommandResult::Error("a popup is open");
        // Back must return to the screen left, also to one kept out of the history, as a round's introduction.
        ScreenBase& screen = Required(ui.get_CurrentScreen());
        if (!screen.get_AddToHistory()) ui.PushBack(screen);
        // Behind the bars stays what the screen left had behind it, as the track at a race.
        Required(ui.FindScreen(Screens::kPlainHud)).backgroundKind =
            screen.backgroundKind == BackgroundKind::Own ? BackgroundKind::Plain : screen.backgroundKind;
        ui.ShowScreen(Screens::kPlainHud);
        return ConsoleCommandResult::Ok();
    });
    // The alternative game service, which no player path chooses.
    panel.AddButton("Bridge service", GameStateId::None, [](const ConsoleArguments&) {
        App::get_Instance().gameServices->UseBridge();
        return ConsoleCommandResult::Ok();
    });
}

std::string DescribeProblem(const SaveFileProblem& problem) {
    return problem.file.string() + ": " + Localisation::GetEnumText(problem.fault);
}

void ShowSaveFailure(const SaveFailure& failure) {
    TextArgs::text2 = failure.problem.file.string();
    TextArgs::text3 = Localisation::GetEnumText(failure.problem.fault);
    std::string message = Localisation::GetText("Save.Failed.Message");
    if (failure.previousSaveKept) message += " " + Localisation::GetText("Save.Failed.Kept");
    NativeDialogs::ShowMessage(Localisation::GetText("Save.Failed.Title"), message);
}

void ShowLoadFailure(const SaveFailure& failure) {
    TextArgs::text2 = DescribeProblem(failure.problem);
    if (failure.backup) TextArgs::text2 += "\n" + DescribeProblem(*failure.backup);
    NativeDialogs::ShowMessage(Localisation::GetText("Load.Failed.Title"),
                               Localisation::GetText(failure.backup ? "Load.Failed.Message" : "Load.Failed.NoBackup"));
}

void ShowBackupLoaded(const BackupLoaded& notice) {
    TextArgs::text2 = DescribeProblem(notice.main);
    if (notice.backupSaveTime) TextArgs::text3 = GameUtility::FormatDateTime(*notice.backupSaveTime);
    NativeDialogs::ShowMessage(
        Localisation::GetText("Load.Backup.Title"),
        Localisation::GetText(notice.backupSaveTime ? "Load.Backup.Message" : "Load.Backup.Undated"));
}

}  // namespace

REGISTER_BEHAVIOUR(App);

App::App() {
    app = this;
}

App::~App() = default;

App& App::Launch(const std::filesystem::path& dataDirectory) {
    Preferences::Open(dataDirectory / "preferences.json");
    Localisation::Init();
    try {
        ShippedFiles::Check();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("a file of the game is missing or damaged: {}; installing the game again "
                        "mends it",
                        error.what()));
    }
    GameObject& root = Scenes::Load("Main", false);
    app->dataDirectory = dataDirectory;
    root.persistent = true;
    root.SetActive(true);
    for (const char* tool : {"DevConsole", "DebugButtonPanel"}) Scenes::Load(tool).persistent = true;
    AddDeveloperButtons(*World::FindOfType<DebugButtonPanel>());
    return *app;
}

App& App::get_Instance() {
    return *app;
}

bool App::HasInstance() {
    return app != nullptr;
}

bool App::IsInGame() {
    return app && app->modeManager->IsCurrent(GameModeId::Play) && Game::HasGame();
}

void App::Awake() {
    Settings::ApplySound();  // The sounds of the menu are heard before the options are ever opened.
    Application::KeepScreenAwake(Localisation::GetText("Desktop.KeepScreenAwake"));
    modeManager = std::make_unique<GameModeManager>();
    saveSystem = std::make_unique<SaveSystem>(dataDirectory);
    saveSystem->saveStarting.Connect(*this, [this](GameStateId nextState, bool clearHistory) {
        modeManager->GetMode<SaveGameMode>().Begin(nextState, clearHistory);
    });
    saveSystem->saveFailed.Connect(*this, &ShowSaveFailure);
    saveSystem->loadFailed.Connect(*this, &ShowLoadFailure);
    saveSystem->backupLoaded.Connect(*this, &ShowBackupLoaded);

    gameServices = std::make_unique<GameServices>(dataDirectory);
    sceneView = std::make_unique<SceneView>();
    sceneView->Initialise();
    // The picture of the track is held still under a popup.
    PopupLayer::OpenChanged.Connect(*this, [this](bool isAnyOpen) { sceneView->GetCamera().SetEnabled(!isAnyOpen); });
    analytics = std::make_unique<AnalyticsService>();
    analytics->Start();
    cloudSaves = std::make_unique<CloudSaveManager>(dataDirectory, *saveSystem, gameServices->GetCurrent());
    playerProgression = std::make_unique<PlayerProgression>();
    progressionService = std::make_unique<Service<PlayerProgression>>(*playerProgression);
    stats = std::make_unique<StatsService>();
    statsService = std::make_unique<Service<StatsService>>(*stats);
    ExperienceBar& experienceBar = Required(Scenes::Load("ExperienceBar", false).GetComponent<ExperienceBar>());
    playerProgression->experienceGained.Connect(experienceBar, &ExperienceBar::Show);
    modelViews = std::make_unique<ModelViews>();
    staffView = std::make_unique<StaffScreensView>();
    popupViews = std::make_unique<PopupViews>();

    UiManager::get_Instance().Initialise();
    // The hints must be listening before the first game is created.
    Scenes::Load("TutorialOverlay").persistent = true;
    modeManager->Initialise();
}

void App::Update() {
    modeManager->Update();
    saveSystem->Update();
}

void App::OnApplicationPause(bool paused) {
    if (!Game::HasGame()) return;
    Game::Current().clock->UpdatePlayTime(true);
    if (paused) Game::Current().clock->OnAppSuspended();
}

void App::OnApplicationQuit() {
    if (Game::HasGame()) {
        Game::Current().clock->UpdatePlayTime(false);
        Game::Current().clock->OnAppSuspended();
    }
    Preferences::Save();
}

void App::OnDestroy() {
    cloudSaves.reset();
    saveSystem.reset();  // Waits for a save that is under way.
    Game::Destroy();
}

}  // namespace undercut
