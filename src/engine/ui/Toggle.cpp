/*
 * Switches toggles and keeps track of which one is lit in a group. Changes of state run through
 * Toggle::Set, which records the new toggle in the group before it switches the old one off. The
 * group keeps only a reference to the toggle last switched on, and checks on every read whether it
 * still counts.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace undercut {

REGISTER_BEHAVIOUR(Toggle);
REGISTER_BEHAVIOUR(ToggleGroup);

void Toggle::Wire(Fields& fields) {
    Selectable::Wire(fields);
    WIRE_OPTIONAL(fields, group, grouped);
    fields.On("press", [this] { Press(); });
    SetIsOnWithoutNotify(GetGameObject().GetProperty("checked").ToBool());
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    SetProperty("checked", on);
    if (ToggleGroup* ownGroup = on ? GetGroup() : nullptr) {
        // Must be read before `lastSwitchedOn` is overwritten, or the old toggle would be lost.
        Toggle* previous = ownGroup->GetActiveToggle();
        ownGroup->lastSwitchedOn = this;
        // `previous` can be this toggle, when it was also the last one lit: `isOn` is already true
        // by now. Without the check it would switch itself off again.
        if (previous && previous != this) previous->Set(false, notify);
    }
    // A listener of the previous toggle may have switched this one back meanwhile; then the
    // outdated report is dropped.
    if (notify && isOn == on) valueChanged.Emit(on);
}

void Toggle::Press() {
    if (!AcceptsInput()) return;
    anyPressed.Emit();
    const ToggleGroup* ownGroup = GetGroup();
    if (isOn && ownGroup && !ownGroup->allowSwitchOff) {
        valueChanged.Emit(true);
    } else {
        SetIsOn(!isOn);
    }
}

ToggleGroup* Toggle::GetGroup() const {
    if (group) return group;
    return grouped ? GetGameObject().GetComponentInParents<ToggleGroup>() : nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    grouped = newGroup != nullptr;
    ClaimGroup();
}

void Toggle::RemoveAllListeners() {
    valueChanged.Clear();
}

// A lit toggle may have been moved into a group while it was inactive.
void Toggle::OnEnable() {
    ClaimGroup();
}

// Takes only a group without an active toggle, and switches nothing off.
void Toggle::ClaimGroup() {
    ToggleGroup* ownGroup = isOn ? GetGroup() : nullptr;
    if (ownGroup && !ownGroup->GetActiveToggle()) ownGroup->lastSwitchedOn = this;
}

void ToggleGroup::Wire(Fields& fields) {
    WIRE(fields, allowSwitchOff);
}

Toggle* ToggleGroup::GetActiveToggle() const {
    // Switching off or changing group does not clear the reference, so both are tested here.
    const bool lit = lastSwitchedOn && lastSwitchedOn->IsOn() && lastSwitchedOn->GetGroup() == this;
    return lit ? lastSwitchedOn.Get() : nullptr;
}

}  // namespace undercut
