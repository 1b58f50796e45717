/*
 * Five independent behaviours that change what is visible or usable, or pass a selection on. Wire
 * prepares each one; after that a caller, a button press, a frame update or a scene message drives
 * it.
 */
#include "client/widgets/controls/Switches.h"

#include "base/Lists.h"
#include "client/ui/UiUtility.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(ModeObjectSwitch);
REGISTER_BEHAVIOUR(CanvasGroupToggle);
REGISTER_BEHAVIOUR(ButtonPanel);
REGISTER_BEHAVIOUR(ChampionshipDependentButton);
REGISTER_BEHAVIOUR(SelectionCallbackHolder);

// Not on waking, which would undo a mode that was set while the object was inactive.
void ModeObjectSwitch::Wire(Fields& fields) {
    WIRE(fields, modeObjects);
    SetMode(0);
}

void ModeObjectSwitch::SetMode(int mode) {
    for (int i = 0; i < Count(modeObjects); ++i) GameUtility::SetActiveIfChanged(modeObjects[i], i == mode);
}

void CanvasGroupToggle::Wire(Fields& fields) {
    WIRE(fields, hiddenAlpha);
    canvasGroup = GetGameObject().GetOrAddComponent<CanvasGroup>();
    // The opacity found at wiring counts as visible: a group wired at 0.8 comes back at 0.8, not
    // at 1.
    visibleAlpha = canvasGroup->GetAlpha();
}

void CanvasGroupToggle::SetVisible(bool visible) {
    GameUtility::SetCanvasGroupAlpha(canvasGroup, visible ? visibleAlpha : hiddenAlpha);
}

bool CanvasGroupToggle::IsVisible() const {
    // The comparison is exact, so an opacity part-way between the two counts as not visible.
    return canvasGroup && canvasGroup->GetAlpha() == visibleAlpha;
}

void ButtonPanel::Wire(Fields& fields) {
    WIRE(fields, button, targets, action);
    button->OnClick(*this, &ButtonPanel::OnClick);
}

void ButtonPanel::OnClick() {
    // Show and Hide bring the targets to one common state, while Toggle handles them singly, so a
    // mixed set stays mixed.
    if (action != Action::Toggle) return GameUtility::SetActiveAll(targets, action == Action::Show);
    for (GameObject* target : targets) GameUtility::ToggleActive(target);
}

void ChampionshipDependentButton::Wire(Fields& fields) {
    WIRE(fields, button);
    WIRE_OPTIONAL(fields, activeObject);
}

void ChampionshipDependentButton::Update() {
    // Without a game or a player's team there is no championship to ask, and the button keeps its
    // last state.
    if (!Game::HasGame() || !Game::FindPlayerTeam()) return;
    button->SetInteractable(!Game::PlayerChampionship().IsLastEventFinished());
    GameUtility::SetActiveIfChanged(activeObject, button->IsInteractable());
}

void SelectionCallbackHolder::Wire(Fields& fields) {
    // The signal is read when the message arrives, so listeners may be added after wiring.
    fields.On("Select", [this] { callback.Emit(); });
}

}  // namespace undercut
