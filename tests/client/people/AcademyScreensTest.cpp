#include "client/screens/management/academy/ProspectWidgets.h"
#include "client/ui/navigation/ScreenNames.h"
#include "engine/Ui.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/prospects/TraitRuleTable.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"
#include "support/game/PeopleActions.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

class AcademyScreensTest : public GameTest {
protected:
    AcademyScreensTest() { game.StartCareer(); }

    static YoungDriverPool& Pool() { return *Game::Current().youngDrivers; }
    static Money Balance() { return Game::Current().finance->GetBalance(); }

    void ScoutAndReachTheWinter() {
        PeopleActions::ScoutProspects(game);
        game.SimulateToSeasonEnd();
        game.ContinueTo(Screens::kYoungDriverDetail);
        game.AnswerPopups();
    }
};

TEST_F(AcademyScreensTest, ScoutingCostsItsFeeOnceAndNeedsThreePicks) {
    const Money before = Balance();
    PeopleActions::AskForScouts(game);
    game.Click("cancelButton");
    EXPECT_EQ(Balance(), before);

    game.Continue();
    game.AnswerPopups();
    for (const char* control : {"candidate0", "candidate1", "candidate2", "candidate3", "place1"}) game.Click(control);
    EXPECT_FALSE(game.Press("continueButton"));
    EXPECT_FALSE(game.Press("candidate0"));

    game.Open(Screens::kOptions);
    game.Back();
    game.Click("candidate1");
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_EQ(Pool().CountFilled(), 3);
    EXPECT_EQ(Balance(), before - 200'000);
}

TEST_F(AcademyScreensTest, AReportCountsOnceAndFocusIsWorthMoreWithFewerProspects) {
    PeopleActions::ScoutProspects(game);
    game.SimulateWeekends(2);
    game.Open(Screens::kYoungDriverReport);
    const auto reports = Pool().GetProspect(0)->reportEntries.size();
    const int points = Pool().GetProspect(0)->developmentPoints;
    EXPECT_FALSE(game.Press("continueButton"));

    for (int release = 0; release < 2; ++release) {
        game.Click(*game.Controls().back().object);
        game.AnswerPopups();
    }
    EXPECT_EQ(Pool().CountUnseen(), 1);
    EXPECT_FALSE(game.Press("releaseButton"));

    for (int showing = 0; showing < 2; ++showing) {
        PeopleActions::FocusOnProspects(game);
        game.SaveAndReload();
        game.Open(Screens::kYoungDriverReport);
    }
    EXPECT_EQ(Pool().GetProspect(0)->reportEntries.size(), reports);
    EXPECT_EQ(Pool().GetProspect(0)->developmentPoints, points + 3);
}

TEST_F(AcademyScreensTest, TheReportChartOpensBeforeThisWeekAndPinsANoteToEachTraitUntilSeen) {
    PeopleActions::ScoutProspects(game);
    game.SimulateWeekends(3);
    const TraitRule& first = TraitRuleTable::GetAll()[0];
    const TraitRule& second = TraitRuleTable::GetAll()[1];
    // A trait in a week that is worse than the one before it is bad news.
    for (const auto& prospect : Pool().GetSlots()) {
        if (prospect) prospect->reportEntries = {{30, first.id}, {40, TraitRule::kNone}, {35, second.id}};
    }
    game.Open(Screens::kYoungDriverList);

    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto opacity = [&](std::string_view name) {
        return Required(screen.FindChild(name)).GetProperty("opacity").ToFloat();
    };
    EXPECT_EQ(opacity("pointLabel0"), 1);
    EXPECT_EQ(opacity("pointLabel1"), 1);
    EXPECT_EQ(opacity("pointLabel2"), 0);
    EXPECT_EQ(Required(Required(screen.FindChild("pointLabel0")).FindChild("down")).GetProperty("opacity").ToFloat(),
              0);
    EXPECT_EQ(Required(Required(screen.FindChild("pointLabel1")).FindChild("down")).GetProperty("opacity").ToFloat(),
              1);
    EXPECT_EQ(opacity("noteMarker1"), 1);
    EXPECT_TRUE(game.Shows(Localisation::GetText(second.GetNameKey())));

    const int week = Game::Current().clock->GetCurrentWeek() - Game::PlayerChampionship().GetSeasonStartWeek();
    ASSERT_GT(week, ProspectReportChart::kWeeksBeforeNow);
    const ScrollView& scroll = Required(Required(screen.FindChild("scroll")).GetComponent<ScrollView>());
    const float shownShare = 1.0f - static_cast<float>(week - ProspectReportChart::kWeeksBeforeNow) /
                                        (32 - ProspectReportChart::kShownWeeks);
    EXPECT_NEAR(scroll.GetPosition(), shownShare, 0.01f);
    EXPECT_TRUE(Required(Required(screen.FindChild(fmt::format("weekMarker{}", week - 1))).FindChild("highlight"))
                    .IsActiveSelf());
    EXPECT_FALSE(
        Required(Required(screen.FindChild(fmt::format("weekMarker{}", week))).FindChild("highlight")).IsActiveSelf());

    for (const auto& prospect : Pool().GetSlots()) {
        if (prospect) prospect->viewed = true;
    }
    game.Open(Screens::kHome);
    game.Open(Screens::kYoungDriverList);
    EXPECT_EQ(opacity("pointLabel1"), 1);
    EXPECT_EQ(opacity("noteMarker1"), 0);
}

TEST_F(AcademyScreensTest, TheChosenGraduateTakesASeatForNoFee) {
    ScoutAndReachTheWinter();
    const std::string name = Pool().GetProspect(1)->name;
    const Money before = Balance();

    PeopleActions::ChooseGraduate(game, 1);
    Driver& graduate = *UiManager::get_Instance().get_CurrentScreen()->get_Data<Driver>();
    game.Continue();
    game.AnswerPopups();

    EXPECT_EQ(graduate.name, name);
    EXPECT_TRUE(graduate.IsInPlayerTeam());
    EXPECT_EQ(graduate.contract.endYear, 2020);
    EXPECT_FALSE(Pool().HasAny());
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

TEST_F(AcademyScreensTest, AGraduateWhoIsTurnedDownBecomesAnOrdinaryFreeDriver) {
    ScoutAndReachTheWinter();
    PeopleActions::ChooseGraduate(game, 0);
    game.SaveAndReload();  // The graduate is still waiting for an answer afterwards.
    PeopleActions::SitThroughReveal(game);
    Driver& graduate = *UiManager::get_Instance().get_CurrentScreen()->get_Data<Driver>();
    game.Click("declineButton");
    game.AnswerPopups();

    EXPECT_FALSE(graduate.IsInPlayerTeam());
    EXPECT_NE(graduate.contract.teamStatus, DriverStatus::Reserve);
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

TEST_F(AcademyScreensTest, ChoosingNobodySendsAllThreeToTheMarket) {
    ScoutAndReachTheWinter();
    game.Continue();
    game.AnswerPopups();

    EXPECT_EQ(std::ranges::count(Game::Current().driverMarket->GetDrivers(), true, &Driver::isPromotedProspect), 3);
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

}  // namespace

}  // namespace undercut
