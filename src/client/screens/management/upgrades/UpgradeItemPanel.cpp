/*
 * Fills the panel for one upgrade from two sources: fixed facts from the upgrade table and its
 * present standing from the upgrade manager. Show refreshes the terms each time and adds the
 * progress while the upgrade is being built. Numbers and names reach the texts through the shared
 * TextArgs, so each must be set before the text that uses it.
 */
#include "client/screens/management/upgrades/UpgradeItemPanel.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/Sprites.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/game/Game.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(UpgradeItemPanel);

void UpgradeItemPanel::Wire(Fields& fields) {
    WIRE(fields, tierText, nameText, descriptionText, tierIcon, termsGroup, costRow, inProgressGroup, priceText,
         durationText, obstacleText, buyLabel, remainingText, buyButton, progressBar);
}

void UpgradeItemPanel::Show(UpgradeId id) {
    const UpgradeItem& item = UpgradeTable::GetItem(id);
    LocalisedText::SetText(item.GetTierKey(), tierText);
    LocalisedText::SetText(item.GetNameKey(), nameText);
    LocalisedText::SetText(item.GetDescriptionKey(), descriptionText);
    tierIcon->SetSprite(Sprites::UpgradeTier(item.GetTier()));
    SetProperty("tint", At(UiPalette::TierColoursLight, item.GetTier()));
    SetProperty("level", item.row);

    const UpgradeStatus status = Game::Current().upgrades->GetStatus(id);
    const bool isBuilding = status == UpgradeStatus::InProgress;
    // Progress and terms exclude each other. A completed upgrade shows neither group but keeps the
    // button, which then reads as built.
    inProgressGroup->SetActive(isBuilding);
    termsGroup->SetActive(!isBuilding && status != UpgradeStatus::Completed);
    buyButton->SetActive(!isBuilding);
    ShowTerms(item);
    if (isBuilding) ShowProgress(item);
}

void UpgradeItemPanel::ShowTerms(const UpgradeItem& item) {
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    const UpgradeStatus status = upgrades.GetStatus(item.id);
    const bool isLocked = status == UpgradeStatus::Locked;
    const bool canBuy = upgrades.CanBuy(item.id);

    // What an upgrade costs and takes is shown once the one before it is built.
    costRow->SetActive(!isLocked);
    priceText->SetText(GameUtility::FormatCurrencyLong(item.GetCost()));
    // The week count goes into TextArgs first, since it both picks the counted form of the text
    // and fills its number.
    TextArgs::number = item.GetDurationWeeks();
    LocalisedText::SetText(Localisation::GetCountKey("Upgrades.Weeks", TextArgs::number), durationText);

    // The obstacle line appears whenever buying is refused. A locked upgrade names the one that
    // unlocks it; otherwise the text says that building is busy.
    obstacleText->SetActive(!canBuy);
    if (isLocked) TextArgs::text2 = Localisation::GetText(UpgradeTable::GetItem(item.unlockedBy).GetNameKey());
    LocalisedText::SetText(isLocked ? "Upgrades.Needs" : "Upgrades.Busy", obstacleText);

    LocalisedText::SetText(isLocked                             ? "Upgrades.Locked"
                           : status == UpgradeStatus::Completed ? "Upgrades.Built"
                                                                : "Upgrades.Build",
                           buyLabel);
    buyButton->SetInteractable(canBuy);
    // The lambda keeps a copy of the id rather than the item, as the click comes long after this
    // method has returned. Buy is given a callback that reshows the current screen, so the new
    // status arrives through a fresh Show instead of a partial update here.
    buyButton->OnClick(*this, [id = item.id] {
        Game::Current().upgrades->Buy(id, [] { UiManager::get_Instance().ReshowCurrentScreen(); });
    });
}

void UpgradeItemPanel::ShowProgress(const UpgradeItem& item) {
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    TextArgs::number = upgrades.GetWeeksRemaining(item.id);
    LocalisedText::SetText(Localisation::GetCountKey("Upgrades.WeeksLeft", TextArgs::number), remainingText);
    progressBar->SetFill(upgrades.GetProgress(item.id));
}

}  // namespace undercut
