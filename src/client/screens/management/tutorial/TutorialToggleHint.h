#pragma once

#include "client/ui/GameBehaviour.h"

namespace undercut {

/// The switch, found among its children, that turns the hints of the current screen off and on again.
class TutorialToggleHint : public Behaviour {
public:
    /// Shows the switch, on while the screen has hints left; setting it tells nobody.
    void Show(bool visible, bool allDone);
    bool IsOn() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOn);

    Ref<Toggle> toggle;
};

/// Shows the hint switch on the screens that have a step.
class TutorialScreenWatcher : public GameBehaviour {
public:
    void Wire(Fields& fields) override;
    void OnScreenChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<TutorialToggleHint> hintToggle;
};

}  // namespace undercut
