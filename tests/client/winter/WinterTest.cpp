#include "client/app/states/WinterStates.h"
#include "client/ui/UiUtility.h"
#include "engine/Ui.h"
#include "model/car/Car.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/ChampionshipStandings.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "support/game/GameTest.h"
#include "support/game/WinterActions.h"
#include "text/NumberFormatting.h"

namespace undercut {

class WinterTest : public GameTest {
protected:
    /// What a doubled or lost step of the winter would change, leaving out all that is drawn at random.
    static auto GetOutcome() {
        const Game& career = Game::Current();
        return std::tuple(career.finance->GetBalance(), career.player->careerHistory->GetTotalTitles(),
                          career.player->seasonRecord.bestTeamAwards, Game::PlayerChampionship().tier,
                          career.clock->GetDate());
    }
    void WinASeason() {
        game.StartCareer();
        game.SimulateWeekends(1);
        HandThePlayerBothTitles();
        game.SimulateToSeasonEnd();
    }
    void FinishWinter() {
        game.ContinueTo(Screens::kIntroVideo);
        game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::Management; }, "the new season");
        game.Settle();
    }
};

TEST_F(WinterTest, SavingAndLoadingOnEveryScreenRepeatsNothing) {
    WinASeason();
    FinishWinter();
    const auto straightThrough = GetOutcome();
    EXPECT_EQ(Game::Current().player->careerHistory->GetTotalTitles(), 2);
    EXPECT_EQ(Game::PlayerChampionship().tier, 1);

    WinASeason();
    for (const std::string_view screen :
         {Screens::kSeasonHistory, Screens::kChampionDriver, Screens::kPrizeMoney, Screens::kChampionshipComparison,
          Screens::kNewGame, Screens::kHome, Screens::kInvestment, Screens::kCarComparisonReveal,
          Screens::kSessionResults}) {
        game.ContinueTo(screen);
        const float level = Game::PlayerTeam().GetCar(0).GetAverageLevel();
        game.SaveAndReload();
        EXPECT_EQ(game.GetScreenName(), screen);
        EXPECT_EQ(Game::PlayerTeam().GetCar(0).GetAverageLevel(), level) << screen;
    }
    FinishWinter();
    EXPECT_EQ(GetOutcome(), straightThrough);
}

TEST_F(WinterTest, TitlesAreCelebratedOnlyInTheSeasonThatWonThem) {
    WinASeason();
    FinishWinter();

    // Next year a rival takes both titles.
    game.SimulateWeekends(1);
    ChampionshipStandings& standings = Game::PlayerChampionship().standings;
    for (int index = 0; index < standings.GetDriverEntryCount(); ++index) {
        const ChampionshipStandingsEntry& entry = standings.GetDriverEntry(index);
        if (entry.driver->IsInPlayerTeam()) continue;
        standings.FindEntry(*entry.driver)->AddPoints(1000);
        standings.FindEntry(Required(entry.driver->GetTeam()))->AddPoints(1000);
        break;
    }
    standings.Sort();
    game.SimulateToSeasonEnd();

    std::vector<std::string_view> shown;
    for (int presses = 0; game.GetScreenName() != Screens::kPrizeMoney && presses < 20; ++presses) {
        shown.push_back(game.GetScreenName());
        game.AnswerPopups();
        if (!game.Press("continueButton")) game.StepSeconds(1);
        game.Settle();
    }
    EXPECT_THAT(shown, testing::Contains(Screens::kSeasonHistory));
    EXPECT_THAT(shown, testing::Not(testing::Contains(Screens::kChampionDriver)));
    EXPECT_THAT(shown, testing::Not(testing::Contains(Screens::kTeamIntro)));
    EXPECT_EQ(Game::Current().player->careerHistory->GetTotalTitles(), 2);
}

TEST_F(WinterTest, ThePrizeCountEndsOnTheExactBalance) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    FinanceLedger& ledger = *Game::Current().finance;
    const Money expected = 5'000'000'001;
    ledger.ApplyTransaction({expected - SeasonEndState::GetPrize() - ledger.GetBalance()});
    game.ContinueTo(Screens::kPrizeMoney);
    game.Continue();
    game.StepSeconds(2.5f);
    EXPECT_TRUE(game.Shows(GameUtility::FormatCurrencyLong(expected)));
    game.ContinueTo(Screens::kChampionshipComparison);
    EXPECT_EQ(ledger.GetBalance(), expected);
}

TEST_F(WinterTest, TheCalendarMovesOnThroughTheWinterAndTheSeasonStartsInTheNewYear) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    const int year = Game::Current().clock->GetYear();
    std::vector<DateTime> dates;
    for (const std::string_view screen : {Screens::kPrizeMoney, Screens::kHome, Screens::kInvestment,
                                          Screens::kCarComparisonReveal, Screens::kSessionResults}) {
        game.ContinueTo(screen);
        dates.push_back(Game::Current().clock->GetDate());
        EXPECT_EQ(dates.back().Year(), year) << screen;
        EXPECT_EQ(dates.back().Month(), 12) << screen;
    }
    EXPECT_TRUE(std::ranges::is_sorted(dates));
    EXPECT_LT(dates.front(), dates.back()) << "the pre-season test is on the day the season ended";
    game.SaveAndReload();
    EXPECT_EQ(Game::Current().clock->GetDate(), dates.back());

    game.ContinueTo(Screens::kIntroVideo);
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::Management; }, "the new season");
    EXPECT_EQ(Game::Current().clock->GetYear(), year + 1);
}

TEST_F(WinterTest, TheRevealedRatingsFillTheirBarsAsFarAsTheirFigures) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    game.ContinueTo(Screens::kCarComparisonReveal);
    game.StepSeconds(12);
    GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    for (const char* name : {"tyreRow", "fuelRow"}) {
        GameObject& row = Required(GameUtility::FindActiveByName(screen, name));
        const float fill =
            Required(Required(GameUtility::FindActiveByName(row, "bar")).GetComponent<Image>()).GetFill();
        const std::string figure =
            Required(Required(GameUtility::FindActiveByName(row, "valueText")).GetComponent<Label>()).GetText();
        EXPECT_EQ(figure, fmt::format("{}%", Math::RoundToInt(fill * 100))) << name;
    }
}

TEST_F(WinterTest, InvestingCostsAMillionALevelAndOnlyFromMidSeason) {
    game.StartCareer();
    game.Open(Screens::kInvestment);
    EXPECT_FALSE(game.Press("plusButton"));
    game.SimulateWeekends(6);
    game.Open(Screens::kInvestment);

    const MidSeasonReview& review = *Game::Current().midSeasonReview;
    const Money balance = Game::Current().finance->GetBalance();
    const int rate = review.GetRateAfterInvesting(2);
    for (const char* button : {"plusButton", "plusButton", "plusButton", "minusButton", "investButton"})
        game.Click(button);
    game.AnswerPopups();
    EXPECT_EQ(Game::Current().finance->GetBalance(), balance - 2'000'000);
    EXPECT_EQ(review.pointsPerWeekend, rate);
    EXPECT_FALSE(game.Press("investButton"));
}

}  // namespace undercut
