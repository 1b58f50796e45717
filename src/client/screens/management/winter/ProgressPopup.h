#pragma once

#include <functional>
#include <vector>

#include "client/ui/AnimatedValue.h"
#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

class AnimatedEnumLabel;
enum class WinterStep;

/// The winter's timeline, from November to March: its bar runs on to the next step, holds a moment and closes.
class ProgressPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;
    void Show(WinterStep from, WinterStep to, std::function<void()> onFinished);

private:
    /// A missing label is left out.
    static void SetMonthLabel(Label* text, int month, int year);
    static bool IsStepShown(WinterStep step);
    static void SetStepDate(AnimatedEnumLabel& marker, int year);
    Coroutine Run(std::function<void()> onFinished);

    Ref<Image> progressBar;
    Ref<Label> titleText;
    Ref<Label> noteText;
    Ref<Label> startLabel;                        // November of this year, where the timeline begins.
    Ref<Label> endLabel;                          // March of the next.
    std::vector<Ref<AnimatedEnumLabel>> markers;  // In the timeline's order.
    float animationSeconds = 1.5f;
    float holdSeconds = 2;
    AnimatedValue bar;
    int targetMarkerIndex = 0;  // Kept from the last show when no marker carries the step.
};

}  // namespace undercut
