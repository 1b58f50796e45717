/*
 * Runs the player's time at the hub: the weeks between races, the entry by the feed and the
 * summary after a race. Each state names its opening screen in GetScreen and moves on in Continue.
 * Calendar walks and the debt check take static callbacks, through which the flow goes on to the
 * next state or a save. The summary's step is stored with the game and decides what is still to be
 * applied after a load.
 */
#include "client/app/states/HubStates.h"

#include <array>

#include "base/Archive.h"
#include "base/Lists.h"
#include "client/app/modes/PlayGameMode.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/screens/management/hub/DayByDayPanel.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/feed/TweetFeed.h"
#include "model/game/CareerWeek.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/simulation/ChampionshipSimulation.h"

namespace undercut {

namespace {

constexpr int kDaysPerWeek = 7;

/// By `WeekendSummaryState::SummaryStep`.
constexpr std::array kSummaryScreens{Screens::kEventTitleCard, Screens::kDriverTraitNews, Screens::kYoungDriverReport,
                                     Screens::kFinance, Screens::kFinance};

// True from Monday to Saturday of a race week. On a Sunday it is false even with the flag set,
// since the week is then yet to be started.
bool IsPartWayThroughRaceWeek() {
    return Game::HasGame() && Game::Current().player->isRaceWeek && !Game::Current().clock->IsSunday();
}

void WalkCalendar(int days, std::function<void()> onArrived) {
    // Without the panel onArrived is dropped without being run, so the state stays as it is and a
    // further Continue asks for the walk again.
    if (auto* calendar = PopupLayer::FindPopup<DayByDayPanel>()) calendar->Show(days, std::move(onArrived));
}

}  // namespace

UNDERCUT_SAVED_TYPE(ManagementState);
UNDERCUT_SAVED_TYPE(ManagementEntryState);
UNDERCUT_SAVED_TYPE(WeekendSummaryState);

bool ManagementState::IsRaceDay() {
    if (!IsPartWayThroughRaceWeek()) return false;
    const DateTime today = Game::Current().clock->GetDate();
    const RaceWeekend& weekend = Game::PlayerChampionship().GetCurrentEvent();
    // The year plays no part in the comparison. Once the event is finished the same date no longer
    // counts as race day, and IsRaceWeekOver becomes true instead.
    return !weekend.finished && today.Month() == weekend.date.Month() && today.Day() == weekend.date.Day();
}

bool ManagementState::IsRaceWeekOver() {
    return IsPartWayThroughRaceWeek() && !IsRaceDay();
}

bool ManagementState::IsHubAfterRace() {
    return GameStateManager::CurrentId() == GameStateId::Management && IsRaceWeekOver();
}

void ManagementState::StartRaceWeekend() {
    SceneLoadGameMode::SwitchToGame(GameStateId::RaceWeekend);
}

StateScreen ManagementState::GetScreen(bool) {
    return {IsRaceDay() ? Screens::kRaceWeekendPreview : Screens::kHome};
}

void ManagementState::OnEnter(bool restart) {
    GameState::OnEnter(restart);
    // A fresh entry in the season's first week asks for an autosave. The request is only noted
    // here; PlayGameMode serves it once screens and popups have settled.
    if (!restart && Game::Current().clock->GetCurrentWeek() == Game::PlayerChampionship().GetSeasonStartWeek())
        PlayGameMode::RequestAutosave();
}

// Only the home screen moves the game on, apart from the preview, which starts the weekend on race
// day. From any other screen Continue first leads back home.
void ManagementState::Continue() {
    UiManager& ui = UiManager::get_Instance();
    if (ui.IsCurrent(Screens::kHome)) {
        ContinueFromHome();
    } else if (ui.IsCurrent(Screens::kRaceWeekendPreview) && IsRaceDay()) {
        StartRaceWeekend();
    } else {
        ui.ShowScreen(Screens::kHome);
    }
}

// Does one thing for each Continue, and the order of the tests sets what comes first. Unread
// entries hold up everything else. Race day must be tested before the Sunday step, which would
// carry the calendar past the race. The pending event and the new week are reached only on a
// Sunday.
void ManagementState::ContinueFromHome() {
    UiManager& ui = UiManager::get_Instance();
    Game& game = Game::Current();
    if (game.tweetFeed->HasUnreadEntries()) {
        ui.ShowScreen(Screens::kRecentFeed);
    } else if (IsRaceDay()) {
        ui.ShowScreen(Screens::kRaceWeekendPreview);
    } else if (Game::PlayerChampionship().IsLastEventFinished()) {
        SceneLoadGameMode::SwitchToGame(GameStateId::SeasonEnd);
    } else if (!game.clock->IsSunday()) {
        game.clock->AdvanceToNextSunday();
        // Has to follow the advance, because the flag depends on the new date and StartWeek
        // chooses between a quiet week and a race week by it.
        game.player->UpdateRaceWeekFlag();
        ui.ReshowCurrentScreen();
    } else if (game.randomEvents->IsEventPending()) {
        game.randomEvents->TriggerEvent();
    } else {
        StartWeek();
    }
}

void ManagementState::StartWeek() {
    const Game& game = Game::Current();
    if (!game.player->isRaceWeek) return WalkCalendar(kDaysPerWeek, OnWeekPassed);
    const DateTime raceDay = Game::PlayerChampionship().GetCurrentEvent().date;
    // Counts whole days by leaving out the time of day. From Sunday the 1st to a race on Saturday
    // the 7th the walk is six days, not the seven of a quiet week.
    WalkCalendar((raceDay.Date() - game.clock->GetDate().Date()).Days(), OnRaceDayReached);
}

void ManagementState::OnRaceDayReached() {
    CareerWeek::ReachRaceDay();
    SaveThenGoTo(GameStateId::Management, false);
}

void ManagementState::OnWeekPassed() {
    CareerWeek::EndQuietWeek();
    UiManager& ui = UiManager::get_Instance();
    ui.IsCurrent(Screens::kHome) ? ui.ReshowCurrentScreen() : ui.ShowScreen(Screens::kHome);
}

StateScreen ManagementEntryState::GetScreen(bool) {
    return {Screens::kRecentFeed};
}

void ManagementEntryState::Continue() {
    UiManager& ui = UiManager::get_Instance();
    // Being on the feed is enough to go on, even with unread entries. From another screen, unread
    // entries bring up the feed first and the next Continue starts the week.
    if (ui.IsCurrent(Screens::kRecentFeed) || !Game::Current().tweetFeed->HasUnreadEntries()) {
        WalkCalendar(kDaysPerWeek, OnWeekPassed);
    } else {
        ui.ShowScreen(Screens::kRecentFeed);
    }
}

void ManagementEntryState::OnWeekPassed() {
    // Brought up to date before the change of state, since ManagementState reads the flag when it
    // chooses its screen.
    Game::Current().player->UpdateRaceWeekFlag();
    GameStateManager::Current().GoToState(GameStateId::Management);
}

WeekendSummaryState::SummaryStep WeekendSummaryState::GetFirstStep() {
    return Game::Current().championships->HasPendingOtherChampionship() ? SummaryStep::OtherSeries
                                                                        : SummaryStep::TraitNews;
}

StateScreen WeekendSummaryState::GetScreen(bool resume) {
    constexpr float kFadeSeconds = 1.5f;
    // A resume shows the stored step, and Settled brings up the finance screen again. On a fresh
    // entry summaryStep may still hold the last weekend's Settled, so the first step is worked out
    // anew.
    return {At(kSummaryScreens, resume ? summaryStep : GetFirstStep()), Transition::Fade, kFadeSeconds};
}

void WeekendSummaryState::OnEnter(bool restart) {
    GameState::OnEnter(restart);
    // A pause left on the race view, or saved with it, would hold the summary's timed screens for ever.
    Game::Current().clock->Resume(PauseReason::Player);
    // A restart keeps the stored step; the simulation below was already run on the first entry and
    // must not run twice.
    if (restart) return;
    summaryStep = GetFirstStep();
    ChampionshipSimulation::SimulateOtherChampionships();
    // With no other series pending, the OtherSeries step that would close the event is skipped, so
    // it is closed here. Either way it happens once.
    if (summaryStep == SummaryStep::TraitNews) CloseEvent();
}

void WeekendSummaryState::OnExit(GameState&) {
    UiManager::get_Instance().ClearHistory();
}

void WeekendSummaryState::Continue() {
    using enum SummaryStep;
    switch (summaryStep) {
        case OtherSeries: CloseEvent(); return ShowStep(TraitNews);
        // The prospect report is passed over when there are no young drivers, so the news leads
        // straight to the finances.
        case TraitNews: return ShowStep(Game::Current().youngDrivers->HasAny() ? ProspectReport : Finances);
        case ProspectReport: return ShowStep(Finances);
        case Finances: return Settle();
        // The money is already settled, as in a game saved at this step, so only the closing work
        // is left.
        case Settled: return Finish();
    }
}

void WeekendSummaryState::CloseEvent() {
    // Taken first, so that the snapshot holds the projections from before the event's end is
    // processed.
    Game::Current().finance->SnapshotProjections();
    Game::Current().championships->ProcessEventEnd();
}

void WeekendSummaryState::ShowStep(SummaryStep step) {
    summaryStep = step;
    UiManager::get_Instance().ShowScreen(At(kSummaryScreens, step));
    // Going back would put an earlier screen before a later step.
    UiManager::get_Instance().ClearHistory();
}

void WeekendSummaryState::Settle() {
    // Set before the ledger is touched, so that a Continue from here on goes to Finish and cannot
    // settle the weekend again.
    summaryStep = SummaryStep::Settled;
    FinanceLedger& ledger = *Game::Current().finance;
    ledger.SettleRaceWeekend();
    if (Game::PlayerChampionship().IsLastEventFinished()) {
        // After the season's last event the debt state is reset and the summary ends directly. In
        // other weeks the ledger is handed Finish and decides when it runs.
        ledger.ResetDebtState();
        Finish();
    } else {
        ledger.UpdateDebtState(Finish);
    }
}

void WeekendSummaryState::Finish() {
    // The points are added and the session reset before the save is asked for, so the saved game
    // already has both behind it.
    Game::Current().midSeasonReview->AddWeekendPoints();
    RaceSession::Current().Reset();
    SaveThenGoTo(GameStateId::Management, true);
}

void WeekendSummaryState::Serialise(Archive& archive) {
    GameState::Serialise(archive);
    // Settled is passed as the last valid step. A step added after it has to take its place here
    // and needs its own entry in kSummaryScreens.
    archive.Enum("summaryStep", summaryStep, SummaryStep::Settled);
}

}  // namespace undercut
