#pragma once

#include "base/Money.h"
#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class ChampionshipIconImage;
class TintedTextureImage;

/// The team's prize for its final position. Continue books it, counts the balance up and then moves on.
class PrizeMoneyScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    Coroutine CountUp(Money from, Money to);

    Ref<ChampionshipIconImage> championshipIcon;
    Ref<TintedTextureImage> teamTexture;
    Ref<Graphic> teamTint;
    Ref<Label> championshipText;
    Ref<Label> teamText;
    Ref<Label> playerText;
    Ref<Label> positionText;
    Ref<Label> prizeText;
    Ref<Label> balanceText;
    Ref<Label> projectedText;
    Ref<Animator> prizeAnimator;
    Ref<Animator> balanceAnimator;
};

}  // namespace undercut
