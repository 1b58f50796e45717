#include "client/ui/hud/GameMenuPanel.h"

#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/audio/AudioManager.h"
#include "client/services/GameServices.h"
#include "client/ui/components/DebugButtonPanel.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "engine/scene/World.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/save/SaveSystem.h"

namespace undercut {

namespace {

bool IsSessionOnTrack() {
    const GameStateId state = GameStateManager::CurrentId();
    return state == GameStateId::RaceGame || state == GameStateId::SessionStart || state == GameStateId::SessionRun;
}

void OpenOptions() {
    UiManager& ui = UiManager::get_Instance();
    ScreenBase& screen = Required(ui.get_CurrentScreen());
    if (!screen.get_AddToHistory()) ui.PushBack(screen);  // The options must have a way back, from anywhere.
    ui.ShowScreen(Screens::kOptions);
}

/// What leaving for the main menu loses.
std::string_view GetQuitMessage() {
    if (!Game::HasGame()) return "Menu.Quit.Message";
    if (Game::Current().IsSingleEvent()) return "Menu.Quit.Message.SingleEvent";
    // A career that is still being set up has no save yet, so all of it goes.
    if (GameStateManager::CurrentId() == GameStateId::GameStart) return "Menu.Quit.Message.Setup";
    return "Menu.Quit.Message";
}

}  // namespace

REGISTER_BEHAVIOUR(GameMenuPanel);

void GameMenuPanel::Wire(Fields& fields) {
    WIRE(fields, playerNameText, teamNameText, names, saveButton, developerPanelButton, hideText);
    fields.On("Hide", [this] { HidePanel(); });
    fields.On("Save", [this] { SaveGame(); });
    fields.On("Quit", [this] { ConfirmQuit(); });
    fields.On("DeveloperPanel", [this] { ToggleDeveloperPanel(); });
    fields.On("Achievements", [] { App::get_Instance().gameServices->ShowAchievements(); });
    fields.On("Options", [this] {
        HidePanel();
        OpenOptions();
    });
}

void GameMenuPanel::Awake() {
    developerPanelButton->SetActive(false);
}

void GameMenuPanel::OnEnable() {
    const bool isCareer = Game::FindPlayerTeam() && !Game::Current().IsSingleEvent();
    names->SetActive(isCareer);
    saveButton->SetActive(isCareer);
    saveButton->SetInteractable(CanSave());
    if (isCareer) {
        playerNameText->SetLiteralText(Game::Current().player->name);
        teamNameText->SetLiteralText(Game::PlayerTeam().name);
    }

    // A car's panel still open on the screen closes first, as Escape would close it, so that the menu takes the pause
    // the player had rather than the panel's, which the panel would lift behind the menu.
    if (ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen()) screen->DismissOverlay();
    bool keepsPause = false;
    if (Game::HasGame() && GameStateManager::Current().get_CurrentState().IsTimeRunning()) {
        keepsPause = Game::Current().clock->IsPaused();
        pause.Begin();
    }
    LocalisedText::SetText(keepsPause ? "Common.Close" : "Menu.Resume", hideText);
    if (IsSessionOnTrack()) {
        AudioManager::get_Instance().buttonCue->Stop();
        AudioManager::get_Instance().trackCarCue->Stop();
    }
    ScreenBase::PlayInterfaceSound();
    open = true;
    Shown.Emit(true);
}

void GameMenuPanel::OnDisable() {
    open = false;
    Shown.Emit(false);
    if (pause.End() && IsSessionOnTrack()) AudioManager::get_Instance().buttonCue->PlayRandom();
}

bool GameMenuPanel::CanSave() {
    // The fitting screen tries its part on the real cars, and a career that is being set up has no week to return to.
    return !UiManager::get_Instance().IsCurrent(Screens::kPartFitting) &&
           GameStateManager::CurrentId() != GameStateId::GameStart;
}

void GameMenuPanel::SaveGame() {
    HidePanel();
    App::get_Instance().saveSystem->SaveGame();
}

void GameMenuPanel::ToggleDeveloperPanel() {
    HidePanel();
    if (!developerPanel) developerPanel = World::FindOfType<DebugButtonPanel>();
    if (developerPanel) developerPanel->ToggleVisible();
}

void GameMenuPanel::ConfirmQuit() {
    const auto quit = [this] {
        HidePanel();
        SceneLoadGameMode::SwitchToMenu();
    };
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", quit, "Menu.Quit.Confirm", GetQuitMessage(),
                                                "Menu.Quit.Title");
}

}  // namespace undercut
