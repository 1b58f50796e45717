#pragma once

#include <array>

#include "client/ui/AnimatedValue.h"
#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class PortraitHolder;
class TintedTextureImage;

/// Next year's car: the development points that staff and money bring, and buying more of them.
class InvestmentScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

protected:
    void Update() override;

private:
    static bool IsInvestmentPeriod();
    void Refresh();
    void RefreshStaff();
    void ChooseLevels(int count);
    void SetRatingBar(bool animate);
    void OnConfirm();

    Ref<TintedTextureImage> teamTexture;
    std::array<Ref<PortraitHolder>, 3> staffPortraits;
    std::array<Ref<Label>, 3> staffNameTexts;
    std::array<Ref<Label>, 3> staffScoreTexts;
    Ref<Label> totalText, capText, staffText, bonusText, forecastText, spentText, rateText, hintText;
    // Four layers of one gauge, from front to back.
    Ref<Image> staffBar, staffBonusBar, ratingBar, projectedBar;
    Ref<GameObject> investmentControls;
    Ref<Label> costText;
    Ref<Button> plusButton, minusButton, investButton;

    int levels = 0;  // Chosen, and not yet bought.
    AnimatedValue ratingTween;
};

}  // namespace undercut
