/*
 * Takes the program from its start to the main menu. Boot loads its screen group and shows the
 * first screen, splash loads the menu and the popups for at least a set time, and the front end
 * shows the main menu. Loads are requested once and then polled in Update.
 */
#include "client/app/modes/StartupModes.h"

#include "base/Time.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/audio/AudioManager.h"
#include "client/services/GameServices.h"
#include "client/ui/UiPalette.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/navigation/VideoOverlay.h"
#include "client/ui/popups/PopupLayer.h"

namespace undercut {

void BootGameMode::Enter(GameModeId) {
    UiManager& ui = UiManager::get_Instance();
    ui.SetBackgroundColour(UiPalette::BootBackground);
    ui.LoadScreenGroup(ScreenGroup::Boot);
}

void BootGameMode::Update() {
    constexpr int kTitleTheme = 1;
    UiManager& ui = UiManager::get_Instance();
    // Once a screen is current the first one has been shown, so later updates do not start it and
    // its music again.
    if (!ui.IsScreenGroupLoaded(ScreenGroup::Boot) || ui.get_CurrentScreen()) return;
    ui.ShowScreen(Screens::kModeSwitch, Transition::Cover, 0.75f);
    AudioManager::get_Instance().musicPlayer->Play(kTitleTheme);
}

void SplashGameMode::Enter(GameModeId) {
    enterTime = Time::Elapsed();
    // The mode object is reused, so each entry has to clear what an earlier one left.
    groupRequested = false;
}

void SplashGameMode::Update() {
    UiManager& ui = UiManager::get_Instance();
    if (!groupRequested) {
        if (ui.IsOverlayVisible()) return;
        ui.LoadScreenGroup(ScreenGroup::Menu);
        ui.get_PopupLayer().Load();
        groupRequested = true;
    } else if (Time::Elapsed() - enterTime > kLeastSeconds && ui.IsScreenGroupLoaded(ScreenGroup::Menu)) {
        // Reached when the menu group is loaded and more than three seconds have passed since
        // entry. A load that takes one second waits for the time; one that takes five goes on as
        // soon as it is done.
        ui.SetBackgroundColour(Color::Black);
        GameModeManager::Current().ChangeMode(GameModeId::FrontEnd);
    }
}

void FrontEndGameMode::Enter(GameModeId previous) {
    // The menu is also entered from a game, whose time scale must not carry over.
    Time::SetTimeScale(1);
    UiManager& ui = UiManager::get_Instance();
    ui.ShowScreen(Screens::kMainMenu, Transition::Fade, 0.5f, [&ui] { ui.ClearHistory(); });
    // Coming back from a game has another previous mode and does not activate the services again.
    if (previous == GameModeId::Splash) App::get_Instance().gameServices->Activate();
}

}  // namespace undercut
