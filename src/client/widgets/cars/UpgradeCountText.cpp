/*
 * Writes the progress of the upgrade tiers into their labels, in each tier's colour, whenever it
 * is enabled during a game.
 */
#include "client/widgets/cars/UpgradeCountText.h"

#include <array>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/car/upgrades/UpgradeId.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(UpgradeCountText);

void UpgradeCountText::Wire(Fields& fields) {
    WIRE(fields, countTexts);
}

void UpgradeCountText::OnEnable() {
    if (!Game::HasGame()) return;
    // The labels lie in another order than the tiers, so the second label, index 1, takes both its
    // number and its colour from tier 2. The table has three entries, which is the most labels it
    // can serve.
    constexpr std::array kTierOfText = {0, 2, 1};
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    for (int index = 0; index < Count(countTexts); ++index) {
        const int tier = At(kTierOfText, index);
        Label& text = *At(countTexts, index);
        TextArgs::number = upgrades.GetTierProgress(tier);
        TextArgs::number2 = kUpgradesPerTier;
        LocalisedText::SetText("Upgrades.Count", &text);
        text.SetColour(At(UiPalette::TierColoursLight, tier));
    }
}

}  // namespace undercut
