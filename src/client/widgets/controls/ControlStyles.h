#pragma once

#include <optional>

#include "base/Color.h"
#include "engine/UiFwd.h"

namespace undercut {

/// Gives the control on its object one of six sets of state colours.
class UiLayoutCopier : public Behaviour {
public:
    enum class Style { White = 0, Green = 1, Red = 2, Slate = 3, Amber = 4, Blue = 5 };

    void Wire(Fields& fields) override;

    void SetStyle(Style newStyle);
    void Apply();

    // A change of either is applied in the next frame.
    Style style = Style::White;
    float alpha = 1;

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    Ref<Graphic> graphic;  // Optional; takes the normal or the disabled colour.
    Style appliedStyle = Style::White;
    float appliedAlpha = 1;
};

/// Recolours the pictures and texts inside the control on its object as it becomes usable or not.
class InteractableTint : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void Update() override;

private:
    void Apply();

    Ref<Selectable> selectable;
    Color enabledColour = Color::White;
    Color disabledColour = Color::White;
    bool alphaOnly = false;
    std::optional<bool> lastInteractable;
};

/// Plays the click whenever the player presses a usable button or toggle. One serves the whole game.
class ButtonPressSound : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace undercut
