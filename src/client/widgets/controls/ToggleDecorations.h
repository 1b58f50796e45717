#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/UiFwd.h"

namespace undercut {

/// Plays one of two animator states whenever the toggle on its object changes.
class ToggleAnimator : public Behaviour {
public:
    void Wire(Fields& fields) override;

private:
    Ref<Toggle> toggle;
    Ref<Animator> animator;
    std::string offState, onState;
};

/// Tints some graphics by the value of the toggle on its object.
class ToggleTint : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Apply(bool on);

    Ref<Toggle> toggle;
    std::vector<Ref<Graphic>> graphics;
    Color onColour{0.99f, 0.75f, 0.06f, 1};
    Color offColour{1, 1, 1, 0.82f};
};

}  // namespace undercut
