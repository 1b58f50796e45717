#include "client/screens/management/tutorial/TutorialOverlay.h"

#include "client/screens/management/tutorial/TutorialPrompts.h"
#include "client/screens/management/tutorial/TutorialStepView.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/TutorialManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(TutorialOverlay);

bool TutorialOverlay::IsTutorialEnabled() {
    return Game::HasGame() && !Game::Current().IsSingleEvent();
}

void TutorialOverlay::Wire(Fields& fields) {
    WIRE(fields, canvas, baseSortingOrder, raisedSortingOrder, anchor, screenSteps);
    WIRE_OPTIONAL(fields, indexedSteps);
}

void TutorialOverlay::Awake() {
    HideAll();
    Game::GameCreated.Connect(*this, &TutorialOverlay::OnGameReady);
    Game::GameLoaded.Connect(*this, &TutorialOverlay::OnGameReady);
    UiManager::ScreenChanged.Connect(*this, &TutorialOverlay::RefreshScreenSteps);
    // The game menu dims the screen and the bars beneath it, and the hints must not shine through it.
    GameMenuPanel::Shown.Connect(*this, [this](bool menuShown) { GetGameObject().SetDrawn(!menuShown); });
    if (Game::HasGame()) OnGameReady();
}

void TutorialOverlay::Start() {
    SetSortingOrder(baseSortingOrder);
}

void TutorialOverlay::OnGameReady() {
    if (!Game::HasGame()) return;
    for (const auto* steps : {&screenSteps, &indexedSteps}) {
        for (const auto& step : *steps) {
            if (step) step->RegisterPages(anchor);
        }
    }
}

void TutorialOverlay::RefreshScreenSteps() {
    if (!IsTutorialEnabled()) return HideAll();
    if (shownIndexedStep >= 0) return;  // The indexed step keeps the screen's steps away until it is hidden.
    // Only the step in hand shows: a stage that the player went past must not leave its message beside the next one.
    const TutorialStepView* inHand = FindStepForCurrentScreen();
    for (const auto& step : screenSteps) {
        if (!step) continue;
        if (step == inHand) {
            step->RefreshOrHide();
        } else {
            step->ResetAndHide();
        }
    }
    StepsRefreshed.Emit();
}

void TutorialOverlay::CompleteStepsOfYear() {
    if (!IsTutorialEnabled()) return;
    for (const auto* steps : {&screenSteps, &indexedSteps}) {
        for (const auto& step : *steps) {
            if (step) step->CompleteIfYear();
        }
    }
}

void TutorialOverlay::NotifyEvent(TutorialEvent event) {
    if (!IsTutorialEnabled()) return;
    if (TutorialStepView* indexed = FindIndexedStep(shownIndexedStep)) return indexed->HandleEvent(event, true);
    // A page read can end the step in hand, or bring on the screen's next stage.
    if (event == TutorialEvent::PageCompleted) return RefreshScreenSteps();
    // Hints turned on again bring back the step that the switch stands for, not every earlier step of the screen.
    if (event == TutorialEvent::HintsOn) {
        if (TutorialStepView* step = FindStepForCurrentScreen()) step->HandleEvent(event, true);
    } else {
        for (const auto& step : screenSteps) {
            if (step) step->HandleEvent(event, false);
        }
    }
    // A page read or a pointer followed can leave the screen without hints while it stays up; the switch follows.
    StepsRefreshed.Emit();
}

TutorialStepView* TutorialOverlay::FindStepForCurrentScreen() const {
    // A screen can have a step for each stage of the tour, a later one coming once the player has done what an earlier
    // one asked. The latest that has come is the step in hand, also when a message of an earlier one was left unread,
    // and also once all are read, so that hints turned on again go on from where the tour was.
    if (!UiManager::HasInstance()) return nullptr;
    const std::string_view current = UiManager::get_Instance().get_CurrentScreenName();
    TutorialStepView* latest = nullptr;
    for (const auto& step : screenSteps) {
        if (step && step->MatchesScreen(current)) latest = step;
    }
    return latest;
}

bool TutorialOverlay::HasStepForCurrentScreen(bool& allDone) {
    allDone = false;
    if (!IsTutorialEnabled()) return false;
    const TutorialStepView* step = FindStepForCurrentScreen();
    if (!step) return false;
    allDone = step->AreAllPagesDone();
    return true;
}

void TutorialOverlay::SetCurrentScreenPage(int page) {
    if (!IsTutorialEnabled()) return;
    if (TutorialStepView* step = FindStepForCurrentScreen()) step->GoToPage(page);
}

TutorialStepPrompt* TutorialOverlay::FindShownPrompt() const {
    if (!IsTutorialEnabled()) return nullptr;
    for (TutorialStepPrompt* prompt : GetGameObject().GetComponentsInChildren<TutorialStepPrompt>(false)) {
        if (prompt->IsOnShow()) return prompt;
    }
    return nullptr;
}

void TutorialOverlay::ShowIndexedStep(int index) {
    if (!IsTutorialEnabled()) return;
    TutorialStepView* step = FindIndexedStep(index);
    if (!step) return;
    for (const auto& screenStep : screenSteps) {
        if (screenStep) screenStep->SetActive(false);
    }
    SetSortingOrder(raisedSortingOrder);
    shownIndexedStep = index;
    step->RefreshNow();
}

void TutorialOverlay::HideIndexedStep(int index) {
    if (!IsTutorialEnabled()) return;
    TutorialStepView* step = FindIndexedStep(index);
    if (!step) return;
    shownIndexedStep = -1;
    step->ResetAndHide();
    SetSortingOrder(baseSortingOrder);
    RefreshScreenSteps();
}

void TutorialOverlay::HideAll() {
    for (const auto* steps : {&screenSteps, &indexedSteps}) {
        for (const auto& step : *steps) {
            if (step) step->SetActive(false);
        }
    }
    if (shownIndexedStep >= 0) SetSortingOrder(baseSortingOrder);
    shownIndexedStep = -1;
}

TutorialStepView* TutorialOverlay::FindIndexedStep(int index) const {
    if (index < 0 || index >= static_cast<int>(indexedSteps.size())) return nullptr;
    return indexedSteps[static_cast<std::size_t>(index)];
}

void TutorialOverlay::SetSortingOrder(int order) {
    if (canvas) canvas->SetSortingOrder(order);
}

}  // namespace undercut
