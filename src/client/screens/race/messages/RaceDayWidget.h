#pragma once

#include <functional>
#include <vector>

#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

class CarRowWidget;
class PortraitHolder;
struct RaceMessage;

/// Interrupts a session with a driver's call that needs a decision.
class RaceDayWidget : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    /// `first` is for carrying on, and `second` for acting on the call.
    void Show(std::function<void()> first, std::function<void()> second, const RaceMessage& message);
    /// Carrying on, which only lets the race go on.
    Button* FindWayOut() const override { return okButton.Get(); }
    void OnSceneSwitch() override;

protected:
    void Awake() override;

private:
    void Fill(const RaceMessage& message);
    void Answer(std::function<void()> action);

    Ref<PortraitHolder> portrait;
    Ref<Graphic> teamTint;
    Ref<Image> typeIcon;
    Ref<Label> headingText;
    Ref<Label> driverNameText;
    Ref<Label> positionText;
    Ref<Label> lapTitleText;
    Ref<Label> messageText;
    Ref<Label> adviceText;
    Ref<GameObject> optionsGroup;
    std::vector<Ref<CarRowWidget>> gauges;
    Ref<GameObject> lapsLeft;  // Only a race has laps to go.
    Ref<Label> lapsLeftText;
    Ref<Button> okButton;
    Ref<Button> actButton;
    Ref<Label> actLabel;
    std::function<void()> onFirst;
    std::function<void()> onSecond;
};

}  // namespace undercut
