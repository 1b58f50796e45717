#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"

namespace undercut {

class CarPartSlotView;

/// Reveals how the first finished design turned out, and leads on to fitting it.
class DesignResultScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    /// Shows the part as planned, and then steps it to how it came out.
    Coroutine RevealOutcome(int levelDelta, int conditionDelta);

    Ref<CarPartSlotView> partView;
    Ref<Label> levelDeltaText, levelVerdictText, conditionDeltaText, conditionVerdictText;
};

}  // namespace undercut
