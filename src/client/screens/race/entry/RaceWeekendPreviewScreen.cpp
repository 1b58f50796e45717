/*
 * Lets the player pick one sponsor's result target before a weekend and shows what it would add to
 * the projected finances. Show fetches the deals into targetDeals, whose indices match the toggles
 * and rows, and each toggle change runs RefreshChoice. ReturnFalseHook hands the chosen deal to
 * the sponsor manager.
 */
#include "client/screens/race/entry/RaceWeekendPreviewScreen.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "client/widgets/weekend/SponsorOfferRow.h"
#include "model/game/Game.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/finance/FinanceLedger.h"

namespace undercut {

REGISTER_BEHAVIOUR(RaceWeekendPreviewScreen);

void RaceWeekendPreviewScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, eventPanel, targetToggles, targetRows, targetsNote, projectedText, targetChosenObject, carsButton,
         sponsorsButton);
}

void RaceWeekendPreviewScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    carsButton->OnClick(*this, [] { UiManager::get_Instance().ShowScreen(Screens::kTeamDrivers); });
    sponsorsButton->OnClick(*this, [] { UiManager::get_Instance().ShowScreen(Screens::kSponsors); });
    // The new value is ignored, because RefreshChoice works the choice out again from the toggles.
    for (const auto& toggle : targetToggles) toggle->OnChanged(*this, [this](bool) { RefreshChoice(); });
}

void RaceWeekendPreviewScreen::Show() {
    ScreenBase::Show();
    RaceSession::Current().SetChampionship(Game::PlayerChampionship());
    eventPanel->ShowEvent(Game::PlayerChampionship());

    targetDeals = Game::PlayerTeam().sponsors->GetResultBonusDeals();
    // The target chosen outlasts a visit to the options; shown afresh, none is chosen.
    const SponsorDeal* kept = IsShownByBack() ? chosenBefore.Get() : nullptr;
    // With no target to race for there is nothing to choose, and the weekend starts as it is.
    targetsNote->SetText(Localisation::GetText(targetDeals.empty() ? "Preview.Targets.None" : "Preview.Targets.Note"));
    for (int i = 0; i < kTargetCount; ++i) {
        const bool hasDeal = i < Count(targetDeals);
        hasDeal ? At(targetRows, i)->ShowDeal(*At(targetDeals, i)) : At(targetRows, i)->ShowEmpty();
        At(targetToggles, i)->SetInteractable(hasDeal);
        // Set without notifying, so that RefreshChoice does not run on half-filled rows; it is
        // called once after the loop. With two deals, rows 0 and 1 are filled and row 2 is empty,
        // shut and off. When nothing is kept, no deal matches null and each toggle goes off.
        At(targetToggles, i)->SetIsOnWithoutNotify(hasDeal && At(targetDeals, i).get() == kept);
    }
    RefreshChoice();
}

void RaceWeekendPreviewScreen::Hide() {
    // Has to come before the deals are cleared, because the choice is found by index in them.
    chosenBefore = FindChosenDeal();
    targetDeals.clear();
    if (Hud* hud = Hud::Find()) hud->HideMessage();
    ScreenBase::Hide();
}

const SponsorDeal* RaceWeekendPreviewScreen::FindChosenDeal() const {
    for (int i = 0; i < kTargetCount && i < Count(targetDeals); ++i) {
        if (At(targetToggles, i)->IsOn()) return At(targetDeals, i).get();
    }
    return nullptr;
}

void RaceWeekendPreviewScreen::RefreshChoice() {
    const SponsorDeal* deal = FindChosenDeal();
    // The bonus counts as if the target were met: a projected 100 with a payment of 20 shows 120.
    const Money projected = Game::Current().finance->GetProjectedTotal() + (deal ? deal->sponsor->GetPaymentB() : 0);
    projectedText->SetText(GameUtility::FormatCurrencyLong(projected));
    projectedText->SetColour(GameUtility::GetSignColour(projected));
    targetChosenObject->SetActive(deal != nullptr);

    // The buttons are held back only while there are targets and none is on. Switching the chosen
    // one off holds them back again.
    const bool mustChoose = !deal && !targetDeals.empty();
    SetHudButtonsInteractable(!mustChoose);
    if (Hud* hud = Hud::Find())
        mustChoose ? hud->ShowMessage(Localisation::GetText("Preview.ChooseTarget")) : hud->HideMessage();
}

bool RaceWeekendPreviewScreen::ReturnFalseHook() {
    // Null is passed when there was no target to choose.
    Game::PlayerTeam().sponsors->SelectDeal(FindChosenDeal());
    return false;
}

}  // namespace undercut
