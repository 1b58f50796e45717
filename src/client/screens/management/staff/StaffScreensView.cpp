/*
 * Turns news from the staff roster into screen changes. A changed roster redraws the team screen
 * or opens it, a renewed contract refreshes whatever screen is up, and the row animations play
 * only while the team screen is the current one.
 */
#include "client/screens/management/staff/StaffScreensView.h"

#include "client/screens/management/staff/StaffScreens.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "model/game/GameStateManager.h"

namespace undercut {

void StaffScreensView::OnRosterChanged(bool quiet) {
    UiManager& ui = UiManager::get_Instance();
    if (ui.IsCurrent(Screens::kTeamStaff)) return ui.ReshowCurrentScreen();

    // Someone who leaves after a race must not break into the weekend's summary.
    const bool mayInterrupt = !quiet && GameStateManager::CurrentId() == GameStateId::Management;
    // Even a quiet change leaves these two screens, in any game state.
    if (mayInterrupt || ui.IsCurrent(Screens::kStaff) || ui.IsCurrent(Screens::kStaffMember))
        ui.ShowScreen(Screens::kTeamStaff);
}

void StaffScreensView::OnContractRenewed(int slot) {
    UiManager& ui = UiManager::get_Instance();
    // The screen keeps its own data, and is refreshed before the row animation starts.
    ui.RefreshCurrentScreen(Required(ui.get_CurrentScreen()).get_Data());
    if (auto* screen = ui.GetCurrent<TeamStaffScreen>()) screen->PlayRowSecondAnimation(slot);
}

void StaffScreensView::PlayCardAnimation(int slot) {
    if (auto* screen = UiManager::get_Instance().GetCurrent<TeamStaffScreen>()) screen->PlayRowAnimation(slot);
}

}  // namespace undercut
