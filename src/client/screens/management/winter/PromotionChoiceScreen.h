#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class Championship;
class ChampionshipBadge;

/// Staying or moving up, side by side and without the promotion payment. The season's end uses `NewGameScreen` instead.
/// It opens on moving up with continue disabled, which comes on once the player has touched a choice.
class PromotionChoiceScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override;

protected:
    void Update() override;

private:
    void Refresh();
    static void ContinueState();
    static void PromoteAndContinue();

    Ref<Toggle> stayToggle;
    Ref<Toggle> moveUpToggle;
    Ref<ChampionshipBadge> currentBadge;
    Ref<ChampionshipBadge> higherBadge;
    bool changed = false;  // A toggle has changed since the last frame.
    Ref<Championship> current;
    Ref<Championship> higher;  // Null in the top series.
};

}  // namespace undercut
