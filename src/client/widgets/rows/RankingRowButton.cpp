/*
 * Fills one ranking row and makes its button open the subject's detail screen. Each public setter
 * reduces a team or driver to a name, a colour, a place and a highlight for Show, then calls
 * LinkTo with the matching screen, so a row can be given a new subject by calling a setter again.
 */
#include "client/widgets/rows/RankingRowButton.h"

#include "client/ui/navigation/UiManager.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"

namespace undercut {

REGISTER_BEHAVIOUR(RankingRowButton);

void RankingRowButton::Wire(Fields& fields) {
    WIRE(fields, highlightObject, colourGraphic, nameText, positionText, button);
}

void RankingRowButton::SetTeam(Team& team, int position) {
    Show(team.name, team.colours[TeamColourSlot::Interface], position, team.IsPlayerTeam());
    LinkTo(Screens::kTeamDetail, team);
}

void RankingRowButton::SetTeamWithNumber(Team& team, int number, int position, bool highlight) {
    // The joined name is a temporary that lives until Show returns, which is long enough for the
    // view passed to it.
    Show(team.name + " #" + std::to_string(number), team.colours[TeamColourSlot::Interface], position, highlight);
    LinkTo(Screens::kTeamDetail, team);
}

void RankingRowButton::SetPerson(Driver& driver, int position) {
    Show(driver.name, driver.GetTeamColour(), position, driver.IsInPlayerTeam());
    LinkTo(Screens::kDriverDetail, driver);
}

void RankingRowButton::Show(std::string_view name, Color colour, int position, bool highlight) {
    nameText->SetLiteralText(name);
    colourGraphic->SetColour(colour);
    GameUtility::SetOrdinalText(position, positionText);
    highlightObject->SetActive(highlight);
}

void RankingRowButton::LinkTo(std::string_view screen, Trackable& subject) {
    // The handler keeps a reference to the subject and tests it at the press, so an empty one
    // opens nothing. The screen name is held only as a view: its characters must outlast the
    // handler, as the Screens constants passed here do.
    button->OnClick(*this, [screen, target = Ref<Trackable>(subject)] {
        if (target) UiManager::get_Instance().ShowScreenWithData(screen, target);
    });
}

}  // namespace undercut
