#include "client/ui/navigation/ScreenNames.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"

namespace undercut {

namespace {

class WeekendScreensTest : public GameTest {
protected:
    void OpenNextSeasonChoice(int teamId) {
        game.StartCareer(teamId);
        game.SimulateToSeasonEnd();
        game.AnswerPopups();
        game.Open(Screens::kNewGame);
    }
};

TEST_F(WeekendScreensTest, BackLeadsFromTheCircuitsThroughEachChoiceToTheMenu) {
    game.Click("singleEventButton");
    game.ContinueTo(Screens::kCircuitSelect);
    for (const std::string_view screen : {Screens::kTeamSelect, Screens::kNewGame, Screens::kMainMenu}) {
        game.Back();
        EXPECT_EQ(game.GetScreenName(), screen);
    }
}

TEST_F(WeekendScreensTest, PromotionIsOfferedAfterAMomentAndPaysTheTeam) {
    OpenNextSeasonChoice(0);
    EXPECT_FALSE(game.Press("continueButton"));
    game.StepSeconds(1.5f);
    EXPECT_FALSE(game.Press("topTier"));

    const Money balance = Game::Current().finance->GetBalance();
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(Game::PlayerChampionship().tier, kMiddleTier);
    EXPECT_EQ(Game::Current().finance->GetBalance(), balance + 5'000'000);
}

TEST_F(WeekendScreensTest, TheTopTierCanContinueWithNothingAboveIt) {
    OpenNextSeasonChoice(1);
    game.Continue();
    EXPECT_TRUE(game.Shows("Stay in the"));
}

TEST_F(WeekendScreensTest, AnEventPanelWithNoSuchEventShowsOnlyTheSeries) {
    game.StartSingleEvent();
    game.Open(Screens::kSessionGrid);
    auto& panel = Required(
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<RaceEventPanel>());
    const std::vector<CarPartType> keyParts = RaceSession::Current().GetCircuit().GetKeyParts();
    ASSERT_FALSE(keyParts.empty());
    const std::string keyPart = Localisation::GetEnumText(keyParts.front());
    const auto countShown = [&] { return std::ranges::count(game.VisibleTexts(), keyPart); };
    const auto shownWithEvent = countShown();
    for (const auto which : {RaceEventPanel::Which::Previous, RaceEventPanel::Which::Next}) {
        panel.ShowEvent(Game::PlayerChampionship(), which);
        game.Step();
        EXPECT_EQ(countShown(), shownWithEvent - 1);
    }
}

TEST_F(WeekendScreensTest, TheWeekendCannotStartUntilASponsorTargetIsChosen) {
    game.StartCareer();
    const SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    ASSERT_FALSE(sponsors.GetResultBonusDeals().empty());
    game.ContinueTo(Screens::kRaceWeekendPreview);
    EXPECT_FALSE(game.Press("continueButton"));

    game.Click("firstTarget");
    game.ContinueTo(Screens::kSeasonIntro);
    EXPECT_EQ(sponsors.GetSelectedDeal(), sponsors.GetResultBonusDeals().front());
}

TEST_F(WeekendScreensTest, TheRoundUpShowsEachSeriesThatHasJustRacedOnce) {
    game.StartCareer();
    game.Open(Screens::kStandings);
    EXPECT_TRUE(game.Shows("No other series raced"));

    game.SimulateWeekends(1);
    Game::Current().clock->AdvanceDays(5);  // To the Friday.
    game.Open(Screens::kStandings);
    EXPECT_TRUE(game.Shows("World Championship"));
    const auto& list =
        *UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<ScrollView>();
    game.StepSeconds(10);  // Five of quiet, then a fifth of the way down.
    EXPECT_NEAR(list.GetPosition(), 0.8f, 0.02f);
    game.Continue();
    EXPECT_TRUE(game.Shows("Continental Series"));
    game.Continue();
    EXPECT_NE(game.GetScreenName(), Screens::kStandings);

    Game::Current().clock->AdvanceDays(4);
    EXPECT_TRUE(Game::Current().championships->GetOthersThatJustRaced().empty());
}

}  // namespace

}  // namespace undercut
