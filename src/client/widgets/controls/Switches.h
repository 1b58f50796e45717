#pragma once

#include <array>
#include <vector>

#include "base/Signal.h"
#include "engine/UiFwd.h"

namespace undercut {

/// Shows one of three objects, the first until it is told otherwise.
class ModeObjectSwitch : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// A mode outside 0 to 2 hides all three.
    void SetMode(int mode);

private:
    std::array<Ref<GameObject>, 3> modeObjects;
};

/// Shows or hides its item by its opacity, so that it keeps its room.
class CanvasGroupToggle : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetVisible(bool visible);
    bool IsVisible() const;
    void ResetVisibleAlpha() { visibleAlpha = 1; }

private:
    Ref<CanvasGroup> canvasGroup;
    float visibleAlpha = 1;
    float hiddenAlpha = 0;
};

/// Makes the button on its object show, hide or flip other objects.
class ButtonPanel : public Behaviour {
public:
    enum class Action { Show = 0, Hide = 1, Toggle = 2 };

    void Wire(Fields& fields) override;
    void OnClick();

private:
    Ref<Button> button;
    std::vector<Ref<GameObject>> targets;
    Action action = Action::Toggle;
};

/// Disables a control once the player's championship has run its last event.
class ChampionshipDependentButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<Selectable> button;
    Ref<GameObject> activeObject;  // Optional; shown while the control is usable.
};

/// Carries the listeners of one selectable entry; the scene raises it with `send("Select")`.
class SelectionCallbackHolder : public Behaviour {
public:
    void Wire(Fields& fields) override;

    Signal<> callback;
};

}  // namespace undercut
