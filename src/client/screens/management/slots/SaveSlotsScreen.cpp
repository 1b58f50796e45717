/*
 * Shows the save slots as cards and keeps them in step with the stored files. Refresh is the one
 * path for this: Show calls it, and so do the cards and the copy popup through RefreshIfCurrent
 * after they change a slot.
 */
#include "client/screens/management/slots/SaveSlotsScreen.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/screens/management/slots/SaveSlotActions.h"
#include "client/services/CloudSaveManager.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/save/SaveSystem.h"

namespace undercut {

REGISTER_BEHAVIOUR(SaveSlotsScreen);

// Does nothing when another screen is current, so callers need not check where the player is.
void SaveSlotsScreen::RefreshIfCurrent() {
    if (auto* screen = UiManager::get_Instance().GetCurrent<SaveSlotsScreen>()) screen->Refresh();
}

void SaveSlotsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, cards);
}

void SaveSlotsScreen::Show() {
    ScreenBase::Show();
    SetHudButtonsVisible(false);
    CloudSaveManager& cloud = *App::get_Instance().cloudSaves;
    if (Hud* hud = Hud::Find(); hud && cloud.IsAvailable())
        hud->topBar->ShowExtraButton("Cloud.Refresh", [&cloud] { cloud.RefreshWithPopup(); });
    Refresh();
}

void SaveSlotsScreen::Hide() {
    ScreenBase::Hide();
    if (Hud* hud = Hud::Find()) hud->topBar->HideExtraButton();
}

void SaveSlotsScreen::GetStyleForGameMode() {
    SetBottomBarMode(BottomBarMode::Hidden);
    SetTopBarMode(TopBarMode::Standard);
}

bool SaveSlotsScreen::TakeMarkedChoice() {
    // Stops at the first card that presses its button, so one call never starts two careers.
    return std::ranges::any_of(cards, [](const Ref<SaveSlotActions>& card) { return card->PressMarkedButton(); });
}

void SaveSlotsScreen::Refresh() {
    // Must come before the cards are set, because SetSlot reads what the save system has loaded.
    App::get_Instance().saveSystem->LoadSaveSlots();
    for (const SaveSlot slot : kSaveSlots) At(cards, slot)->SetSlot(slot);
}

}  // namespace undercut
