#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class RaceEventPanel;
class SponsorDeal;
class SponsorOfferRow;

/// The last screen at headquarters before a weekend, on which the player chooses whose result target to race for.
class RaceWeekendPreviewScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override;

private:
    static constexpr int kTargetCount = 3;

    /// Null until a target is chosen.
    const SponsorDeal* FindChosenDeal() const;
    void RefreshChoice();

    Ref<RaceEventPanel> eventPanel;
    std::array<Ref<Toggle>, kTargetCount> targetToggles;
    std::array<Ref<SponsorOfferRow>, kTargetCount> targetRows;
    Ref<Label> targetsNote;
    Ref<Label> projectedText;
    Ref<GameObject> targetChosenObject;
    Ref<Button> carsButton;
    Ref<Button> sponsorsButton;
    std::vector<std::shared_ptr<SponsorDeal>> targetDeals;
    Ref<const SponsorDeal> chosenBefore;  // When the screen was last left.
};

}  // namespace undercut
