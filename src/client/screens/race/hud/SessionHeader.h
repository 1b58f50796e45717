#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Writes the lap counter of a race, or the time left of qualifying, whenever it has changed.
class LapsOrTimeText {
public:
    void Update(Label& label);
    void Forget() { shown = -1; }

private:
    int shown = -1;
};

/// Where the session stands, and the controls of its clock.
class SessionHeader : public Behaviour {
public:
    /// The engines, a car going by, the rain and the start lights.
    static void SetTrackAudible(bool audible);

    void Wire(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void HandleKeys();
    static void TogglePause();
    static void CycleSpeed();
    void RefreshClockDisplay();

    Ref<Button> pauseButton;
    Ref<Button> speedButton;
    Ref<Button> forecastButton;
    Ref<Label> circuitNameText;
    Ref<Label> lapsOrTimeText;
    Ref<Image> progressImage;
    LapsOrTimeText lapsOrTime;
    int shownSpeed = -1;  // 0 while paused.
};

}  // namespace undercut
