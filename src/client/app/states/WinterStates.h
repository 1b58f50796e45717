#pragma once

#include <optional>

#include "base/DateTime.h"
#include "base/Money.h"
#include "model/game/GameState.h"

namespace undercut {

/// The stages from the last race of one season to the first week of the next.
enum class WinterStep {
    SeasonOver = 0,
    Review = 1,
    Titles = 2,
    PrizeMoney = 3,
    Awards = 4,
    Promotion = 5,
    Prospects = 6,
    Retirements = 7,
    FirstMoves = 8,
    LastMoves = 9,
    Development = 10,
    CarReveal = 11,
    Testing = 12,
    NewSeason = 13,
};

/// A state that walks through the winter's steps. A step's effects are applied on the way to it, so a game that is
/// saved on a step's screen and loaded again repeats nothing.
class WinterState : public GameState {
public:
    GameStateKind GetKind() const override { return GameStateKind::Menu; }
    StateScreen GetScreen(bool resume) override;
    void Serialise(Archive& archive) override;

    WinterStep step = WinterStep::SeasonOver;

    /// The day of December on which a step takes place: the winter runs through the month, and the new season
    /// begins in the new year.
    static DateTime GetStepDate(WinterStep step, int year);

protected:
    /// Moves the timeline and the calendar on to a step, and then shows that step's screen or, if given, runs
    /// `onArrived`.
    void ShowProgress(WinterStep from, WinterStep to, std::function<void()> onArrived = {});
    void ShowStepScreen() const;
    std::string_view GetStepScreen() const;
};

/// The season's review, titles, prize money, awards and promotion.
class SeasonEndState : public WinterState {
public:
    GameStateId GetId() const override { return GameStateId::SeasonEnd; }
    GameStateId GetNextState() const override { return GameStateId::OffSeason; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void Continue() override;
    void Serialise(Archive& archive) override;

    static Money GetPrize();
    /// Books the prize, the first time only.
    void PayPrize();
    /// Leads on from the drivers' title to the teams', where a game saved there comes back.
    void ShowTeamTitle();
    /// Whether the season brought the player's side a title: as the final standings give it until the titles have
    /// been counted, and as counted from then on, since the winter's moves take drivers out of the standings.
    bool WonTitle() const;

private:
    static void JumpToDecember();
    void ShowTitles();
    void ShowPrizeMoney();
    void ShowAwards();
    void PayAwards();
    void AfterAwards();
    void Finish();

    bool prizePaid = false;
    bool teamTitleShown = false;   // Both titles share their step, the drivers' shown first.
    std::optional<bool> titleWon;  // Unset before the titles step, and in games saved before it was kept.
};

/// The academy's graduation, the driver market, next year's car and the jump to the new season.
class OffSeasonState : public WinterState {
public:
    /// Null in any other state.
    static OffSeasonState* FindCurrent();

    GameStateId GetId() const override { return GameStateId::OffSeason; }
    GameStateId GetNextState() const override { return GameStateId::Management; }
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    void Update() override;
    void Continue() override;
    void Serialise(Archive& archive) override;

    bool IsInvestmentStep() const { return step == WinterStep::Development; }
    bool IsDriverMarketStep() const { return step >= WinterStep::Retirements && step <= WinterStep::LastMoves; }
    /// Whether this winter began with the academy's graduation, which stays on its timeline once the prospects have
    /// gone.
    bool HadProspects() const { return hadProspects; }

private:
    void GoToMarketStep(WinterStep from, WinterStep to);
    void RunStepEvents() const;
    /// Under the step's news, which the player reads on the hub.
    static void ListDriverMovesOnHub();
    void AskAboutContracts();
    void ResolveContracts();
    void AfterDriverMarket();
    void BuildNewCar();
    static void ReturnToHub();
    static void StartNewSeason();

    bool hasOpened = false;  // The first step waits for the save that precedes it.
    bool hadProspects = false;
};

}  // namespace undercut
