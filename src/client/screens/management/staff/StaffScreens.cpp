/*
 * Holds three staff screens: the team's staff in rows, the details of one member, and the choice
 * of whom a candidate replaces. The last two take their person from the screen's data, which must
 * be present. In the hiring screen the selector's index doubles as the staff slot, and GetOutgoing
 * turns it into the member who would leave.
 */
#include "client/screens/management/staff/StaffScreens.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "client/ui/hud/BottomBarTab.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/StaffStatsView.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/market/PlayerTransfers.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamStaffScreen);
REGISTER_BEHAVIOUR(StaffMemberScreen);
REGISTER_BEHAVIOUR(StaffScreen);

void TeamStaffScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, rows);
}

void TeamStaffScreen::Show() {
    ScreenBase::Show();
    for (int slot = 0; slot < Count(rows); ++slot)
        At(rows, slot)->SetPerson(Required(Game::PlayerTeam().GetStaff(slot)));
}

void TeamStaffScreen::PlayRowAnimation(int slot) {
    At(rows, slot)->card->TriggerAnimation();
}

void TeamStaffScreen::PlayRowSecondAnimation(int slot) {
    At(rows, slot)->card->TriggerSecondAnimation();
}

void StaffMemberScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, member);
}

void StaffMemberScreen::Show() {
    ScreenBase::Show();
    StaffMember& shown = Required(get_Data<StaffMember>());
    member->SetPerson(shown);
    // The player's own staff can be leafed through; a candidate from the market keeps the section's tabs.
    std::vector<TabItem> colleagues;
    // A negative index means that the person is not on the player's team, and the list of tabs
    // then stays empty.
    if (Game::PlayerTeam().IndexOfStaff(shown) >= 0) {
        for (StaffMember* each : Game::PlayerTeam().GetStaffRecords()) {
            // Empty places on the staff get no tab.
            if (each) colleagues.push_back({each->lastName, *each, "badge"});
        }
    }
    ShowTabItems(colleagues);
}

void StaffScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, candidateRow, outgoingRow, slotSelector);
}

void StaffScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Ceremony);
    SetTopBarSubtitle("Staff.Hire");
    candidateRow->SetPerson(Required(get_Data<StaffMember>()));

    std::vector<std::string> names;
    // Adds one name per record in order, since GetOutgoing reads the selector's index as a staff
    // slot; leaving one out would shift those after it. Markup in a name is escaped so that it
    // shows as plain text.
    for (const StaffMember* member : Game::PlayerTeam().GetStaffRecords())
        names.push_back(Strings::EscapeMarkup(member->lastName));
    const auto showOutgoing = [this] { outgoingRow->SetPerson(GetOutgoing()); };
    // The member chosen for the candidate outlasts a visit to the options; shown afresh, it is the weakest.
    const StaffMember& candidate = Required(get_Data<StaffMember>());
    // Worked out before BindItems sets the selector anew. The choice is kept just for the same
    // candidate, on a return by going back, and with an index still in range: index 4 fails with 4
    // names.
    const bool keepsMember =
        memberChosenFor == &candidate && IsShownByBack() && slotSelector->GetIndex() < Count(names);
    slotSelector->BindItems(names, showOutgoing, names,
                            keepsMember ? slotSelector->GetIndex() : PlayerTransfers::GetWeakestStaffSlot());
    // Updated after the test above, which compares with the candidate of the previous visit.
    memberChosenFor = &candidate;
    // Fills the outgoing row at once, without waiting for the player to change the selector.
    showOutgoing();
}

// Makes the offer for the pair on show: the candidate from the screen's data and the member now
// selected.
bool StaffScreen::ReturnFalseHook() {
    Game::PlayerTeam().staffRoster->OfferHire(Required(get_Data<StaffMember>()), GetOutgoing());
    return true;
}

StaffMember& StaffScreen::GetOutgoing() const {
    return Required(Game::PlayerTeam().GetStaff(slotSelector->GetIndex()));
}

}  // namespace undercut
