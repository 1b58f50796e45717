#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Scrolls a list slowly by itself after a quiet period, which starts again whenever the player handles the list.
class ScrollInputHandler : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Begins the quiet period.
    void Reset() { idleSeconds = 0; }

protected:
    void OnEnable() override { Reset(); }
    void Update() override;

private:
    bool IsHeld() const;

    Ref<ScrollView> scrollView;
    Ref<RectTransform> area;
    float scrollSeconds = 25;  // From one end to the other.
    float idleDelay = 5;       // Seconds.
    bool reverse = false;
    float idleSeconds = 0;
    float position = 1;  // Kept here, since the view would round a frame's step away.
};

}  // namespace undercut
