#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Vector.h"
#include "client/screens/management/tutorial/GuidedStepTargets.h"
#include "client/ui/AnimatedValue.h"

namespace undercut {

/// A hint that sits on a control of the screen or the bars, its text beside it. The press on its hand uses the
/// control, completes the hint and sends it flying to the overlay's anchor; so does turning on one of the toggles
/// that it names as choices equal to its control.
class TutorialPointer : public GuidedStepTargets {
public:
    enum class State { Idle = 0, Open = 1, Flying = 2 };

    void Wire(Fields& fields) override;

    void ResetPointer();
    /// Completes or resets the pointer with its linked pages.
    void SetCompletedWithLinked(bool value);
    void OnHandTapped();
    void OnTargetTapped();
    void OnStepShown() override;
    void OnStepHidden() override;

    State GetState() const { return pointerState; }
    /// The control that it sits on, if it is on show.
    GameObject* FindControl() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetHighlight(bool shown);
    void RemoveListeners();
    /// Completes the pointer and sends it to the anchor.
    void FlyAway();
    bool IsChoiceMade() const;

    Ref<Button> handButton;
    Ref<Button> targetButton;
    static constexpr std::size_t kBubble = 2;
    /// The dimming, which holds back other presses, the ring and the hint's bubble, which shows with the hand too.
    std::array<Ref<CanvasGroup>, 3> highlightGroups;
    std::vector<Ref<GuidedStepTargets>> linkedPages;  // Optional.
    Ref<RectTransform> placement;                     // Laid over the control every frame.
    std::string control;               // The name of the control, looked for in the screen and then in the bars.
    std::vector<std::string> choices;  // Optional: toggles beside the control that answer the hint as well.
    Ref<CanvasGroup> handGroup;
    Ref<CanvasGroup> targetGroup;
    State pointerState = State::Idle;
    Vector2 flyEnd;
    Vector2 targetHome;
    AnimatedValue flight;
};

}  // namespace undercut
