#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class ChampionshipBadge;

/// Staying or moving up, side by side and without the promotion payment. The season's end uses `NewGameScreen` instead.
class PromotionChoiceScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    static void ContinueState();
    static void PromoteAndContinue();

    Ref<Toggle> stayToggle;
    Ref<Toggle> moveUpToggle;
    Ref<ChampionshipBadge> currentBadge;
    Ref<ChampionshipBadge> higherBadge;
};

}  // namespace undercut
