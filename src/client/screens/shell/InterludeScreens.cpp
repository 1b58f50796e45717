/*
 * Three screens that stand between other parts of the game. One switches to the splash mode as
 * soon as it is shown, one picks its style from where a scene switch is heading, and one follows
 * the progress of a save or load. They keep no state of their own beyond their widgets and ask the
 * mode, state and save managers instead.
 */
#include "client/screens/shell/InterludeScreens.h"

#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/navigation/VideoOverlay.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(ModeSwitchScreen);
REGISTER_BEHAVIOUR(SceneTransitionScreen);
REGISTER_BEHAVIOUR(VideoScreen);

void ModeSwitchScreen::Show() {
    ScreenBase::Show();
    GameModeManager::Current().ChangeMode(GameModeId::Splash);
}

void SceneTransitionScreen::Show() {
    constexpr int kNoTier = -1;
    ScreenBase::Show();
    const GameStateId target = GameModeManager::Current().GetMode<SceneLoadGameMode>().get_TargetState();
    // A target of `None` has no state to look up, so it is ruled out before `FindState`. The
    // championship's tier is likewise read only when the target is a state in which time runs;
    // otherwise the style gets -1.
    const bool leadsToTrack =
        target != GameStateId::None && Required(GameStateManager::Current().FindState(target)).IsTimeRunning();
    SetProperty("tier", leadsToTrack ? Game::PlayerChampionship().tier : kNoTier);
}

void VideoScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, loadingLayout, savingLayout, progressBar);
}

void VideoScreen::Show() {
    ScreenBase::Show();
    const bool isSaving = GameModeManager::Current().IsCurrent(GameModeId::Save);
    savingLayout->SetActive(isSaving);
    loadingLayout->SetActive(!isSaving);
    progressBar->SetFill(0);
    if (isSaving && GameStateManager::Current().get_CurrentState().IsTimeRunning()) {
        UiManager::get_Instance().get_Background().PlayVideo(BackgroundKind::TrackFlyby);
    }
}

void VideoScreen::Update() {
    const SaveSystem& saves = *App::get_Instance().saveSystem;
    // An idle save system leaves the bar as it is: at 0 before the work begins, and at the last
    // progress shown once it is over.
    if (saves.GetState() != SaveState::Idle) progressBar->SetFill(saves.GetProgress());
}

}  // namespace undercut
