/*
 * Shows the sponsor target that the player's team has selected, in one screen with the offer and
 * another with its outcome. The shared base fills the race panel and session type, then hands the
 * selected deal to the ShowDeal of the derived screen. SessionSponsorResultScreen presents the
 * deal and lets its button move the game state on, while SessionSponsorBriefingScreen measures the
 * latest result against the target.
 */
#include "client/screens/race/results/SessionSponsorScreens.h"

#include "client/app/states/WeekendStates.h"
#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/weekend/NextRacePanel.h"
#include "client/widgets/weekend/SponsorOfferRow.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/sponsors/SponsorTable.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"

namespace undercut {

REGISTER_BEHAVIOUR(SessionSponsorResultScreen);
REGISTER_BEHAVIOUR(SessionSponsorBriefingScreen);

void SessionSponsorScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, offerRow, racePanel, sessionTypeText);
}

void SessionSponsorScreen::Show() {
    ScreenBase::Show();
    const RaceSession& session = RaceSession::Current();
    racePanel->Show(*session.weekend);
    GameUtility::SetEnumText(sessionTypeText, session.GetCurrentSessionType());
    const auto deal = Game::PlayerTeam().sponsors->GetSelectedDeal();
    // The property is set in both cases, so a screen shown again without a deal does not keep the
    // state of the last one. ShowDeal can therefore rely on having a deal.
    SetProperty("hasDeal", deal != nullptr);
    if (deal) ShowDeal(*deal);
}

void SessionSponsorResultScreen::Wire(Fields& fields) {
    SessionSponsorScreen::Wire(fields);
    WIRE(fields, continueButton);
}

void SessionSponsorResultScreen::SetupCanvases() {
    SessionSponsorScreen::SetupCanvases();
    continueButton->OnClick(*this, OnContinue);
}

void SessionSponsorResultScreen::ShowDeal(const SponsorDeal& deal) {
    offerRow->ShowDeal(deal);
    AudioManager::get_Instance().sponsorCue->PlayRandom();
}

// Before a race the prepare state takes over through PostPreviews; before other sessions the
// current state simply continues.
void SessionSponsorResultScreen::OnContinue() {
    GameStateManager& states = GameStateManager::Current();
    RaceSession::Current().IsRace() ? states.GetState<SessionPrepareState>().PostPreviews()
                                    : states.ContinueCurrentState();
}

void SessionSponsorBriefingScreen::Wire(Fields& fields) {
    SessionSponsorScreen::Wire(fields);
    WIRE(fields, positionText);
}

// Both the latest result list and a player entry in it are required, so a session has to be
// recorded before this is shown.
void SessionSponsorBriefingScreen::ShowDeal(const SponsorDeal& deal) {
    const RaceResultList& results = Required(RaceSession::Current().weekend->results.GetLatest());
    const int position = Required(results.GetBestPlayerEntry()).position;
    // A lower position is better, and hitting the target exactly counts. With a target of 10, a
    // best finish of 8 or 10 meets it and 11 does not.
    const bool met = position <= deal.sponsor->GetDefinition().targetPosition;
    offerRow->ShowOutcome(deal, met);
    GameUtility::SetOrdinalText(position, positionText);
    SetProperty("met", met);
}

bool SessionSponsorBriefingScreen::ReturnFalseHook() {
    UiManager::get_Instance().ShowScreen(Screens::kSessionGrid);
    return true;
}

}  // namespace undercut
