#include "client/screens/management/tutorial/TutorialPointer.h"

#include <algorithm>

#include "client/ui/UiUtility.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/ScreenBase.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/TutorialManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(TutorialPointer);

void TutorialPointer::Wire(Fields& fields) {
    GuidedStepTargets::Wire(fields);
    WIRE(fields, handButton, targetButton, highlightGroups, placement, control);
    WIRE_OPTIONAL(fields, linkedPages, choices);
}

void TutorialPointer::Awake() {
    handGroup = handButton->GetComponent<CanvasGroup>();
    if (!handGroup) handGroup = &handButton->GetGameObject().AddComponent<CanvasGroup>();
    targetGroup = targetButton->GetComponent<CanvasGroup>();
    if (!targetGroup) targetGroup = &targetButton->GetGameObject().AddComponent<CanvasGroup>();
    flight.useTimeScale = true;
}

void TutorialPointer::OnEnable() {
    RemoveListeners();
    ResetPointer();
    SetCompletedWithLinked(false);  // A pointer that shows again starts over, and brings its linked pages back.
}

void TutorialPointer::OnDisable() {
    OnStepHidden();
    RemoveListeners();
}

void TutorialPointer::ResetPointer() {
    pointerState = State::Idle;
    SetHighlight(false);
    handButton->SetActive(true);
    targetButton->SetActive(false);
    targetGroup->SetBlocksRaycasts(true);
    handGroup->SetAlpha(1);
    handGroup->SetBlocksRaycasts(true);
    highlightGroups[kBubble]->SetAlpha(1);  // The hint is read before the press, which then does what it says.
    handButton->OnClick(*this, [this] { OnHandTapped(); });
}

void TutorialPointer::OnHandTapped() {
    handButton->RemoveAllListeners();
    handButton->SetActive(false);
    targetButton->SetActive(true);
    targetButton->OnClick(*this, [this] { OnTargetTapped(); });
    pointerState = State::Open;
    SetHighlight(true);
    Manager().NotifyEvent(TutorialEvent::PointerOpened);
    // The hand sits on the control, and a player who presses a control means to use it: one press opens the pointer
    // and goes on through it, so the control is never pressed twice.
    OnTargetTapped();
}

void TutorialPointer::OnTargetTapped() {
    FlyAway();
    // The pointer stood in for the control, so the press reaches it as well.
    if (GameObject* used = FindControl()) {
        if (auto* button = used->GetComponent<Button>()) {
            button->Press();
        } else if (auto* toggle = used->GetComponent<Toggle>()) {
            toggle->Press();
        }
    }
}

void TutorialPointer::FlyAway() {
    SetCompletedWithLinked(true);
    SetHighlight(false);
    targetButton->RemoveAllListeners();
    targetGroup->SetBlocksRaycasts(false);  // In flight it must not catch the presses meant for the screen.
    pointerState = State::Flying;
    Manager().NotifyEvent(TutorialEvent::PointerDone);
    const auto& target = targetButton->GetGameObject().GetRect();
    targetHome = target.GetScreenPosition();
    flyEnd = anchor ? anchor->GetRect().GetScreenPosition() : targetHome;
    flight.Reset(false, EaseType::ExpoIn, 0, 1, 0.02f, 0.5f);
    PlayCue();
}

bool TutorialPointer::IsChoiceMade() const {
    if (choices.empty() || !UiManager::HasInstance()) return false;
    ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen();
    if (!screen) return false;
    return std::ranges::any_of(choices, [&](const std::string& name) {
        GameObject* found = GameUtility::FindActiveByName(screen->GetGameObject(), name);
        const Toggle* toggle = found ? found->GetComponent<Toggle>() : nullptr;
        return toggle && toggle->IsOn();
    });
}

void TutorialPointer::OnStepShown() {
    if (pointerState != State::Idle) return;
    handGroup->SetAlpha(1);
    handGroup->SetBlocksRaycasts(true);
}

void TutorialPointer::OnStepHidden() {
    if (pointerState == State::Open || !handGroup) return;
    handGroup->SetAlpha(0);
    handGroup->SetBlocksRaycasts(false);
}

void TutorialPointer::SetCompletedWithLinked(bool value) {
    SetCompleted(value);
    for (const auto& page : linkedPages) {
        if (page) page->SetCompleted(value);
    }
}

GameObject* TutorialPointer::FindControl() const {
    if (!UiManager::HasInstance()) return nullptr;
    if (ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen()) {
        if (GameObject* found = GameUtility::FindActiveByName(screen->GetGameObject(), control)) return found;
    }
    Hud* hud = Hud::Find();
    return hud ? GameUtility::FindActiveByName(hud->GetGameObject(), control) : nullptr;
}

void TutorialPointer::Update() {
    if (pointerState != State::Flying) return;
    flight.Update();
    targetButton->GetGameObject().GetRect().SetScreenPosition(Vector2::Lerp(targetHome, flyEnd, flight.GetValue()));
    if (flight.IsAnimating()) return;
    SetActive(false);
    targetButton->GetGameObject().GetRect().SetScreenPosition(targetHome);
}

void TutorialPointer::LateUpdate() {
    if (pointerState == State::Flying) return;
    if (pointerState == State::Idle && IsChoiceMade()) {
        // The player chose beside the control: the pointer goes as if it had been used, with nothing pressed.
        handButton->RemoveAllListeners();
        handButton->SetActive(false);
        targetButton->SetActive(true);
        return FlyAway();
    }
    // Sits on its control at any window size, and waits unseen while the control is not on show.
    GameObject* found = FindControl();
    placement->GetGameObject().SetDrawn(found != nullptr);
    if (!found) return;
    const Rect rect = found->GetRect().GetScreenRect();
    placement->SetSize(rect.Size());
    placement->SetScreenPosition(rect.Center());
}

void TutorialPointer::SetHighlight(bool shown) {
    for (const auto& group : highlightGroups) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(false);
    }
    highlightGroups[0]->SetBlocksRaycasts(shown);
}

void TutorialPointer::RemoveListeners() {
    handButton->RemoveAllListeners();
    targetButton->RemoveAllListeners();
}

}  // namespace undercut
