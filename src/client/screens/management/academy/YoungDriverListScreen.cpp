/*
 * Shows one prospect in full beside the report charts of the others. Show gathers the filled slots
 * into the selector, which from then on holds the current prospect; Refresh redraws everything
 * from it, at first and after each change of selection.
 */
#include "client/screens/management/academy/YoungDriverListScreen.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Strings.h"
#include "client/screens/management/academy/ProspectWidgets.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/prospects/Academy.h"
#include "model/people/prospects/YoungDriverPool.h"

namespace undercut {

REGISTER_BEHAVIOUR(YoungDriverListScreen);

void YoungDriverListScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, card, prospectSelector, releaseButton, chart, otherCharts);
    // Out of the programme, the prospect has nothing more to show here.
    releaseButton->OnClick(
        *this, [this] { ConfirmProspectRelease(GetCurrent(), [] { UiManager::get_Instance().HandleBack(); }); });
}

void YoungDriverListScreen::Show() {
    ScreenBase::Show();
    std::vector<Ref<YoungDriver>> prospects;
    std::vector<std::string> names;
    for (const auto& prospect : Game::Current().youngDrivers->GetSlots()) {
        if (!prospect) continue;
        prospects.emplace_back(prospect);
        names.push_back(Strings::EscapeMarkup(prospect->lastName));
    }
    // With no prospects the selector is left unbound, and Refresh must not run because GetCurrent
    // dereferences the selected item.
    if (prospects.empty()) return;

    // A prospect who is not in the list gives a negative index, which is raised to 0, the first
    // one.
    prospectSelector->BindItems(
        prospects, [this] { Refresh(); }, names, std::max(0, IndexOf(prospects, get_Data<YoungDriver>())), true);
    Refresh();
}

YoungDriver& YoungDriverListScreen::GetCurrent() const {
    return *prospectSelector->GetSelectedItem<Ref<YoungDriver>>();
}

void YoungDriverListScreen::Refresh() {
    YoungDriver& current = GetCurrent();
    card->SetProspect(current);
    releaseButton->SetActive(Academy::CanRelease(current));
    chart->Bind(&current);
    // The other charts are filled without a gap for the current prospect: with A, B and C in the
    // slots and B current, they show A and C. An empty slot still takes a chart, bound to null.
    int other = 0;
    for (const auto& prospect : Game::Current().youngDrivers->GetSlots()) {
        if (prospect.get() != &current) At(otherCharts, other++)->Bind(prospect.get());
    }
}

}  // namespace undercut
