/*
 * Leads from the decision to pay for scouting to the enrolment of the picked candidates. Whether
 * `candidates` is empty tells the two stages apart, both when the screen is shown and when the
 * player continues. Each click changes a toggle or `picks` and then redraws the whole stage, which
 * also decides whether the player may go on.
 */
#include "client/screens/management/academy/YoungDriverScoutingScreen.h"

#include <utility>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/prospects/Academy.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/prospects/YoungDriverPool.h"

namespace undercut {

REGISTER_BEHAVIOUR(YoungDriverScoutingScreen);

void YoungDriverScoutingScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, choicePanel, pickingPanel, firstYearNote, scoutToggle, skipToggle, feeText, candidateCards,
         slotButtons);
    for (Toggle* toggle : {scoutToggle, skipToggle}) toggle->OnChanged(*this, [this](bool) { ShowChoice(); });
    for (int i = 0; i < Count(candidateCards); ++i)
        At(candidateCards, i)->button->OnClick(*this, [this, i] { Pick(i); });
    for (int slot = 0; slot < Count(slotButtons); ++slot) {
        // Clicking a place empties it, and the redraw makes its candidate available again.
        At(slotButtons, slot)->button->OnClick(*this, [this, slot] {
            At(picks, slot) = nullptr;
            ShowPicks();
        });
    }
}

void YoungDriverScoutingScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Ceremony);
    SetHudExtrasVisible(false);
    SetAddToHistory(true);

    // Candidates that are paid for outlast a save and a quit, and the picks a visit to the options.
    candidates = Game::Current().youngDrivers->scouted;
    // Picks survive only a return by back, and only while there is one per place. Enrolling leaves
    // the list empty, so the size test rebuilds it with nulls even then.
    if (!IsShownByBack() || Count(picks) != Count(slotButtons)) picks.assign(slotButtons.size(), nullptr);
    scoutToggle->SetIsOnWithoutNotify(false);
    skipToggle->SetIsOnWithoutNotify(false);
    candidates.empty() ? ShowChoice() : ShowPicks();
}

bool YoungDriverScoutingScreen::ReturnFalseHook() {
    if (!candidates.empty()) {
        candidates.clear();
        // The exchange hands the picks over and leaves an empty list behind. The HUD buttons work
        // in this stage only while no pick is null, so every place is filled by now.
        Academy::Enrol(std::exchange(picks, {}));
        return Leave();
    }
    if (!scoutToggle->IsOn()) return Leave();

    // The candidates arrive through the callback, which opens the picking stage itself; code after
    // this call cannot count on them being there.
    Academy::RequestScouting(Count(candidateCards), [this](PersonList<YoungDriver> found) {
        candidates = std::move(found);
        picks.assign(slotButtons.size(), nullptr);
        ShowPicks();
    });
    return true;
}

void YoungDriverScoutingScreen::ShowChoice() {
    choicePanel->SetActive(true);
    pickingPanel->SetActive(false);
    feeText->SetText(GameUtility::FormatCurrencyLong(Academy::GetScoutingFee()));
    firstYearNote->SetActive(Game::Current().clock->IsFirstYear());
    SetTopBarSubtitle("Common.Continue");
    SetHudButtonsInteractable(scoutToggle->IsOn() || skipToggle->IsOn());
}

void YoungDriverScoutingScreen::ShowPicks() {
    choicePanel->SetActive(false);
    pickingPanel->SetActive(true);
    for (int i = 0; i < Count(candidates); ++i) {
        At(candidateCards, i)->SetProspect(At(candidates, i).get());
        // A candidate already in a place cannot be clicked, which keeps the same one from being
        // picked twice.
        At(candidateCards, i)->button->SetInteractable(!Contains(picks, At(candidates, i)));
    }
    for (int slot = 0; slot < Count(picks); ++slot) At(slotButtons, slot)->SetProspect(At(picks, slot).get());
    SetTopBarSubtitle("Academy.Scouting.Enrol");
    SetHudButtonsInteractable(!Contains(picks, nullptr));
}

// Fills the first empty place: with picks of null and B, choosing C gives C and B. When no place
// is empty the picks stay as they are.
void YoungDriverScoutingScreen::Pick(int candidate) {
    if (const int slot = IndexOf(picks, nullptr); slot >= 0) At(picks, slot) = At(candidates, candidate);
    ShowPicks();
}

// In the off-season it shows no screen itself and answers false; otherwise it opens the home
// screen and answers true.
bool YoungDriverScoutingScreen::Leave() {
    SetAddToHistory(false);
    if (GameStateManager::CurrentId() == GameStateId::OffSeason) return false;
    UiManager::get_Instance().ShowScreen(Screens::kHome);
    return true;
}

}  // namespace undercut
