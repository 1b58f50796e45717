/*
 * Draws the upgrade trees and plays a fill that spreads from the roots outwards. Wire links the
 * nodes through the table's unlockedBy entries; Setup then resets them, hooks up their toggles and
 * starts the roots. Each node plays its children once its own fills are over.
 */
#include "client/screens/management/upgrades/UpgradeTreeView.h"

#include "base/Lists.h"
#include "base/Time.h"
#include "client/ui/ScreenKit.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/game/Game.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(UpgradeTreeNode);
REGISTER_BEHAVIOUR(UpgradeTreeView);

void UpgradeTreeNode::Wire(Fields& fields) {
    WIRE(fields, itemKey, toggle, nameText);
}

void UpgradeTreeNode::Setup(bool selected, bool highlighted) {
    const UpgradeItem& item = UpgradeTable::GetItem(itemKey);
    // A fill still running from an earlier Setup would go on writing to the bars that are emptied
    // below, so it is stopped first.
    StopAllCoroutines();
    LocalisedText::SetText(item.GetNameKey(), nameText);
    // Set without notifying, so that preparing the tree does not count as the player's pick.
    toggle->SetIsOnWithoutNotify(selected);
    SetProperty("status", Game::Current().upgrades->GetStatus(itemKey));
    SetProperty("tint", At(UiPalette::TierColoursDark, item.GetTier()));
    SetProperty("highlighted", selected && highlighted);
    SetProperty("barFill", 0);
    SetProperty("lineFill", 0);
}

void UpgradeTreeNode::Play() {
    StartCoroutine(FillOutwards());
}

Coroutine UpgradeTreeNode::FillOutwards() {
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    const UpgradeStatus status = upgrades.GetStatus(itemKey);
    // A locked node fills nothing and goes straight on to its children, so the walk still reaches
    // the end of the branch.
    if (status != UpgradeStatus::Locked) {
        // One that must wait for other building work stays empty.
        if (status != UpgradeStatus::Available || upgrades.CanBuy(itemKey)) co_await Fill("barFill");
        co_await Fill("lineFill");
    }
    for (const auto& child : children) child->Play();
}

Coroutine UpgradeTreeNode::Fill(const char* property) {
    constexpr float kStepSeconds = 0.2f;
    // The share is capped because a frame can overshoot. With frames of 0.15 s the fill goes to
    // 0.75, then 0.3 / 0.2 = 1.5 is cut to 1.
    for (float elapsed = 0; elapsed < kStepSeconds;) {
        co_await NextFrame();
        elapsed += Time::FrameSeconds;
        SetProperty(property, std::min(elapsed / kStepSeconds, 1.0f));
    }
}

void UpgradeTreeView::Wire(Fields& fields) {
    WIRE(fields, nodes, progressTexts);
    // Compares each pair of nodes, which needs their itemKey values in place already. The lists
    // are appended to, so a second Wire would add the children twice.
    for (const auto& node : nodes) {
        for (const auto& other : nodes) {
            if (UpgradeTable::GetItem(other->itemKey).unlockedBy == node->itemKey) node->children.push_back(other);
        }
    }
}

void UpgradeTreeView::Setup(std::function<void(UpgradeId)> onSelected, UpgradeId selectedItem, bool showHighlight) {
    for (const auto& node : nodes) {
        node->Setup(node->itemKey == selectedItem, showHighlight);
        node->toggle->OnChanged(*this, [onSelected, id = node->itemKey](bool isOn) {
            // A toggle going off is ignored; just the one turned on reports a selection.
            if (isOn) onSelected(id);
        });
    }
    // Roots start in a loop of their own, after the setup of the whole tree, because Setup on a
    // child would stop and empty a fill that its parent had already begun.
    for (const auto& node : nodes) {
        if (UpgradeTable::GetItem(node->itemKey).unlockedBy == UpgradeId::None) node->Play();
    }
    for (int tier = 0; tier < kUpgradeTierCount; ++tier) {
        TextArgs::number = Game::Current().upgrades->GetTierProgress(tier);
        TextArgs::number2 = kUpgradesPerTier;
        LocalisedText::SetText("Upgrades.Progress", At(progressTexts, tier));
    }
}

}  // namespace undercut
