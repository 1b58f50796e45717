#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// A popup: a scene in assets/ui/popups, open while it is active. Overrides of `Wire`, `Awake` and `Update` call the
/// base.
class AnimatedPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    bool get_IsOpen() const { return IsActiveSelf(); }
    /// Null unless the scene has one that can play the closing.
    Animator* get_Animator() const { return animator; }

    /// Opens it through the popup layer, above the other open popups.
    void ShowPanel();
    /// Dismisses it at once.
    virtual void Hide();
    /// Plays the closing animation, and then dismisses it.
    virtual void Close();

    /// The button that only dismisses it, taken by Escape where the popup asks something; null when it has none.
    virtual Button* FindWayOut() const { return nullptr; }

    virtual void OnUnload() {}
    /// The game is about to change its scenes, or to end.
    virtual void OnSceneSwitch() {}

    bool coversScreen = true;  // Hides the screen while open.

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Animator> animator;
};

}  // namespace undercut
