#pragma once

#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

class Car;
class CarStatTotalLabel;

/// The chassis stats of one of the player's cars, and what they unlock.
class CarDetailPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;
    void Show(const Car& car);

protected:
    void OnDisable() override;

private:
    static constexpr int kTutorialStep = 0;  // The tutorial's indexed step about this popup.

    void EndTutorialStep();

    Ref<CarStatTotalLabel> statTotals;
    Ref<Button> closeButton;
    Ref<Label> titleText;
};

}  // namespace undercut
