/*
 * Fills a strip with one panel per event of the player's championship and scrolls to the current
 * one. The screen works out which event counts as current, and each panel compares its own index
 * with that to show either the player's results or the key parts. Results are looked up by the
 * driver numbers stored with the event.
 */
#include "client/screens/management/calendar/SeasonCalendarScreen.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/CircuitImage.h"
#include "client/widgets/weekend/CircuitWidgets.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// Null when the event has no results or the seat's driver is not among them. The numbers come from
// the event and not from the team's present line-up. The pointer leads into the event's own result
// list and lives no longer than that.
const RaceResultEntry* FindSeatResult(const RaceWeekend& event, int seat) {
    const RaceResultList* results = event.results.GetLatest();
    if (!results) return nullptr;
    const auto entry = std::ranges::find(results->entries, At(event.playerDriverNumbers, seat),
                                         [](const RaceResultEntry& result) { return result.driver->driverId; });
    return entry == results->entries.end() ? nullptr : &*entry;
}

}  // namespace

REGISTER_BEHAVIOUR(LastRaceSummaryPanel);
REGISTER_BEHAVIOUR(SeasonCalendarScreen);

void LastRaceSummaryPanel::Wire(Fields& fields) {
    WIRE(fields, roundText, dateText, heading, venueImage, circuitImage, keyParts, driverTexts, positionTexts);
}

void LastRaceSummaryPanel::Show(const RaceWeekend& event, int eventIndex, int currentIndex) {
    SetProperty("isPast", eventIndex < currentIndex);
    SetProperty("isCurrent", eventIndex == currentIndex);
    SetRoundText(roundText, eventIndex, Game::PlayerChampionship().GetEventCount());
    // The weekend's own date, as the hub's next-race card and the walk's date card give it.
    dateText->SetText(GameUtility::FormatDate(event.date, GameUtility::DateStyle::DayMonth));
    heading->SetCircuit(*event.circuit);
    venueImage->SetCircuit(*event.circuit);
    circuitImage->SetCircuit(*event.circuit);
    eventIndex < currentIndex ? ShowResults(event) : keyParts->SetCircuit(event.circuit);
}

// A seat without a result gets an empty name, position 0 and the neutral colour, so a reused panel
// keeps nothing from an earlier event. Positive colour means points, not merely a finish.
void LastRaceSummaryPanel::ShowResults(const RaceWeekend& event) {
    for (int seat = 0; seat < Count(driverTexts); ++seat) {
        const RaceResultEntry* result = FindSeatResult(event, seat);
        At(driverTexts, seat)->SetLiteralText(result ? result->driver->displayName : "");
        GameUtility::SetOrdinalText(result ? result->position : 0, At(positionTexts, seat));
        At(positionTexts, seat)->SetColour(result && result->points > 0 ? UiPalette::Positive : UiPalette::Neutral);
    }
}

void SeasonCalendarScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, rows, scrollView);
}

void SeasonCalendarScreen::Show() {
    ScreenBase::Show();
    const Championship& championship = Game::PlayerChampionship();
    // Once the last event is finished the index moves one further. With an index of 15 this gives
    // 16, so row 15 counts as past and shows its results, and no later row need exist.
    const int current = championship.currentEventIndex + (championship.IsLastEventFinished() ? 1 : 0);
    rows->Fill<LastRaceSummaryPanel>(championship.GetEventCount(), [&](LastRaceSummaryPanel& row, int i) {
        row.Show(*At(championship.events, i), i, current);
    });
    // Uses the championship's own index, because `current` may lie one past the last row. The rows
    // must be filled first, or there is no item to scroll to.
    GameUtility::ScrollToChild(Required(rows->GetItem(championship.currentEventIndex)), scrollView,
                               GameUtility::ScrollAxisMode::Horizontal);
}

}  // namespace undercut
