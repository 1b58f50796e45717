/*
 * Lists the staff candidates in sortable rows, from which one can be opened for hiring or turned
 * down. The sort tabs store a column and a direction, and Refresh applies them to a list of
 * candidates before handing one to each row. A row acts on the candidate that SetPerson gave it
 * last.
 */
#include "client/screens/management/staff/StaffMarketScreen.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/controls/TogglePair.h"
#include "client/widgets/people/StaffStatsView.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"

namespace undercut {

namespace {

using StaffSort = void (*)(PersonList<StaffMember>&, bool);

// By column.
constexpr StaffSort kStaffSorts[] = {
    &Person::SortByName<StaffMember>,           &StaffMember::SortByFirstAttribute,
    &StaffMember::SortBySecondAttribute,        &StaffMember::SortByCappedValue,
    &StaffMember::SortByCategoryTotal,          &StaffMember::SortByCategory,
    &Person::SortByContractAmount<StaffMember>, &Person::SortByContractSecondAmount<StaffMember>,
    &StaffMember::SortByThirdAttribute,
};

}  // namespace

REGISTER_BEHAVIOUR(PersonCardButtons);
REGISTER_BEHAVIOUR(StaffMarketScreen);

void PersonCardButtons::Wire(Fields& fields) {
    WIRE(fields, filledObject, emptyObject, removedMarker, statRow, hireButton, removeButton);
    hireButton->OnClick(*this, [this] { UiManager::get_Instance().ShowScreenWithData(Screens::kStaff, candidate); });
    removeButton->OnClick(*this, [this] { RemoveCandidate(); });
}

void PersonCardButtons::SetPerson(StaffMember* shown) {
    candidate = shown;
    filledObject->SetActive(shown != nullptr);
    emptyObject->SetActive(!shown);
    removedMarker->SetActive(false);
    // Undoes what RemoveCandidate did to this row, which may now show someone else.
    hireButton->SetInteractable(true);
    removeButton->SetInteractable(true);
    if (shown) statRow->SetPerson(*shown);
}

// The row stays in place with its marker and the list is not refreshed, so the other rows do not
// move under the player's hand. Both buttons go dead, so the same candidate cannot be hired or
// removed again from here.
void PersonCardButtons::RemoveCandidate() {
    Game::PlayerTeam().staffRoster->RemoveCandidate(*candidate);
    removedMarker->SetActive(true);
    hireButton->SetInteractable(false);
    removeButton->SetInteractable(false);
}

void StaffMarketScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, rows, sortTabs, capacityText);
}

void StaffMarketScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    for (const auto& tab : sortTabs) {
        tab->Init([this](int column, bool direction) {
            sortColumn = column;
            ascending = direction;
            // A tab may report while the screen is hidden. The choice is then just stored, and
            // Show applies it.
            if (IsActiveSelf()) Refresh();
        });
    }
    // Follows the Init calls, so that the first tab has its callback when it is switched on.
    sortTabs.front()->toggle->SetIsOn(true);
}

void StaffMarketScreen::Show() {
    ScreenBase::Show();
    Game::Current().counters->ResetCounter(GameCounter::NewStaffCandidates);
    Refresh();
}

void StaffMarketScreen::Refresh() {
    PersonList<StaffMember> candidates = Game::PlayerTeam().staffRoster->GetCandidates();
    // Counted before the resize below, after which the size would be the number of rows.
    LocalisedText::SetText(Count(candidates) < StaffRoster::kCandidateCount ? "Staff.Market.Room" : "Staff.Market.Full",
                           capacityText);
    // The column is an index into kStaffSorts, so the tabs and that table must keep the same
    // order.
    At(kStaffSorts, sortColumn)(candidates, ascending);
    // Pads the list with empty entries, which the rows show as free places: 3 candidates on 5 rows
    // leave the last 2 free. Sorting has to come first, while the list holds real people alone.
    candidates.resize(rows.size());
    for (int i = 0; i < Count(rows); ++i) At(rows, i)->SetPerson(At(candidates, i).get());
}

}  // namespace undercut
