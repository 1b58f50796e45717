/*
 * Switches between the team's sponsor slots and the offers for one of them. SetMode is the single
 * place that changes the view, and it clears the selected offer on the way. In the slots view a
 * deal's toggle fills the payment row; in the offers view a toggle selects an offer, which
 * ReturnFalseHook then accepts. A signed offer or a step back leads to the slots again.
 */
#include "client/screens/management/sponsors/SponsorsScreen.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/screens/management/sponsors/SponsorSlotPanel.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/sponsors/SponsorPaymentRow.h"
#include "client/widgets/sponsors/SponsorSummaryWidget.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/team/Team.h"

namespace undercut {

REGISTER_BEHAVIOUR(SponsorsScreen);

void SponsorsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, slotsView, offersView, teamNameText, teamTint, teamImage, summary, paymentRow, slotPanels, offerRows,
         offerToggles);
    // Listeners are attached once here and capture the slot number by value; they look up the deal
    // when they run, so they stay right after deals change.
    for (int slot = 0; slot < Count(slotPanels); ++slot) {
        slotPanels[slot]->offersButton->OnClick(*this, [this, slot] { OpenOffersForSlot(slot); });
        slotPanels[slot]->toggle->OnChanged(*this, [this, slot](bool isOn) {
            if (isOn) paymentRow->SetDeal(Required(Game::PlayerTeam().sponsors->GetSlot(slot)));
        });
    }
}

void SponsorsScreen::Show() {
    ScreenBase::Show();
    // The offers on show and the one chosen outlast a visit to the options; shown afresh, the screen opens on the
    // slots.
    const SponsorDeal* chosen = selectedOffer.Get();
    const auto offers = Game::PlayerTeam().sponsors->GetDealsForSlot(selectedSlot);
    // The offers come back only if all three hold: they were on show, the player returns by going
    // back, and the slot still has offers.
    if (mode != Mode::Offers || !IsShownByBack() || offers.empty()) return SetMode(Mode::Slots);
    // Clears selectedOffer through SetMode, which is why the chosen one was read beforehand. The
    // loop below selects it again if it is still offered; with nothing chosen, no toggle matches.
    OpenOffersForSlot(selectedSlot);
    for (int i = 0; i < std::min(Count(offers), Count(offerToggles)); ++i) {
        if (offers[i].get() == chosen) offerToggles[i]->SetIsOn(true);
    }
}

void SponsorsScreen::SetMode(Mode newMode) {
    mode = newMode;
    selectedOffer = nullptr;
    slotsView->SetActive(mode == Mode::Slots);
    offersView->SetActive(mode == Mode::Offers);
    // In the offers view the buttons stay disabled until OnOfferSelected reports an offer.
    SetHudButtonsInteractable(mode == Mode::Slots);
    if (mode == Mode::Offers) return SetTopBarSubtitle("Sponsors.Sign");
    RefreshTopBar();
    RefreshSlots();
}

void SponsorsScreen::RefreshSlots() {
    const Team& team = Game::PlayerTeam();
    teamNameText->SetLiteralText(team.name);
    teamTint->SetColour(team.colours[TeamColourSlot::Interface]);
    teamImage->SetTeam(team);
    summary->Refresh();

    paymentRow->Clear();
    for (int slot = 0; slot < Count(slotPanels); ++slot) slotPanels[slot]->Setup(*team.sponsors, slot);
    // Comes after the Setup loop, which switches the toggles off. Switching this one on runs its
    // listener, and that fills the payment row just cleared; without deals the row stays empty.
    if (const auto deals = team.sponsors->GetSlotDeals(); !deals.empty())
        At(slotPanels, deals.front()->GetSlot())->toggle->SetIsOn(true);
}

void SponsorsScreen::OpenOffersForSlot(int slot) {
    selectedSlot = slot;
    Game::Current().counters->ResetCounter(SponsorDeal::GetCounterKey(slot));
    SetMode(Mode::Offers);

    const auto offers = Game::PlayerTeam().sponsors->GetDealsForSlot(slot);
    for (int i = 0; i < Count(offerRows); ++i) {
        // Silent, because a listener from an earlier opening may still hold an offer for another
        // slot.
        offerToggles[i]->SetIsOnWithoutNotify(false);
        // With 2 offers, rows 0 and 1 show and the rest are hidden.
        offerToggles[i]->SetActive(i < Count(offers));
        if (i >= Count(offers)) continue;
        offers[i]->seen = true;
        offerRows[i]->SetDeal(*offers[i]);
        offerToggles[i]->OnChanged(*this, [this, offer = Ref<SponsorDeal>(offers[i])](bool isOn) {
            OnOfferSelected(isOn ? offer.Get() : nullptr);
        });
    }
}

void SponsorsScreen::OnOfferSelected(SponsorDeal* offer) {
    selectedOffer = offer;
    SetHudButtonsInteractable(offer != nullptr);
}

// In the offers view the result is true even when no offer matches the selection. The return to
// the slots hangs on the callback given to AcceptOffer, so the offers stay on show until it runs.
bool SponsorsScreen::ReturnFalseHook() {
    if (mode != Mode::Offers) return false;
    SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    for (const auto& offer : sponsors.GetDealsForSlot(selectedSlot)) {
        if (offer.get() == selectedOffer) sponsors.AcceptOffer(offer, [this] { SetMode(Mode::Slots); });
    }
    return true;
}

// A step back from the offers is handled here and leaves the screen open; from the slots the base
// class decides.
bool SponsorsScreen::GoHomeOnBack() {
    if (mode != Mode::Offers) return ScreenBase::GoHomeOnBack();
    SetMode(Mode::Slots);
    return true;
}

void SponsorsScreen::SelectSlot(int slot) {
    At(slotPanels, slot)->PlaySelectTrigger();
    At(slotPanels, slot)->toggle->SetIsOn(true);
}

}  // namespace undercut
