/*
 * Lets the player pick a venue, one of its layouts and whether to run the race alone, and then
 * starts the event. The venue buttons and the previous and next buttons end in `SelectCircuit`,
 * which stores the circuit and redraws what depends on it. The race-only choice is kept in
 * `SeasonStartState`, not on the screen. `ReturnFalseHook` reads both to set up the game and
 * change scene.
 */
#include "client/screens/race/entry/CircuitSelectScreen.h"

#include "base/Lists.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/app/states/StartStates.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/CircuitImage.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/weekend/CircuitWidgets.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/race/tuning/DesignData.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/circuits/CircuitList.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

SeasonStartState& GetEventSetUp() {
    return GameStateManager::Current().GetState<SeasonStartState>();
}

std::vector<Circuit*> GetFirstLayouts() {
    const CircuitList& circuits = *Game::Current().circuits;
    std::vector<Circuit*> layouts;
    for (int i = 0; i < circuits.GetCount(); ++i) {
        // Variant 0 stands for the venue, so one with three layouts still gets a single button.
        if (circuits.GetCircuit(i).GetVariant() == 0) layouts.push_back(&circuits.GetCircuit(i));
    }
    return layouts;
}

}  // namespace

REGISTER_BEHAVIOUR(CircuitButton);
REGISTER_BEHAVIOUR(CircuitSelectScreen);
REGISTER_BEHAVIOUR(ToggleGroupPanel);

void CircuitButton::Wire(Fields& fields) {
    WIRE(fields, toggle, flag, outline, nameText);
}

void CircuitButton::SetCircuit(const Circuit& circuit) {
    flag->SetCountry(circuit.GetCountryId());
    outline->SetCircuit(circuit);
    nameText->SetText(circuit.GetNameText());
}

void ToggleGroupPanel::Wire(Fields& fields) {
    WIRE(fields, firstToggle, secondToggle);
}

// The toggles take the stored choice before the handlers are connected. Choosing the first later
// reports the second going off, which stores true, and then the first going on, which stores false
// and stands.
void ToggleGroupPanel::Setup() {
    (GetEventSetUp().raceOnly ? secondToggle : firstToggle)->SetIsOnWithoutNotify(true);
    // Whatever the new value: in a group the toggle switched off reports first, the one switched on last.
    firstToggle->OnChanged(*this, [](bool) { GetEventSetUp().raceOnly = false; });
    secondToggle->OnChanged(*this, [](bool) { GetEventSetUp().raceOnly = true; });
}

void CircuitSelectScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, circuitButtons, previousVariantButton, nextVariantButton, heading, venueImage, circuitImage, figures,
         variantText, lapsText, sessionStartPanel);
}

void CircuitSelectScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    previousVariantButton->OnClick(*this, [this] { PreviousVariant(); });
    nextVariantButton->OnClick(*this, [this] { NextVariant(); });
}

void CircuitSelectScreen::Show() {
    ScreenBase::Show();
    SetTopBarSubtitle("Hud.StartWeekend");
    sessionStartPanel->Setup();

    const std::vector<Circuit*> venues = GetFirstLayouts();
    // An earlier choice is kept when the screen is shown again; otherwise the first venue is
    // taken, so the list must not be empty.
    if (!selectedCircuit) selectedCircuit = At(venues, 0);
    circuitButtons->Fill<CircuitButton>(Count(venues), [&](CircuitButton& button, int i) {
        const Ref<Circuit> circuit = At(venues, i);
        button.SetCircuit(*circuit);
        // Compared by name, as the selected circuit may be a later layout, which has no button of
        // its own.
        button.toggle->SetIsOnWithoutNotify(circuit->GetNameEnum() == selectedCircuit->GetNameEnum());
        button.toggle->OnChanged(*this, [this, circuit](bool on) {
            if (on) SelectCircuit(circuit);
        });
    });
    // The toggles were set without notifying, so the details have to be filled in here.
    SelectCircuit(selectedCircuit);
}

void CircuitSelectScreen::SelectCircuit(Circuit* circuit) {
    // `FindVariant` may yield null; the selection then stays as it is.
    if (!circuit) return;
    selectedCircuit = circuit;
    heading->SetCircuit(*circuit);
    venueImage->SetCircuit(*circuit);
    circuitImage->SetCircuit(*circuit);
    figures->Setup(*circuit);
    GameUtility::SetNumberText(lapsText, DesignData::GetLapCount(circuit->lengthMiles));

    // Variants count from 0 and the text from 1: variant 1 of three layouts gives 2 and 3.
    TextArgs::number = circuit->GetVariant() + 1;
    TextArgs::number2 = Game::Current().circuits->CountByName(circuit->GetNameKey());
    LocalisedText::SetText("CircuitSelect.Layout", variantText);
    RefreshVariantButtons();
}

void CircuitSelectScreen::PreviousVariant() {
    SelectCircuit(FindVariant(-1));
}

void CircuitSelectScreen::NextVariant() {
    SelectCircuit(FindVariant(1));
}

void CircuitSelectScreen::RefreshVariantButtons() {
    previousVariantButton->SetInteractable(FindVariant(-1) != nullptr);
    nextVariantButton->SetInteractable(FindVariant(1) != nullptr);
}

// From variant 0 a step of -1 asks for variant -1; the callers take null to mean that there is no
// such layout.
Circuit* CircuitSelectScreen::FindVariant(int step) const {
    return Game::Current().circuits->Find(selectedCircuit->GetNameKey(), selectedCircuit->GetVariant() + step);
}

// Despite its name this returns true. The start state must already hold a team, as it is
// dereferenced at once. The calendar is cut down to the selected circuit before the scene changes,
// and the race-only choice leads to `SessionPrepare` instead of `RaceWeekend`.
bool CircuitSelectScreen::ReturnFalseHook() {
    const SeasonStartState& setUp = GetEventSetUp();
    TeamList::InitialisePlayerTeam(*setUp.team);
    Game::Current().ProcessWeek();
    Game::PlayerChampionship().ReduceCalendarTo(*selectedCircuit);
    SceneLoadGameMode::SwitchToGame(setUp.raceOnly ? GameStateId::SessionPrepare : GameStateId::RaceWeekend);
    return true;
}

}  // namespace undercut
