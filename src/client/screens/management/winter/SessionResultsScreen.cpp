/*
 * Plays a simulated test session and lists its cars in two columns while it runs. Show starts the
 * RunTest coroutine, which resets the simulation, pauses, starts it, and then in each frame
 * advances it, moves the progress bar and calls RefreshRows. Continue is enabled when the
 * simulation stops running. Rows keep pointers to the simulation's entries and reread them on
 * their own countdown, so the entries must stay in place while rows show them.
 */
#include "client/screens/management/winter/SessionResultsScreen.h"

#include <algorithm>
#include <utility>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "text/TimeFormatting.h"

namespace undercut {

REGISTER_BEHAVIOUR(SessionResultRow);
REGISTER_BEHAVIOUR(SessionResultsScreen);

void SessionResultRow::Wire(Fields& fields) {
    WIRE(fields, colourStripe, positionText, nameText, teamText, remarkText, lapsText, bestLapText);
}

namespace {

constexpr float kRowRefreshSeconds = 1;

}  // namespace

void SessionResultRow::SetEntry(const SimulatedCarEntry& newEntry, int position) {
    if (position != shownPosition) {
        shownPosition = position;
        GameUtility::SetOrdinalText(position, positionText);
    }
    // Stores the new car and compares it with the old one by address. A car that keeps its row
    // waits for the countdown, so its figures do not flicker with each frame's call.
    if (std::exchange(entry, &newEntry) != &newEntry) Refresh();
}

void SessionResultRow::Update() {
    // Uses unscaled time, so the pace of the rewriting does not follow the game's time scale.
    refreshCountdown -= GameClock::GetClampedUnscaledDelta();
    if (refreshCountdown <= 0 && entry) Refresh();
}

void SessionResultRow::OnDisable() {
    // Forgets car and place, so a row that is shown again writes everything afresh, even for the
    // same car. Places start at 1, so 0 matches none of them.
    entry = nullptr;
    shownPosition = 0;
}

void SessionResultRow::Refresh() {
    refreshCountdown = kRowRefreshSeconds;
    const Driver& driver = *entry->result.driver;
    const Team& team = Required(driver.GetTeam());
    colourStripe->SetColour(team.colours[TeamColourSlot::Interface]);
    nameText->SetLiteralText(driver.displayName);
    teamText->SetLiteralText(team.name);
    // Exactly one of the two labels shows: a remark takes the team name's turn for as long as
    // there is one.
    teamText->SetActive(entry->comment.empty());
    remarkText->SetLiteralText(entry->comment);
    remarkText->SetActive(!entry->comment.empty());
    GameUtility::SetNumberText(lapsText, entry->lapsDone);
    bestLapText->SetText(GameUtility::FormatLapTime(false, entry->bestLap));
    SetProperty("highlighted", driver.IsInPlayerTeam());
}

void SessionResultsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, columns, progressBar);
}

void SessionResultsScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Ceremony);
    SetHudExtrasVisible(false);
    SetHudButtonsInteractable(false);
    StartCoroutine(RunTest());
}

Coroutine SessionResultsScreen::RunTest() {
    constexpr float kStartDelaySeconds = 1;
    // Rows are hidden before the simulation is reset, because they point into its entries.
    for (const auto& column : columns) column->HideAll();
    progressBar->SetFill(0);
    simulation.Reset();
    // Counted in frame times, so that a slow frame or a stall does not cut the pause short.
    for (float waited = 0; waited < kStartDelaySeconds; co_await NextFrame()) {
        waited += std::clamp(GameClock::GetClampedUnscaledDelta(), 0.0f, GameClock::kMaxUnscaledDelta);
    }

    simulation.Start(Game::PlayerChampionship());
    // The player's own drivers are the ones heard on the radio.
    for (int i = 0; i < simulation.GetEntryCount(); ++i) {
        SimulatedCarEntry& entry = simulation.GetEntry(i);
        entry.highlighted = entry.result.driver->IsInPlayerTeam();
    }
    while (simulation.GetState() == SimulatedSession::State::Running) {
        simulation.Update();
        // The simulation reports what is left: 0.25 left fills the bar to 0.75.
        progressBar->SetFill(1 - simulation.GetProgressLeft());
        RefreshRows();
        co_await NextFrame();
    }
    SetHudButtonsInteractable(true);
}

void SessionResultsScreen::RefreshRows() {
    std::vector<const SimulatedCarEntry*> timed;
    for (int i = 0; i < simulation.GetEntryCount(); ++i) {
        // A car is listed only after its first full lap. The others keep the simulation's order,
        // and the place shown is the index in this list plus one.
        if (simulation.GetEntry(i).lapsDone > 0) timed.push_back(&simulation.GetEntry(i));
    }
    // Half of the whole field, rounded up, not half of the timed cars, so the split stays put as
    // more cars set a lap. A field of 21 gives 11 a column, and the second column begins at place
    // 12.
    const int perColumn = (simulation.GetEntryCount() + 1) / 2;
    for (int column = 0; column < Count(columns); ++column) {
        const int first = column * perColumn;
        // With 11 a column and 14 timed cars, the first column gets 11 rows and the second 3. With
        // 5 timed cars the second comes to -6, which the clamp turns into 0.
        At(columns, column)
            ->Fill<SessionResultRow>(std::clamp(Count(timed) - first, 0, perColumn), [&](SessionResultRow& row, int i) {
                row.SetEntry(*At(timed, first + i), first + i + 1);
            });
    }
}

}  // namespace undercut
