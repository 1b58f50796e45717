/*
 * Ties one hint page to its completion flag, which is kept in the current game's tutorial manager
 * and not in the page. Every read and write goes through the page id, so a loaded game brings its
 * own progress with it.
 */
#include "client/screens/management/tutorial/GuidedStepTargets.h"

#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/ui/UiUtility.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/TutorialManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(GuidedStepTargets);

void GuidedStepTargets::Wire(Fields& fields) {
    WIRE(fields, pageId, pageNumber);
}

void GuidedStepTargets::Register() {
    Manager().Register(pageId);
}

bool GuidedStepTargets::IsCompleted() const {
    return IsCompletedIn(Manager());
}

void GuidedStepTargets::SetCompleted(bool value) {
    Manager().SetCompleted(pageId, value);
}

bool GuidedStepTargets::IsCompletedIn(const TutorialManager& manager) const {
    return manager.IsCompleted(pageId);
}

// Being hidden is not being done: an unread page numbered 2 is hidden while page 1 shows, yet
// returns false, which keeps its step alive.
bool GuidedStepTargets::RefreshVisibility(int currentPage) {
    const bool completed = IsCompleted();
    GameUtility::SetActiveIfChanged(&GetGameObject(), !completed && BelongsToPage(currentPage));
    return completed;
}

TutorialManager& GuidedStepTargets::Manager() {
    return *Game::Current().tutorial;
}

void GuidedStepTargets::PlayCue() {
    AudioManager::get_Instance().tutorialCue->PlayRandom();
}

}  // namespace undercut
