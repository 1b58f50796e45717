/*
 * Three small hub widgets that copy model values into labels and images. Two of them draw
 * themselves when enabled and again on each ScreenChanged signal until they are disabled. Their
 * Refresh first sets the visibility of a content object and reads the details only if that object
 * is now active. The third listens to nothing and shows just what its caller passes to Set.
 */
#include "client/widgets/hub/SeasonLabels.h"

#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/art/Sprites.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SeasonProgressLabel);
REGISTER_BEHAVIOUR(CurrentEventHeader);
REGISTER_BEHAVIOUR(ChampionshipTierLabel);

void SeasonProgressLabel::Wire(Fields& fields) {
    WIRE(fields, root, roundText, circuitText);
}

void SeasonProgressLabel::OnEnable() {
    // Connected here and disconnected in OnDisable, so a disabled label gets no refresh; the
    // direct call draws the current state without waiting for a screen change.
    UiManager::ScreenChanged.Connect(*this, &SeasonProgressLabel::Refresh);
    Refresh();
}

void SeasonProgressLabel::OnDisable() {
    UiManager::ScreenChanged.Disconnect(*this);
}

void SeasonProgressLabel::Refresh() {
    // The home screen has a card for the same thing.
    root->SetActive(Game::FindPlayerTeam() && !Game::PlayerChampionship().IsLastEventFinished() &&
                    !UiManager::get_Instance().IsCurrent(Screens::kHome));
    // The flag set just above doubles as the result of the condition, so nothing below runs
    // without a player team or after the last event.
    if (!root->IsActiveSelf()) return;
    const Championship& championship = Game::PlayerChampionship();
    // The index counts from 0: index 4 of 20 events is shown as round 5 of 20. Both slots are
    // shared by all texts, so they are filled right before the text that uses them.
    TextArgs::number = championship.currentEventIndex + 1;
    TextArgs::number2 = championship.GetEventCount();
    LocalisedText::SetText("Hud.NextRound", roundText);
    circuitText->SetText(championship.GetCurrentEvent().circuit->GetTitleText());
}

void CurrentEventHeader::Wire(Fields& fields) {
    WIRE(fields, contentObject, flagImage, circuitText, sessionTypeText);
}

void CurrentEventHeader::OnEnable() {
    UiManager::ScreenChanged.Connect(*this, &CurrentEventHeader::Refresh);
    Refresh();
}

void CurrentEventHeader::OnDisable() {
    UiManager::ScreenChanged.Disconnect(*this);
}

void CurrentEventHeader::Refresh() {
    // The order matters: the state and the session are asked for only once a game exists, and the
    // last test makes sure that there is a weekend before the circuit is read.
    contentObject->SetActive(Game::HasGame() && GameStateManager::Current().get_CurrentState().IsTimeRunning() &&
                             RaceSession::Current().weekend);
    if (!contentObject->IsActiveSelf()) return;
    const RaceSession& session = RaceSession::Current();
    GameUtility::SetEnumText(sessionTypeText, session.GetCurrentSessionType());
    flagImage->SetCountry(session.GetCircuit().GetCountryId());
    circuitText->SetText(session.GetCircuit().GetTitleText());
}

void ChampionshipTierLabel::Wire(Fields& fields) {
    WIRE(fields, tierIcon, tierNameText, numberText);
}

void ChampionshipTierLabel::Set(int tier, int number) {
    tierIcon->SetSprite(Sprites::ChampionshipIcon(tier));
    tierNameText->SetText(Championship::GetTierTextFor(tier));
    GameUtility::SetNumberText(numberText, number);
}

}  // namespace undercut
