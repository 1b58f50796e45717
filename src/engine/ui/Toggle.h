#pragma once

#include "engine/ui/Selectable.h"

namespace undercut {

class ToggleGroup;

/// An on-off control. It belongs to the group that it is given, else to the nearest one on an item around it.
class Toggle : public Selectable {
public:
    void Wire(Fields& fields) override;

    bool IsOn() const { return isOn; }
    /// Notifies at once, and only on a change. In a group the old toggle reports off before this one reports on.
    void SetIsOn(bool on);
    /// Notifies nobody, not even for the toggle that this one replaces in its group.
    void SetIsOnWithoutNotify(bool on);
    /// Acts as the player's click. The lit toggle of a group that cannot be all off stays on and reports on again.
    void Press();

    ToggleGroup* GetGroup() const;
    void SetGroup(ToggleGroup* newGroup);

    /// Makes `listener` the one listener of `owner`, so it is safe to call on every refresh.
    template <class Owner, class Listener>
    void OnChanged(Owner& owner, Listener listener) {
        valueChanged.Disconnect(owner);
        valueChanged.Connect(owner, std::move(listener));
    }
    void RemoveAllListeners() override;

    Signal<bool> valueChanged;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ClaimGroup();

    Ref<ToggleGroup> group;
    bool grouped = true;  // False keeps the toggle out of a group around it.
    bool isOn = false;
};

/// Keeps at most one of its toggles on. Code can always switch all of them off; the player only if allowed.
class ToggleGroup : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Null when all are off.
    Toggle* GetActiveToggle() const;

    bool allowSwitchOff = false;

private:
    friend class Toggle;

    Ref<Toggle> lastSwitchedOn;
};

}  // namespace undercut
