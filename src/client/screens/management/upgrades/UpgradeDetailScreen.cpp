/*
 * Joins the upgrade tree to the detail panel around one selected upgrade. Open stores the
 * selection and then shows the screen; picks in the tree come back through ShowItem.
 */
#include "client/screens/management/upgrades/UpgradeDetailScreen.h"

#include "client/screens/management/upgrades/UpgradeItemPanel.h"
#include "client/screens/management/upgrades/UpgradeTreeView.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"

namespace undercut {

REGISTER_BEHAVIOUR(UpgradeDetailScreen);

void UpgradeDetailScreen::Open(UpgradeId id) {
    UiManager& ui = UiManager::get_Instance();
    UpgradeDetailScreen& screen = Required(ui.GetScreen<UpgradeDetailScreen>(Screens::kUpgradeDetail));
    // The selection has to be stored before the screen is shown, because Show reads both fields.
    screen.selectedItem = id;
    screen.highlightSelected = true;
    ui.ShowScreen(Screens::kUpgradeDetail);
}

void UpgradeDetailScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, treeView, itemPanel);
}

void UpgradeDetailScreen::Show() {
    ScreenBase::Show();
    // The exchange reads the highlight flag and clears it in one step, so a later reshow keeps the
    // selection without highlighting it again.
    treeView->Setup([this](UpgradeId id) { ShowItem(id); }, selectedItem, std::exchange(highlightSelected, false));
    ShowItem(selectedItem);
    // Showing the screen resets the counter of each tier, whichever upgrade is selected.
    for (int tier = 0; tier < kUpgradeTierCount; ++tier)
        Game::Current().counters->ResetCounter(UpgradeManager::GetTierCounterKey(tier));
}

void UpgradeDetailScreen::ShowItem(UpgradeId id) {
    selectedItem = id;
    itemPanel->Show(id);
}

}  // namespace undercut
