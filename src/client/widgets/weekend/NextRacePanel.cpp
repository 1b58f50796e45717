/*
 * Fills the panel for the event passed to Show, while the round number and event count come from
 * the player's championship. Show derives the lap count from the circuit's length and turns two
 * circuit characteristics into both texts and scene properties. ShowCompounds then decides from
 * the current race session whether tyres are listed at all.
 */
#include "client/widgets/weekend/NextRacePanel.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/CircuitImage.h"
#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "client/widgets/weekend/CircuitWidgets.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreTypes.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {

namespace {

// Indexed directly by a circuit characteristic, so the order matters: a value of 3 picks the
// fourth key.
constexpr std::array kCircuitDemandKeys = {"Weekend.Demand.0", "Weekend.Demand.1", "Weekend.Demand.2",
                                           "Weekend.Demand.3", "Weekend.Demand.4"};

}  // namespace

REGISTER_BEHAVIOUR(NextRacePanel);

void NextRacePanel::Wire(Fields& fields) {
    WIRE(fields, heading, circuitImage, roundText, lapsText, tyreWearText, fuelUseText, keyParts, compoundList);
}

void NextRacePanel::Show(const RaceWeekend& event) {
    const Circuit& circuit = *event.circuit;
    const Championship& championship = Game::PlayerChampionship();
    heading->SetCircuit(circuit);
    circuitImage->SetCircuit(circuit);
    SetRoundText(roundText, championship.currentEventIndex, championship.GetEventCount());
    GameUtility::SetNumberText(lapsText, DesignData::GetLapCount(circuit.lengthMiles));
    LocalisedText::SetText(At(kCircuitDemandKeys, circuit.GetFirstCharacteristic()), tyreWearText);
    LocalisedText::SetText(At(kCircuitDemandKeys, circuit.GetSecondCharacteristic()), fuelUseText);
    SetProperty("tyreWear", circuit.GetFirstCharacteristic());
    SetProperty("fuelUse", circuit.GetSecondCharacteristic());
    keyParts->SetCircuit(&circuit);
    ShowCompounds(circuit);
}

void NextRacePanel::ShowCompounds(const Circuit& circuit) {
    const Championship* championship = RaceSession::Current().championship;
    // The rules come from the session's championship, not from the one read in Show. With no
    // session championship, or one that is not the player's, the list is hidden.
    if (!championship || !championship->IsPlayerChampionship()) return compoundList->HideAll();

    std::vector compounds{circuit.GetFirstOptionCompound(), circuit.GetSecondOptionCompound(),
                          circuit.GetThirdOptionCompound()};
    // Taking the smaller count means that the resize can only shorten the list. With
    // compoundChoices at 2 the third option goes, and Inters and Wets, added after the cut so that
    // they always stay, make four icons.
    compounds.resize(std::min(Count(compounds), championship->rules.compoundChoices));
    compounds.insert(compounds.end(), {TyreCompoundType::Inters, TyreCompoundType::Wets});
    compoundList->Fill<TyreCompoundIcon>(Count(compounds),
                                         [&](TyreCompoundIcon& icon, int i) { icon.SetCompound(At(compounds, i)); });
}

}  // namespace undercut
