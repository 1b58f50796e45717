#pragma once

#include "engine/UiFwd.h"
#include "model/car/upgrades/UpgradeId.h"

namespace undercut {

struct UpgradeItem;

/// What one upgrade does, costs and needs, with the button that buys it.
class UpgradeItemPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(UpgradeId id);

private:
    void ShowTerms(const UpgradeItem& item);
    void ShowProgress(const UpgradeItem& item);

    Ref<Label> tierText, nameText, descriptionText;
    Ref<Image> tierIcon;
    Ref<GameObject> termsGroup, costRow, inProgressGroup;
    Ref<Label> priceText, durationText, obstacleText, buyLabel, remainingText;
    Ref<Button> buyButton;
    Ref<Image> progressBar;
};

}  // namespace undercut
