#pragma once

#include <filesystem>
#include <memory>

#include "base/Service.h"
#include "engine/UiFwd.h"
#include "model/game/GameState.h"

namespace undercut {

class AnalyticsService;
class CloudSaveManager;
class GameModeManager;
class GameServices;
class ModelViews;
class PopupViews;
class PlayerProgression;
class SaveSystem;
class SceneView;
class StaffScreensView;
class StatsService;

/// Owns what lives as long as the program, and is the one place from which a frame advances the game.
class App : public Behaviour {
public:
    App();
    ~App() override;
    /// Loads the first scene, which holds the application; a window must exist.
    static App& Launch(const std::filesystem::path& dataDirectory);
    static App& get_Instance();
    static bool HasInstance();
    /// A game is being played: it is not being loaded, saved or switched to.
    static bool IsInGame();

    std::filesystem::path dataDirectory;
    std::unique_ptr<SaveSystem> saveSystem;
    std::unique_ptr<GameModeManager> modeManager;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<SceneView> sceneView;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<CloudSaveManager> cloudSaves;
    std::unique_ptr<PlayerProgression> playerProgression;
    std::unique_ptr<StatsService> stats;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Service<PlayerProgression>> progressionService;
    std::unique_ptr<Service<StatsService>> statsService;
    std::unique_ptr<ModelViews> modelViews;
    std::unique_ptr<StaffScreensView> staffView;
    std::unique_ptr<PopupViews> popupViews;
};

}  // namespace undercut
