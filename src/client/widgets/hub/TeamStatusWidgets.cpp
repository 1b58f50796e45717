/*
 * Four hub widgets that read the model once, in OnEnable, and switch badges, buttons and texts to
 * match. They subscribe to nothing, so a change in the model shows only when the widget is next
 * enabled. Without a player team, or without a game in the last one, OnEnable returns early and
 * leaves the objects as they were.
 */
#include "client/widgets/hub/TeamStatusWidgets.h"

#include <algorithm>

#include "client/ui/ScreenKit.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(MidSeasonReviewButton);
REGISTER_BEHAVIOUR(TeamDriverBadges);
REGISTER_BEHAVIOUR(StaffRosterIndicator);
REGISTER_BEHAVIOUR(YoungDriverButton);

void MidSeasonReviewButton::Wire(Fields& fields) {
    WIRE(fields, countdownObject, readyObject, countdownText, button);
}

void MidSeasonReviewButton::OnEnable() {
    if (!Game::FindPlayerTeam()) return;
    const bool isAvailable = Game::Current().midSeasonReview->IsAvailable();
    readyObject->SetActive(isAvailable);
    countdownObject->SetActive(!isAvailable);
    button->SetInteractable(isAvailable);
    // The text needs more than the object around it: in the off-season the countdown object can be
    // active while its text stays hidden.
    countdownText->SetActive(!isAvailable && GameStateManager::CurrentId() != GameStateId::OffSeason);
    // The number is stored first because it also chooses the key: 1 takes the singular, while 0 or
    // 5 takes the plural.
    TextArgs::number = MidSeasonReview::GetEventsToMidSeason();
    LocalisedText::SetText(TextArgs::number == 1 ? "Hub.OpensIn.One" : "Hub.OpensIn.Many", countdownText);
}

void TeamDriverBadges::Wire(Fields& fields) {
    WIRE(fields, pointsBadge, statusBadge);
}

void TeamDriverBadges::OnEnable() {
    const Team* team = Game::FindPlayerTeam();
    if (!team) return;
    const bool hasPoints = std::ranges::any_of(team->drivers, [](const auto& d) { return d->development.points > 0; });
    pointsBadge->SetActive(hasPoints);
    // The two badges exclude each other and points win: if one driver has 2 points and the other
    // is flagged, only the points badge shows.
    statusBadge->SetActive(!hasPoints && std::ranges::any_of(team->drivers, &Person::GetContractFlag));
}

void StaffRosterIndicator::Wire(Fields& fields) {
    WIRE(fields, readyBadge, statusBadge);
}

void StaffRosterIndicator::OnEnable() {
    const Team* team = Game::FindPlayerTeam();
    if (!team) return;
    const bool isContractEnding = team->staffRoster->AnyContractEnding();
    readyBadge->SetActive(isContractEnding);
    // A flagged member shows only while no contract is ending, so at most one of the two badges is
    // active.
    statusBadge->SetActive(!isContractEnding && team->staffRoster->AnyMemberFlagged());
}

void YoungDriverButton::Wire(Fields& fields) {
    WIRE(fields, emptyText, button);
}

void YoungDriverButton::OnEnable() {
    if (!Game::HasGame()) return;
    const bool hasAny = Game::Current().youngDrivers->HasAny();
    button->SetInteractable(hasAny);
    emptyText->SetActive(!hasAny);
}

}  // namespace undercut
