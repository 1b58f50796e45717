/*
 * Shows the team's prize for the season and, on continue, pays it and counts the displayed balance
 * up to the new sum. Show fills the labels from the team, the ledger and the season-end state.
 * ReturnFalseHook makes the payment and starts CountUp, which moves the game state on once the
 * count and a short pause are over.
 */
#include "client/screens/management/winter/PrizeMoneyScreen.h"

#include "base/MathUtility.h"
#include "client/app/states/WinterStates.h"
#include "client/audio/AudioManager.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"

namespace undercut {

REGISTER_BEHAVIOUR(PrizeMoneyScreen);

void PrizeMoneyScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, championshipIcon, teamTexture, teamTint, championshipText, teamText, playerText, positionText,
         prizeText, balanceText, projectedText, prizeAnimator, balanceAnimator);
}

void PrizeMoneyScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Hidden);
    SetHudExtrasVisible(false);
    SetTopBarSubtitle("Prize.Collect");

    const Game& game = Game::Current();
    Team& team = Game::PlayerTeam();
    championshipIcon->SetChampionship(*team.championship);
    championshipText->SetText(team.championship->GetLocalisedName());
    teamTexture->SetTeam(team);
    teamTint->SetColour(team.colours[TeamColourSlot::Interface]);
    teamText->SetLiteralText(team.name);
    playerText->SetLiteralText(game.player->name);
    GameUtility::SetOrdinalText(team.GetStandingPosition(), positionText);
    GameUtility::SetMoneyText(prizeText, SeasonEndState::GetPrize());
    GameUtility::SetMoneyText(balanceText, game.finance->GetBalance());
    GameUtility::SetMoneyText(projectedText, game.finance->GetProjectedTotal());
}

// Returns true because the press is dealt with here: the state advances at the end of CountUp and
// not at once.
bool PrizeMoneyScreen::ReturnFalseHook() {
    const FinanceLedger& ledger = *Game::Current().finance;
    // Must be read before the payment, as afterwards the ledger gives only the new balance and the
    // count would have no starting point.
    const Money before = ledger.GetBalance();
    GameStateManager::Current().GetState<SeasonEndState>().PayPrize();
    // Takes continue away while the count runs, since another press would call PayPrize again.
    SetHudButtonsVisible(false);
    SetTopBarMode(TopBarMode::Plain);  // Its balance would give the count away.
    StartCoroutine(CountUp(before, ledger.GetBalance()));
    return true;
}

// The ledger already holds the new balance, so this changes only what the label shows.
Coroutine PrizeMoneyScreen::CountUp(Money from, Money to) {
    constexpr float kLingerSeconds = 0.9f;
    prizeAnimator->SetTrigger("Paid");
    AudioManager::get_Instance().sponsorCue->PlayRandom();
    AnimatedValue share;  // Not the sum itself, which a float cannot hold exactly.
    share.Reset(false, EaseType::CubicInOut, 0, 1, 1, 1);
    while (share.IsAnimating()) {
        share.Update();
        // With a balance going from 1,000 to 5,000, a share of 0.5 shows 3,000.
        GameUtility::SetMoneyText(balanceText, MathUtility::LerpLong(from, to, share.GetValue()));
        co_await NextFrame();
    }
    // Writes the exact sum, so that the final figure does not depend on the last interpolated
    // value.
    GameUtility::SetMoneyText(balanceText, to);
    balanceAnimator->SetTrigger("Counted");
    co_await WaitSeconds(kLingerSeconds);
    GameStateManager::Current().ContinueCurrentState();
}

}  // namespace undercut
