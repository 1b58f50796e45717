/*
 * Closes a popup in two steps: Close clears the animator's open flag, and Update dismisses the
 * panel from PopupLayer once the closed state is reached.
 */
#include "client/ui/popups/AnimatedPanel.h"

#include "client/ui/AnimatorParameterIds.h"
#include "client/ui/UiUtility.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(AnimatedPanel);

void AnimatedPanel::Wire(Fields& fields) {
    WIRE(fields, coversScreen);
}

void AnimatedPanel::Awake() {
    Animator* found = GetGameObject().GetComponentInChildren<Animator>(false);
    // Kept only if it has both the open flag and the closed state; otherwise animator stays null,
    // and Close and Update do nothing.
    if (found &&
        GameUtility::HasAnimatorParameter(*found, AnimatorParameterIds::kOpen, Animator::ParameterType::Bool) &&
        GameUtility::HasAnimatorState(*found, AnimatorParameterIds::kClosed))
        animator = found;
}

void AnimatedPanel::Update() {
    if (animator && animator->IsInState(AnimatorParameterIds::kClosed)) PopupLayer::Current().Dismiss(*this);
}

void AnimatedPanel::ShowPanel() {
    PopupLayer::Current().ShowPanel(*this);
}

void AnimatedPanel::Hide() {
    PopupLayer::Current().HidePanel(*this);
}

void AnimatedPanel::Close() {
    if (animator) animator->SetBool(AnimatorParameterIds::kOpen, false);
}

}  // namespace undercut
