/*
 * Shows a panel for each prospect and holds the player until at least one is in focus. The panels
 * own the focus; any change in one makes RefreshPanels redraw them all and decide again whether
 * the HUD buttons work. Continuing hands the focused prospects to the pool, which closes the
 * report that Show opened.
 */
#include "client/screens/management/academy/YoungDriverReportScreen.h"

#include "base/Lists.h"
#include "client/screens/management/academy/ProspectWidgets.h"
#include "client/ui/hud/Hud.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(YoungDriverReportScreen);

void YoungDriverReportScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, panels);
    for (const auto& panel : panels) panel->onChanged = [this] { RefreshPanels(); };
}

void YoungDriverReportScreen::Show() {
    ScreenBase::Show();
    SetHudExtrasVisible(false);
    YoungDriverPool& pool = *Game::Current().youngDrivers;
    pool.OpenWeekendReport();
    // The prospects in focus outlast a visit to the options; shown afresh, the report has none.
    const bool returning = IsShownByBack();
    for (int slot = 0; slot < Count(panels); ++slot) {
        YoungDriver* prospect = pool.GetProspect(slot);
        At(panels, slot)->SetActive(prospect != nullptr);
        if (prospect) At(panels, slot)->SetProspect(*prospect, returning);
    }
    RefreshPanels();
}

bool YoungDriverReportScreen::ReturnFalseHook() {
    Game::Current().youngDrivers->CloseWeekendReport(GetFocused());
    return false;
}

// Panels of empty slots are inactive and were given no prospect by Show, so they are passed over
// here and in GetFocused. The hint is taken down again as soon as a focus is set.
void YoungDriverReportScreen::RefreshPanels() {
    for (const auto& panel : panels) {
        if (panel->IsActiveSelf()) panel->Refresh();
    }
    const bool canGoOn = !GetFocused().empty();
    SetHudButtonsInteractable(canGoOn);
    if (Hud* hud = Hud::Find())
        canGoOn ? hud->HideMessage() : hud->ShowMessage(Localisation::GetText("Academy.Report.ChooseFocus"));
}

std::vector<YoungDriver*> YoungDriverReportScreen::GetFocused() const {
    std::vector<YoungDriver*> focused;
    for (const auto& panel : panels) {
        if (panel->IsActiveSelf() && panel->GetFocused()) focused.push_back(panel->GetFocused());
    }
    return focused;
}

}  // namespace undercut
