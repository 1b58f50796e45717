#pragma once

#include "client/app/modes/GameMode.h"

namespace undercut {

/// Brings up the first screen.
class BootGameMode : public GameMode {
public:
    GameModeId GetId() const override { return GameModeId::Boot; }
    void Enter(GameModeId previous) override;
    void Update() override;
};

/// Loads the menu and the popups behind the first screen.
class SplashGameMode : public GameMode {
public:
    static constexpr float kLeastSeconds = 3;

    GameModeId GetId() const override { return GameModeId::Splash; }
    void Enter(GameModeId previous) override;
    void Update() override;

private:
    float enterTime = 0;
    bool groupRequested = false;
};

/// The main menu and its screens.
class FrontEndGameMode : public GameMode {
public:
    GameModeId GetId() const override { return GameModeId::FrontEnd; }
    void Enter(GameModeId previous) override;
};

}  // namespace undercut
