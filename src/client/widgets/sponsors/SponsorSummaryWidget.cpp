/*
 * Shows the player team's sponsor slots and its appeal to sponsors. The summary reads the sponsor
 * manager afresh whenever it is enabled or refreshed, while the appeal bar follows the screen
 * changes that it subscribes to when wired. Both look the player's team up each time and cope with
 * there being none.
 */
#include "client/widgets/sponsors/SponsorSummaryWidget.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/gauges/PipBar.h"
#include "model/game/Game.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SponsorSummaryWidget);
REGISTER_BEHAVIOUR(SponsorAppealBar);

void SponsorSummaryWidget::Wire(Fields& fields) {
    WIRE(fields, slots, countText);
}

void SponsorSummaryWidget::Refresh() {
    const Team* team = Game::FindPlayerTeam();
    // Without a team or its sponsors the slots and the count keep what they last showed.
    if (!team || !team->sponsors) return;
    const SponsorManager& sponsors = *team->sponsors;
    for (int slot = 0; slot < Count(slots); ++slot) {
        const bool filled = sponsors.GetSlot(slot) != nullptr;
        slots[slot]->SetProperty("filled", filled);
        slots[slot]->SetProperty("locked", SponsorManager::IsSlotLocked(slot));
        // A filled slot never reports waiting offers, even if some exist for it.
        slots[slot]->SetProperty("offersWaiting", !filled && !sponsors.GetDealsForSlot(slot).empty());
    }
    TextArgs::number = Count(sponsors.GetSlotDeals());
    // The total is the number of slot objects in the layout, locked ones included.
    TextArgs::number2 = Count(slots);
    LocalisedText::SetText("Sponsors.Filled", countText);
}

void SponsorAppealBar::Wire(Fields& fields) {
    WIRE(fields, appealObject, appealPips);
    UiManager::ScreenChanged.Connect(*this, &SponsorAppealBar::Refresh);
}

void SponsorAppealBar::Refresh() {
    const Team* team = Game::FindPlayerTeam();
    appealObject->SetActive(team && UiManager::get_Instance().IsCurrent(Screens::kSponsors));
    // The object is active only if a team was found just above, which makes the dereference valid.
    if (appealObject->IsActiveSelf()) appealPips->ShowSponsorAppeal(*team);
}

}  // namespace undercut
