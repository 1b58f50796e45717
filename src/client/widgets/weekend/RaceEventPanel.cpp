/*
 * Shows the current, previous or next event of a championship. ShowEvent turns the choice into a
 * calendar index, fetches the event and fills the championship's part first, then the circuit's
 * part if there is an event.
 */
#include "client/widgets/weekend/RaceEventPanel.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/CircuitImage.h"
#include "client/widgets/weekend/CircuitWidgets.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {

namespace {

// With index 4 current, Next gives 5 and Previous gives 3, or 4 once the last event is finished.
// The result is not clamped: with index 0 current, Previous can give -1, so the caller must test
// the event it gets.
int FindEventIndex(const Championship& championship, RaceEventPanel::Which which) {
    const int current = championship.currentEventIndex;
    if (which == RaceEventPanel::Which::Next) return current + 1;
    // The calendar stays on its last event once that has been run.
    if (which == RaceEventPanel::Which::Previous && !championship.IsLastEventFinished()) return current - 1;
    return current;
}

}  // namespace

REGISTER_BEHAVIOUR(RaceEventPanel);

void RaceEventPanel::Wire(Fields& fields) {
    WIRE(fields, championshipIcon, championshipText, roundText, heading, venueImage, circuitImage, keyParts);
}

void RaceEventPanel::ShowEvent(const Championship& championship, Which which) {
    const int index = FindEventIndex(championship, which);
    const RaceWeekend* event = championship.GetEvent(index);
    championshipIcon->SetChampionship(championship);
    championshipText->SetText(championship.GetSecondName());
    keyParts->SetCircuit(event ? event->circuit.Get() : nullptr);
    SetProperty("hasEvent", event != nullptr);
    // The circuit widgets and round text keep their earlier content from here on, so the scene has
    // to go by hasEvent.
    if (!event) return;

    heading->SetCircuit(*event->circuit);
    venueImage->SetCircuit(*event->circuit);
    circuitImage->SetCircuit(*event->circuit);
    SetRoundText(roundText, index, championship.GetEventCount());
}

}  // namespace undercut
