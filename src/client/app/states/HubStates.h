#pragma once

#include "model/game/GameState.h"

namespace undercut {

/// The weeks between race weekends. Continue shows what the player must see first, or else moves the calendar on.
class ManagementState : public GameState {
public:
    static bool IsRaceDay();
    /// The week's race has been run, and the date has yet to reach its Sunday.
    static bool IsRaceWeekOver();
    /// The same, while this is the current state.
    static bool IsHubAfterRace();
    static void StartRaceWeekend();

    GameStateId GetId() const override { return GameStateId::Management; }
    GameStateKind GetKind() const override { return GameStateKind::Menu; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void Continue() override;

private:
    static void ContinueFromHome();
    static void StartWeek();
    static void OnRaceDayReached();
    static void OnWeekPassed();
};

/// A way into the hub by the feed, after which a week passes.
class ManagementEntryState : public GameState {
public:
    GameStateId GetId() const override { return GameStateId::ManagementEntry; }
    GameStateKind GetKind() const override { return GameStateKind::Menu; }
    StateScreen GetScreen(bool resume) override;
    void Continue() override;

private:
    static void OnWeekPassed();
};

/// The screens that follow a race weekend back at the hub, ending with the settlement of its money.
class WeekendSummaryState : public GameState {
public:
    /// What is on show. A saved game goes on from it, so that nothing is applied twice.
    enum class SummaryStep { OtherSeries = 0, TraitNews = 1, ProspectReport = 2, Finances = 3, Settled = 4 };

    GameStateId GetId() const override { return GameStateId::WeekendSummary; }
    GameStateKind GetKind() const override { return GameStateKind::Menu; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    void Continue() override;
    void Serialise(Archive& archive) override;

private:
    static SummaryStep GetFirstStep();
    static void CloseEvent();
    static void Finish();
    void ShowStep(SummaryStep step);
    void Settle();

    SummaryStep summaryStep = SummaryStep::OtherSeries;
};

}  // namespace undercut
