/*
 * Plays a career to the end of its season and through the winter that follows, and checks the
 * screens, the driver market, the money and the records on the way. The tests move forward with
 * ContinueTo, from the season's history and titles through the prize money and the choice of
 * series to the hub, investment, car reveal and test session, until a new season starts. To bring
 * about a rare situation they edit the live standings or the records directly and then open the
 * screen in question. The career and the language are shared global state: a new career takes the
 * place of the last, and English is put back after a switch.
 */
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Lists.h"
#include "client/app/states/WinterStates.h"
#include "client/audio/AudioManager.h"
#include "client/screens/management/feed/TweetPopup.h"
#include "client/screens/management/hub/HubCards.h"
#include "client/screens/management/hub/TeamOverviewScreen.h"
#include "client/screens/management/winter/ProgressPopup.h"
#include "client/screens/management/winter/SessionResultsScreen.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiUtility.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/controls/ChampionshipSelector.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/labels/SmallLabels.h"
#include "client/widgets/weekend/StandingsTeamList.h"
#include "engine/Ui.h"
#include "model/car/Car.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/feed/TweetFeed.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/ChampionshipHistory.h"
#include "model/season/standings/ChampionshipStandings.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "model/season/standings/ChampionshipTeamTracker.h"
#include "support/game/GameTest.h"
#include "support/game/PeopleActions.h"
#include "support/game/WinterActions.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/TimeFormatting.h"

namespace undercut {

class WinterTest : public GameTest {
protected:
    /// What a doubled or lost step of the winter would change, leaving out all that is drawn at random.
    static auto GetOutcome() {
        // Returned as one tuple of copies, so that two whole winters can be compared in a single
        // check, even after the career they came from has been replaced.
        const Game& career = Game::Current();
        return std::tuple(career.finance->GetBalance(), career.player->careerHistory->GetTotalTitles(),
                          career.player->seasonRecord.bestTeamAwards, Game::PlayerChampionship().tier,
                          career.clock->GetDate());
    }
    /// The staff ranking of the player's series, with the rivals' staff as drawn.
    static auto GetStaffRanking() {
        std::vector<std::pair<int, float>> ranking;
        // Keeps the order of the entries as well as their values, so a ranking that was merely
        // reshuffled also counts as different.
        for (const auto& entry : Game::PlayerChampionship().runner->teamTracker->GetEntries())
            ranking.emplace_back(entry.teamId, entry.value);
        return ranking;
    }
    /// A career's first season run to its end, after which every driver and team is given the longest names.
    void EndASeasonWithTheLongestNames() {
        // The names are changed only after the racing is done, so the season runs with the usual
        // ones and the screens of the winter meet the long ones.
        game.StartCareer();
        game.SimulateToSeasonEnd();
        GiveEveryoneTheLongestNames();
    }
    /// A name field takes 24 characters and a team name 32: every driver and team is given names of several words or
    /// of one long word.
    static void GiveEveryoneTheLongestNames() {
        // Flipped before each use, so the first team gets the single long word and the next the
        // name of two words. The flag runs on from the teams into the drivers.
        bool alternate = false;
        for (Team* team : Game::Current().teams->GetTeams()) {
            // The single word fills all 32 characters and cannot be wrapped at a space; the other
            // name has 30 and can.
            team->name =
                (alternate = !alternate) ? "Wolfeschlegelsteinhausenbergerdo" : "Scuderia Oberschwarzwaldhausen";
        }
        for (const auto& driver : Game::Current().driverMarket->GetDrivers()) {
            if ((alternate = !alternate)) {
                // First and last names have 24 characters each, in both variants. The other first
                // name has an umlaut, so its length in UTF-8 bytes is one more than its length in
                // characters.
                driver->SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
            } else {
                driver->SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
            }
        }
    }
    /// A career's first season run to its end, and the hub of its winter.
    void ReachTheWinterHub() {
        game.StartCareer();
        game.SimulateToSeasonEnd();
        game.ContinueTo(Screens::kHome);
        // A failed ASSERT leaves just this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that they stop as well.
        ASSERT_EQ(GameStateManager::CurrentId(), GameStateId::OffSeason);
    }
    // The titles are handed over after one weekend, before the rest of the season is simulated, so
    // the season's end finds the player on top and deals with the win in the normal way.
    void WinASeason() {
        game.StartCareer();
        game.SimulateWeekends(1);
        HandThePlayerBothTitles();
        game.SimulateToSeasonEnd();
    }
    /// Reads the news and presses on through the winter until `reached`; false if a hundred presses do not get there.
    bool PressOnUntil(const std::function<bool()>& reached) {
        // The condition is tested before each round, so nothing is pressed if it already holds,
        // and once more after the hundredth round before giving up.
        for (int presses = 0; !reached(); ++presses) {
            if (presses == 100) return false;
            // A popup comes first, as it has to be answered before the screen beneath can go on.
            // When there is none and the button cannot be pressed, a second goes by instead; that
            // wait counts as one of the hundred rounds.
            if (GameDriver::FindTopPopup()) {
                game.AnswerTopPopup();
            } else if (!game.Press("continueButton")) {
                game.StepSeconds(1);
            }
            game.Settle();
        }
        return true;
    }
    /// The steps whose markers the timeline shows when it runs from `from` to `to`.
    static std::vector<int> GetShownTimelineSteps(WinterStep from, WinterStep to) {
        auto& popup = PopupLayer::GetPopup<ProgressPopup>();
        // The markers are read straight after Show with no frame stepped, so they do not depend on
        // how far the bar has run. The empty callback is there because nothing waits for its end.
        popup.Show(from, to, [] {});
        std::vector<int> shown;
        for (const auto* marker : popup.GetGameObject().GetComponentsInChildren<AnimatedEnumLabel>(false))
            shown.push_back(marker->level);
        return shown;
    }
    void FinishWinter() {
        // Expects a winter in progress. The intro video is its last screen, after which the state
        // has to change to Management by itself before the new season can be used.
        game.ContinueTo(Screens::kIntroVideo);
        game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::Management; }, "the new season");
        game.Settle();
    }
};

TEST_F(WinterTest, TheTimelineRunsFromNovemberToMarchOfTheNextYear) {
    game.StartCareer();
    auto& popup = PopupLayer::GetPopup<ProgressPopup>();
    bool finished = false;
    popup.Show(WinterStep::SeasonOver, WinterStep::Review, [&] { finished = true; });
    const auto textOf = [&](std::string_view name) {
        return popup.GetGameObject().FindChild(name)->GetComponent<Label>()->GetText();
    };
    // A new career's first season is 2017. The winter crosses the new year, so the two labels must
    // not share one year.
    EXPECT_EQ(textOf("startLabel"), "November 2017");
    EXPECT_EQ(textOf("endLabel"), "March 2018");
    game.StepUntil([&] { return finished; });
    EXPECT_TRUE(finished);
}

TEST_F(WinterTest, TheTimelineNamesItsMonthsAsTheLanguageDoes) {
    // The months are in lower case, as these languages write them. Portuguese and Spanish put "de"
    // before the year; Russian has none, and its month stands in the nominative and not in the
    // genitive of a full date.
    const std::tuple<Language, std::string_view, std::string_view> cases[] = {
        {Language::Portuguese, "novembro de 2017", "março de 2018"},
        {Language::Spanish, "noviembre de 2017", "marzo de 2018"},
        {Language::Russian, "ноябрь 2017", "март 2018"},
    };
    game.StartCareer();
    auto& popup = PopupLayer::GetPopup<ProgressPopup>();
    const auto textOf = [&](std::string_view name) {
        return popup.GetGameObject().FindChild(name)->GetComponent<Label>()->GetText();
    };
    for (const auto& [language, start, end] : cases) {
        Localisation::SetLanguage(language);
        // Belongs to one pass of the loop, and the callback writes to it by reference. That is why
        // each pass steps until the bar has finished before it ends.
        bool finished = false;
        popup.Show(WinterStep::SeasonOver, WinterStep::Review, [&] { finished = true; });
        EXPECT_EQ(textOf("startLabel"), start);
        EXPECT_EQ(textOf("endLabel"), end);
        game.StepUntil([&] { return finished; });
    }
    Localisation::SetLanguage(Language::English);
}

// The winter's moves and retirements take drivers out of the live table, whose top may then be the player's driver.
TEST_F(WinterTest, TheTimelineShowsATitleStepOnlyForATitleThatTheSeasonBrought) {
    game.StartCareer();
    game.SimulateWeekends(1);
    ChampionshipStandings& standings = Game::PlayerChampionship().standings;
    // Holds the driver in shared ownership, as his entry is taken out of the table further down
    // and he is still needed to find it.
    std::shared_ptr<Driver> champion;
    // Goes down the table to the first driver who has a team that is not the player's; drivers
    // without a team are skipped, since the team's points are raised too.
    for (int index = 0; !champion; ++index) {
        const std::shared_ptr<Driver>& driver = standings.GetDriverEntry(index).driver;
        if (driver->GetTeam() && !driver->IsInPlayerTeam()) champion = driver;
    }
    // A rival takes both titles, and the player's driver is second.
    standings.FindEntry(*champion)->AddPoints(2000);
    // 2000 points against 1000 leave the rival ahead of the player's driver whatever the remaining
    // races bring.
    standings.FindEntry(Required(champion->GetTeam()))->AddPoints(2000);
    standings.FindEntry(Game::PlayerTeam().GetSeatedDriver(0))->AddPoints(1000);
    // Adding points does not by itself bring the entries into order, so the table is sorted before
    // the season goes on.
    standings.Sort();
    game.SimulateToSeasonEnd();
    game.ContinueTo(Screens::kHome);
    ASSERT_EQ(GameStateManager::CurrentId(), GameStateId::OffSeason);

    // As a move to another series takes the champion out of the table.
    Game::PlayerChampionship().standings.RemoveEntry(*champion);
    // Makes sure that the trap is set: the live table is now led by the player's driver, and a
    // timeline that asked it who won would show the title step.
    ASSERT_TRUE(Game::PlayerChampionship().standings.GetDriverEntry(0).driver->IsInPlayerTeam());
    const std::vector<int> shown = GetShownTimelineSteps(WinterStep::LastMoves, WinterStep::Development);
    // The awards step has to be there, which proves that markers were found at all and that the
    // missing title step is no accident.
    EXPECT_THAT(shown, testing::Contains(ToInt(WinterStep::Awards)));
    EXPECT_THAT(shown, testing::Not(testing::Contains(ToInt(WinterStep::Titles))));
}

// The graduation empties the academy: its step stays where it was, so that the markers keep their places.
TEST_F(WinterTest, TheTimelineKeepsTheGraduationStepAfterTheProspectsHaveGone) {
    game.StartCareer();
    // Without scouting the academy would have nobody to graduate, and the step would rightly be
    // left out.
    PeopleActions::ScoutProspects(game);
    game.SimulateToSeasonEnd();
    game.ContinueTo(Screens::kYoungDriverDetail);
    game.AnswerPopups();
    game.Continue();  // Nobody is chosen.
    game.AnswerPopups();
    ASSERT_FALSE(Game::Current().youngDrivers->HasAny());
    // With the academy empty, nothing in it tells that there was a graduation. Going through a
    // save shows that this is remembered with the career.
    game.SaveAndReload();

    const std::vector<int> shown = GetShownTimelineSteps(WinterStep::FirstMoves, WinterStep::LastMoves);
    EXPECT_THAT(shown, testing::Contains(ToInt(WinterStep::Prospects)));
}

// Once promoted, the champion stands in a table it has won nothing in; having stayed, it is still on top of its own.
TEST_F(WinterTest, AChampionsTimelineKeepsItsTitleAndPromotionStepsAllWinter) {
    // Each pass plays a new career: in the first the choice is left as the screen offers it, which
    // is to move up, and in the second the lowest tier is pressed.
    for (const bool movesUp : {true, false}) {
        WinASeason();
        game.ContinueTo(Screens::kNewGame);
        game.StepSeconds(1.5f);  // The series above can be chosen once its highlight has played.
        if (!movesUp) {
            ASSERT_TRUE(game.Press("lowestTier"));
        }
        game.ContinueTo(Screens::kHome);
        ASSERT_EQ(GameStateManager::CurrentId(), GameStateId::OffSeason);
        ASSERT_EQ(Game::PlayerChampionship().tier, movesUp ? kMiddleTier : kLowestTier);

        // The first round looks at the running career and the second at the same one after a save
        // and reload, so a step lost by saving is told apart from one that was lost before.
        for (const bool loaded : {false, true}) {
            if (loaded) game.SaveAndReload();
            const std::vector<int> shown = GetShownTimelineSteps(WinterStep::Testing, WinterStep::NewSeason);
            // Other markers may be shown as well; only these two are required.
            EXPECT_THAT(shown, testing::IsSupersetOf({ToInt(WinterStep::Titles), ToInt(WinterStep::Promotion)}))
                << (movesUp ? "promoted" : "stayed") << (loaded ? ", after a load" : "");
        }
    }
}

TEST_F(WinterTest, StayingInTheSeriesOutlastsAVisitToTheOptions) {
    WinASeason();
    game.ContinueTo(Screens::kNewGame);
    game.StepSeconds(1.5f);
    // Chooses to stay, against the move up that the screen offers. The trip through the menu and
    // the options then leaves the screen and comes back to it.
    ASSERT_TRUE(game.Press("lowestTier"));
    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kNewGame);
    game.StepSeconds(1.5f);  // Long enough for the series above to be offered again.

    game.ContinueTo(Screens::kHome);
    // Had the return set the choice back to the offer, the team would be in the middle tier here.
    EXPECT_EQ(Game::PlayerChampionship().tier, kLowestTier);
}

TEST_F(WinterTest, TheTimelineHoldsBrieflyOnlyOnceTheBarIsFull) {
    game.StartCareer();
    auto& popup = PopupLayer::GetPopup<ProgressPopup>();
    // The hold comes after the bar is full and depends on the step the timeline ends on.
    const struct {
        WinterStep from, to;
        float holdSeconds;
    } cases[] = {{WinterStep::SeasonOver, WinterStep::Review, 2.0f},
                 {WinterStep::Testing, WinterStep::NewSeason, 0.5f}};
    for (const auto& test : cases) {
        bool finished = false;
        popup.Show(test.from, test.to, [&] { finished = true; });
        int frames = 0;
        // The limit of 300 frames is 10 seconds at 30 frames a second, well above the longest
        // case, so a callback that is not called ends the loop and fails the check.
        for (; !finished && frames < 300; ++frames) game.Step();
        // The bar takes 1.5 s after a short delay.
        EXPECT_NEAR(frames, (1.5f + test.holdSeconds) * 30, 2) << static_cast<int>(test.to);
    }
}

TEST_F(WinterTest, TheTestsTimingRowsRewriteTheirFiguresAboutOnceASecond) {
    WinASeason();
    game.ContinueTo(Screens::kSessionResults);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    int longestLag = 0;
    // Runs 240 frames, about 8 seconds, and counts in `lag` how many in a row the first row's text
    // differs from its entry's laps. A frame in which they agree starts the count again.
    for (int frame = 0, lag = 0; frame < 240; ++frame, game.Step()) {
        const auto rows = screen.GetComponentsInChildren<SessionResultRow>(false);
        // In the first frames there may be no row yet, or one without a car.
        if (rows.empty() || !rows.front()->GetEntry()) continue;
        const Label& laps = *rows.front()->GetGameObject().FindChild("lapsText")->GetComponent<Label>();
        const bool lags = laps.GetText() != std::to_string(rows.front()->GetEntry()->lapsDone);
        lag = lags ? lag + 1 : 0;
        longestLag = std::max(longestLag, lag);
    }
    EXPECT_GT(longestLag, 1) << "a lap shows at the row's next refresh, not in the frame it is done";
    // One second is 30 frames; one more is allowed for the frame in which the change is first
    // seen.
    EXPECT_LE(longestLag, 31) << "which comes within a second";
}

TEST_F(WinterTest, EveryTimingRowNamesTheCarInItsPlaceAsSoonAsTheOrderChanges) {
    WinASeason();
    game.ContinueTo(Screens::kSessionResults);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    int rowsSeen = 0;
    for (int frame = 0; frame < 600; ++frame, game.Step()) {
        // Made anew for every frame: a driver may appear in many frames but not twice in the same
        // one.
        std::set<std::string> names;
        for (const SessionResultRow* row : screen.GetComponentsInChildren<SessionResultRow>(false)) {
            if (!row->GetEntry()) continue;
            const std::string& name = row->GetGameObject().FindChild("nameText")->GetComponent<Label>()->GetText();
            // The name is compared in every frame without allowance, unlike the lap figures, which
            // may wait for the row's next refresh.
            ASSERT_EQ(name, row->GetEntry()->result.driver->displayName) << "frame " << frame;
            // The second member of insert's result is false if the name was already in the set,
            // that is, if two rows show one driver.
            EXPECT_TRUE(names.insert(name).second) << name << " twice in frame " << frame;
            ++rowsSeen;
        }
    }
    // Keeps the test from passing on an empty screen, where the loop would have checked nothing.
    EXPECT_GT(rowsSeen, 1000);
}

TEST_F(WinterTest, TheTestsRowsShowWhatTheDriversSayInPlaceOfTheirTeam) {
    WinASeason();
    game.ContinueTo(Screens::kSessionResults);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    std::set<std::string> heard;  // The player's drivers who said something.
    for (int frame = 0; frame < 900; ++frame, game.Step()) {
        for (const SessionResultRow* row : screen.GetComponentsInChildren<SessionResultRow>(false)) {
            const SimulatedCarEntry* entry = row->GetEntry();
            const GameObject* remark = row->GetGameObject().FindChild("remarkText");
            // Skips rows that have no car yet and rows whose layout has no place for a remark.
            if (!entry || !remark) continue;
            // An active label with an empty text is not a remark; the team should be on show then.
            const bool showsRemark = remark->IsActiveSelf() && !remark->GetComponent<Label>()->GetText().empty();
            // Both sides are booleans, so being unequal means that exactly one of the two is
            // shown, never both and never neither.
            EXPECT_NE(row->GetGameObject().FindChild("teamText")->IsActiveSelf(), showsRemark) << "frame " << frame;
            if (showsRemark && entry->result.driver->IsInPlayerTeam()) heard.insert(entry->result.driver->displayName);
        }
    }
    EXPECT_FALSE(heard.empty()) << "the player's drivers are the ones heard most";
}

// Whatever a driver says in the tests fits the two lines that stand in place of the team, in every language.
TEST_F(WinterTest, EveryRemarkOfTheTestsFitsItsRowInEveryLanguage) {
    WinASeason();
    game.ContinueTo(Screens::kSessionResults);
    game.StepSeconds(20);  // The test is over, and nobody's words change any more.
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // Any one row will do, since the remark's text is replaced below and the rows share one
    // layout.
    const SessionResultRow& row = Required(screen.GetComponentInChildren<SessionResultRow>());
    // The row shows what its car said last; the screen's own simulation holds it.
    std::string& comment = const_cast<SimulatedCarEntry&>(Required(row.GetEntry())).comment;
    constexpr std::array keys{"SimulatedSession.Remark.1", "SimulatedSession.Remark.2", "SimulatedSession.Remark.3",
                              "SimulatedSession.Remark.4", "SimulatedSession.Remark.5"};
    ForEachTextInEveryLanguage(keys, [&](const char* key) {
        comment = Localisation::GetText(key);
        // Longer than the second within which a row rewrites its texts, so the new remark has
        // arrived.
        game.StepSeconds(1.5f);
        // If the remark were not on show, the search for clipped texts would find none and prove
        // nothing.
        ASSERT_TRUE(game.Shows(comment));
        EXPECT_THAT(game.ClippedTexts("remarkText"), testing::IsEmpty());
    });
}

TEST_F(WinterTest, TheTestsRowsShowTheLongestNamesThatCanBeTypedInFull) {
    // Each language gets a career of its own, with the names handed out again, because a new
    // career brings its own drivers and teams.
    ForEnglishAndGerman([&](Language) {
        EndASeasonWithTheLongestNames();
        game.ContinueTo(Screens::kSessionResults);
        game.StepSeconds(20);
        // The two checks catch different faults: a name cut off at its field's edge, and a long
        // word torn in two to make it fit.
        EXPECT_THAT(game.ClippedTexts("nameText"), testing::IsEmpty());
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
    });
}

TEST_F(WinterTest, TheRevealCountsAfterAPauseNotesTheSeriesAndForgetsItsFiguresAfterThePost) {
    WinASeason();
    game.ContinueTo(Screens::kCarComparisonReveal);
    const GameObject& tyres = *UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("tyreRow");
    const Image& bar = *tyres.FindChild("bar")->GetComponent<Image>();
    // After one second the pause of 1.5 s is still on and the bar is empty; after two the count
    // has begun.
    game.StepSeconds(1);
    EXPECT_EQ(bar.GetFill(), 0) << "the count waits a second and a half";
    game.StepSeconds(1);
    EXPECT_GT(bar.GetFill(), 0);
    const int tier = Game::PlayerChampionship().tier;
    // A higher tier number is a lower series: 2 is the lowest and 1 the middle one. At most one of
    // the two notes may be shown.
    EXPECT_EQ(tyres.FindChild("lowestSeriesNote")->IsActiveSelf(), tier == 2);
    EXPECT_EQ(tyres.FindChild("middleSeriesNote")->IsActiveSelf(), tier == 1);

    // Below the top series the end of the bar out of reach stands out from the bar's track and from the card.
    ASSERT_GT(tier, 0);
    // The colours below are read from the drawn picture, so a frame has to be drawn first.
    game.Draw();
    const Rect band = tyres.FindChild("outOfReachBand")->GetRect().GetScreenRect();
    // Compares brightness, not hue, so the shaded end is required to be visible by its lightness
    // alone, against both surfaces next to it.
    const float shown = game.ColourAt(band.Center()).Luminance();
    for (const Color around : {Color::FromRgb(0x2c3448), Color::FromRgb(0x1b2130)})
        EXPECT_GT(std::abs(shown - around.Luminance()), 0.12f) << "the shaded end melts into " << around.Luminance();

    // The same object is read before and after the winter ends, so its figures have to be cleared
    // in place.
    const MidSeasonReview& review = *Game::Current().midSeasonReview;
    // Shows that there was a figure to forget; otherwise the zero after the winter would say
    // nothing.
    EXPECT_GT(review.revealValues.tyreRating, 0);
    FinishWinter();
    EXPECT_EQ(review.revealValues.tyreRating, 0);
    EXPECT_TRUE(review.chassisAwards.empty());
}

TEST_F(WinterTest, EachRevealedFigureEndsOnARiseWhenItReachesWhatWasExpectedAndOnAFallWhenItFallsShort) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    game.ContinueTo(Screens::kCarComparisonReveal);
    // The tyres beat what was expected, the fuel falls short and the parts gain just what was expected.
    Game::Current().midSeasonReview->revealValues = {.expectedTyreRating = 1,
                                                     .tyreRating = 1.5f,
                                                     .expectedFuelRating = 1.5f,
                                                     .fuelRating = 1,
                                                     .expectedPartGain = 2,
                                                     .partGain = 2};
    // The screen has already started on the career's own figures, so it is shown again to begin
    // with those just written.
    UiManager::get_Instance().ReshowCurrentScreen();
    const SoundPlayer& rise = *AudioManager::get_Instance().listCueA;
    const SoundPlayer& fall = *AudioManager::get_Instance().listCueB;
    // Taken after the screen is shown again, so that what was played on the way here is left out
    // of the differences.
    const int rises = rise.playCount;
    const int falls = fall.playCount;
    game.StepSeconds(3);
    EXPECT_EQ(rise.playCount, rises) << "the tyres' count is still running";
    game.StepSeconds(12);
    // Two figures rise: the tyres with 1.5 against 1, and the parts with 2 against 2, as just
    // reaching the expectation counts. The fuel, with 1 against 1.5, gives the one fall.
    EXPECT_EQ(rise.playCount - rises, 2);
    EXPECT_EQ(fall.playCount - falls, 1);
}

TEST_F(WinterTest, TheRevealOfALowerSeriesCarReadsInFullInEveryLanguage) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    game.ContinueTo(Screens::kCarComparisonReveal);
    // Lets all the counts end, so that the texts are checked at their full length.
    game.StepSeconds(15);
    // The notes about the series' limits are shown below the top series, so the test needs a team
    // in a lower one.
    ASSERT_EQ(Game::PlayerChampionship().tier, kLowestTier);
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        game.Settle();
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << GetLanguageName(language);
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(WinterTest, SavingAndLoadingOnEveryScreenRepeatsNothing) {
    WinASeason();
    FinishWinter();
    // The yardstick: a winter played in one go. It is a copy, as the career behind it is replaced
    // below.
    const auto straightThrough = GetOutcome();
    EXPECT_EQ(Game::Current().player->careerHistory->GetTotalTitles(), 2);
    EXPECT_EQ(Game::PlayerChampionship().tier, 1);

    // The same winter again, this time saved and loaded on each of its screens. A prize paid twice
    // or a step run again after a load would change the outcome.
    WinASeason();
    // The screens stand in the order in which the winter reaches them, because ContinueTo goes
    // forward from one to the next.
    for (const std::string_view screen :
         {Screens::kSeasonHistory, Screens::kChampionDriver, Screens::kTeamIntro, Screens::kPrizeMoney,
          Screens::kChampionshipComparison, Screens::kNewGame, Screens::kHome, Screens::kInvestment,
          Screens::kCarComparisonReveal, Screens::kSessionResults}) {
        game.ContinueTo(screen);
        // The car's level and the staff ranking hold drawn values, so they are compared across
        // each single reload and not with the first career.
        const float level = Game::PlayerTeam().GetCar(0).GetAverageLevel();
        const auto staffRanking = GetStaffRanking();
        game.SaveAndReload();
        EXPECT_EQ(game.GetScreenName(), screen);
        EXPECT_EQ(Game::PlayerTeam().GetCar(0).GetAverageLevel(), level) << screen;
        EXPECT_EQ(GetStaffRanking(), staffRanking) << screen << ": the rivals' staff was drawn again";
    }
    FinishWinter();
    EXPECT_EQ(GetOutcome(), straightThrough);
}

TEST_F(WinterTest, TheHubComesBackOnlyOnceTheNewsOfAMarketStepIsRead) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    // FindCurrent gives null outside the off-season, so it is tested before the step. The popup
    // has to be a tweet: another kind on top during the same step is not the news.
    const auto showsRetirementNews = [] {
        const OffSeasonState* state = OffSeasonState::FindCurrent();
        return state && state->step == WinterStep::Retirements &&
               dynamic_cast<const TweetPopup*>(GameDriver::FindTopPopup());
    };
    ASSERT_TRUE(PressOnUntil(showsRetirementNews)) << game.Describe();
    // The hub's return hangs on a callback kept by the feed until the last message is answered;
    // reading the news must call it and also clear it.
    EXPECT_TRUE(Game::Current().tweetFeed->HasWaitingCallback()) << "the hub waits for the news to be read";
    game.AnswerPopups();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_FALSE(Game::Current().tweetFeed->HasWaitingCallback());
}

TEST_F(WinterTest, TheDriverMovesShowTheLongestNamesThatCanBeTypedInFull) {
    ForEnglishAndGerman([&](Language) {
        EndASeasonWithTheLongestNames();
        // The list is complete and in view only when the last moves are made, no popup covers the
        // hub and the hub is the current screen.
        const auto listsTheLastMoves = [] {
            const OffSeasonState* state = OffSeasonState::FindCurrent();
            return state && state->step == WinterStep::LastMoves && !GameDriver::FindTopPopup() &&
                   UiManager::get_Instance().get_CurrentScreenName() == Screens::kHome;
        };
        ASSERT_TRUE(PressOnUntil(listsTheLastMoves)) << game.Describe();
        EXPECT_THAT(game.ClippedTexts("marketMovesList"), testing::IsEmpty());
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
    });
}

TEST_F(WinterTest, TheTwoPassesOfTheMarketMoveHalfAndThenAllOfThePlanAndTheHubListsEach) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    // A winter without retirements, whose chains would otherwise fill the list before the planned moves.
    for (const auto& driver : Game::Current().driverMarket->GetDrivers()) driver->eventsPastRetirementAge = 0;
    // A reference to the live lists, not a copy, so each pass below sees what the market has done
    // since.
    const DriverMarketLists& lists = Game::Current().driverMarket->lists;
    // Counts the links to people in the hub's list, where each finished move has one.
    const auto countListed = [] {
        const GameObject& hub =
            UiManager::get_Instance().GetScreen<TeamOverviewScreen>(Screens::kHome)->GetGameObject();
        return std::ssize(hub.FindChild("marketMovesList")->GetComponentsInChildren<PersonLinkButton>(false));
    };

    // Negative until the first pass has read the size of the plan. It is then kept, as later
    // passes may shorten the plan itself.
    long planned = -1;
    for (const WinterStep pass : {WinterStep::Retirements, WinterStep::FirstMoves, WinterStep::LastMoves}) {
        SCOPED_TRACE(static_cast<int>(pass));
        const auto isOnStep = [pass] {
            const OffSeasonState* state = OffSeasonState::FindCurrent();
            return state && state->step == pass;
        };
        ASSERT_TRUE(PressOnUntil(isOnStep)) << game.Describe();
        if (planned < 0) {
            planned = std::ssize(lists.plannedMoves);
            ASSERT_GT(planned, 0) << "the standings call for no move, and the passes have nothing to do";
        }
        // A step ends either with no popup at all or with news on show, and the test has to cope
        // with both, since not every step has something to report.
        game.WaitFor([] { return GameDriver::FindTopPopup() == nullptr || Game::Current().tweetFeed->IsShowing(); },
                     "the step's news");
        if (Game::Current().tweetFeed->IsShowing()) {
            EXPECT_TRUE(Game::Current().tweetFeed->HasWaitingCallback()) << "the hub waits for the news to be read";
        }
        while (dynamic_cast<const TweetPopup*>(GameDriver::FindTopPopup())) game.AnswerTopPopup();
        game.Settle();
        EXPECT_EQ(game.GetScreenName(), Screens::kHome);
        EXPECT_FALSE(Game::Current().tweetFeed->HasWaitingCallback());

        const long planDone = std::ranges::count_if(lists.plannedMoves, &MarketMove::done);
        // The hub lists all the finished moves, including those outside the plan, so it is
        // compared with `moves` and not with `plannedMoves`.
        EXPECT_EQ(countListed(), std::ranges::count_if(lists.moves, &MarketMove::done));
        if (pass == WinterStep::Retirements) {
            EXPECT_EQ(planDone, 0);
        } else if (pass == WinterStep::FirstMoves) {
            // Whole-number division rounds down: of 5 planned moves at most 2 may be done in the
            // first pass.
            EXPECT_LE(planDone, planned / 2);
        } else {
            // Measured against the plan as it is now and not as first counted, because moves that
            // have become impossible may have been taken off it.
            EXPECT_EQ(planDone, std::ssize(lists.plannedMoves)) << "what is still possible is done";
            EXPECT_GT(planDone, 0);
        }
    }
}

TEST_F(WinterTest, TitlesAreCelebratedOnlyInTheSeasonThatWonThem) {
    WinASeason();
    FinishWinter();

    // Next year a rival takes both titles.
    game.SimulateWeekends(1);
    ChampionshipStandings& standings = Game::PlayerChampionship().standings;
    // Gives the points to the first driver in the table who is not the player's, and to his team,
    // and then stops.
    for (int index = 0; index < standings.GetDriverEntryCount(); ++index) {
        const ChampionshipStandingsEntry& entry = standings.GetDriverEntry(index);
        if (entry.driver->IsInPlayerTeam()) continue;
        standings.FindEntry(*entry.driver)->AddPoints(1000);
        standings.FindEntry(Required(entry.driver->GetTeam()))->AddPoints(1000);
        break;
    }
    // Brings the raised entries to the top before the season goes on.
    standings.Sort();
    game.SimulateToSeasonEnd();

    std::vector<std::string_view> shown;
    // Walks to the prize money by hand and notes each screen it passes, which ContinueTo would not
    // tell. Twenty rounds are the limit.
    for (int presses = 0; game.GetScreenName() != Screens::kPrizeMoney && presses < 20; ++presses) {
        shown.push_back(game.GetScreenName());
        game.AnswerPopups();
        if (!game.Press("continueButton")) game.StepSeconds(1);
        game.Settle();
    }
    // Shows that the walk did record the season's end, so that the two screens not found were
    // really left out.
    EXPECT_THAT(shown, testing::Contains(Screens::kSeasonHistory));
    EXPECT_THAT(shown, testing::Not(testing::Contains(Screens::kChampionDriver)));
    EXPECT_THAT(shown, testing::Not(testing::Contains(Screens::kTeamIntro)));
    // Both titles come from the first season; the second must neither add to them nor count them
    // again.
    EXPECT_EQ(Game::Current().player->careerHistory->GetTotalTitles(), 2);
}

// The review lets the player on only once the drivers' table of the team's own series has been shown: the first
// press brings it back from wherever the player has looked, the next one goes on.
TEST_F(WinterTest, TheSeasonReviewEndsOnTheDriversTableOfThePlayersSeries) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    game.ContinueTo(Screens::kSeasonHistory);
    // Looks at another series first, and the two checks that follow make sure that neither the
    // player's series nor the drivers' table is already on show.
    game.Click("championshipSelector/previousButton");
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto& selector = Required(Required(screen.FindChild("championshipSelector")).GetComponent<OptionSelector>());
    const auto& drivers = Required(Required(screen.FindChild("driversToggle")).GetComponent<Toggle>());
    ASSERT_NE(&ChampionshipSelector::GetSelected(selector), &Game::PlayerChampionship());
    ASSERT_FALSE(drivers.IsOn());

    ASSERT_TRUE(game.Press("continueButton"));
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kSeasonHistory);
    EXPECT_EQ(&ChampionshipSelector::GetSelected(selector), &Game::PlayerChampionship());
    EXPECT_TRUE(drivers.IsOn());
    // The first press changes what is shown and nothing else: the season's end has not moved to
    // its next step.
    EXPECT_EQ(GameStateManager::Current().GetState<SeasonEndState>().step, WinterStep::Review);

    ASSERT_TRUE(game.Press("continueButton"));
    game.Settle();
    EXPECT_NE(GameStateManager::Current().GetState<SeasonEndState>().step, WinterStep::Review);
}

TEST_F(WinterTest, APromotedTeamHasNoPlaceInItsNewTableUntilItRacesThere) {
    WinASeason();
    game.ContinueTo(Screens::kHome);
    ASSERT_EQ(GameStateManager::CurrentId(), GameStateId::OffSeason);
    ASSERT_EQ(Game::PlayerChampionship().tier, 1) << "the promotion was taken";
    const auto textIn = [](const GameObject& card, std::string_view name) {
        return Required(Required(card.FindChild(name)).GetComponent<Label>()).GetText();
    };
    const auto placeIn = [&](const GameObject& card) { return textIn(card, "positionText"); };
    // Asks for the current screen on every call, since the test opens several and a kept reference
    // would still point to an earlier one.
    const auto screen = [] { return &Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject(); };
    const auto bannerPlace = [&] { return placeIn(Required(screen()->FindChild("banner"))); };
    // Collects the place on each driver's card in view, so the same lambda serves the player's
    // team and the leader's.
    const auto driverPlaces = [&] {
        std::vector<std::string> places;
        for (const auto* card : screen()->GetComponentsInChildren<DriverStandingCard>(false))
            places.push_back(placeIn(card->GetGameObject()));
        return places;
    };
    EXPECT_EQ(bannerPlace(), UiPalette::MinusText) << "last in a table it has won nothing in";
    // Where the count of races would stand, the banner gives just the name of the series.
    EXPECT_EQ(textIn(Required(screen()->FindChild("banner")), "raceCountText"),
              Game::PlayerChampionship().GetLocalisedName())
        << "nor does the banner count the rounds of a season that is over and that the team did not run";
    game.Open(Screens::kTeamDetail, &Game::PlayerTeam());
    EXPECT_THAT(driverPlaces(), testing::ElementsAre(UiPalette::MinusText, UiPalette::MinusText))
        << "nor are its drivers at the foot of the new drivers' table";
    game.Open(Screens::kDriverCards);
    for (const char* card : {"firstCard", "secondCard"}) {
        const GameObject& standing = Required(Required(screen()->FindChild(card)).FindChild("standing"));
        EXPECT_EQ(Required(Required(standing.FindChild("value")).GetComponent<Label>()).GetText(), UiPalette::MinusText)
            << "the line-up's " << card << " agrees";
    }

    // The teams that raced the season there keep their final places.
    Team& leader = Required(Game::PlayerChampionship().standings.GetTeamEntry(0).team.Get());
    game.Open(Screens::kTeamDetail, &leader);
    // The minus sign is for a team that did not race there: the champion of the same table keeps
    // its "1st", although that season is over too.
    EXPECT_EQ(bannerPlace(), Localisation::GetText(GameUtility::GetOrdinalKey(1)));
    for (const std::string& place : driverPlaces()) EXPECT_NE(place, UiPalette::MinusText);
}

TEST_F(WinterTest, TheFinalStandingsStillShowAChampionWhoRetiresInTheWinter) {
    ASSERT_NO_FATAL_FAILURE(ReachTheWinterHub());
    Championship& championship = Game::PlayerChampionship();
    // The history keeps standings of its own for each season, apart from the live ones, so an
    // entry removed from the live table is still found here.
    const ChampionshipSeasonRecord& season =
        Required(championship.history.FindSeason(Game::Current().clock->GetYear()));
    // A copy of the pointer, which keeps the driver alive once he is out of the live table.
    const std::shared_ptr<Driver> champion = season.standings.GetDriverEntry(0).driver;
    championship.standings.RemoveEntry(*champion);  // As a retirement takes a driver out of the table.

    game.Open(Screens::kSeasonHistory);
    game.Click("driversToggle");
    EXPECT_TRUE(game.Shows(champion->name));
}

TEST_F(WinterTest, AFinalTableNamesTheTeamThatScoredItsPointsForADriverWhoChangedSeries) {
    ASSERT_NO_FATAL_FAILURE(ReachTheWinterHub());
    Championship& championship = Game::PlayerChampionship();
    const int year = Game::Current().clock->GetYear();
    const ChampionshipStandings& table = Required(championship.history.FindSeason(year)).standings;
    // Takes the leader, or the driver in second place if the leader is the player's.
    Driver& driver = *table.GetDriverEntry(table.GetDriverEntry(0).driver->IsInPlayerTeam() ? 1 : 0).driver;
    // Copied as a string before the second record is added. Asked afterwards, the year would have
    // two records, and the later one names the wrong team.
    const std::string team = Required(driver.careerHistory->GetRecordForYear(year)).team->name;
    // As a move to another series in mid-season leaves it: that spell is recorded after this table's.
    Championship& other = championship.GetHigherChampionship();
    // Closed and of the same year, with three races in a higher series. A table that looked up the
    // driver's team by year alone could come upon this one.
    driver.careerHistory->records.push_back(
        {.team = Required(other.GetTeam(0)), .championship = other, .year = year, .races = 3, .closed = true});

    game.Open(Screens::kSeasonHistory);
    game.Click("driversToggle");
    const GameObject& screen = Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject();
    const auto text = [](const GameObject& subject, const char* name) {
        return Required(Required(subject.FindChild(name)).GetComponent<Label>()).GetText();
    };
    std::vector<std::string> teams;
    for (const auto* row : screen.GetComponentsInChildren<StandingsSubject>(false)) {
        if (text(row->GetGameObject(), "nameText") == driver.name)
            teams.push_back(text(row->GetGameObject(), "teamText"));
    }
    // Demands exactly one row for the driver, and on it the team he scored for in this series.
    EXPECT_THAT(teams, testing::ElementsAre(team));
}

TEST_F(WinterTest, ADriverKeepsHisFinalPlaceWhenTheWinterTakesThoseAheadOutOfTheTable) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    const int place = driver.GetStandingPosition();
    // Someone has to be ahead of him, or removing the leader could not move him up.
    ASSERT_GT(place, 1);
    game.ContinueTo(Screens::kHome);
    ASSERT_EQ(GameStateManager::CurrentId(), GameStateId::OffSeason);
    ChampionshipStandings& standings = Game::PlayerChampionship().standings;
    standings.RemoveEntry(*standings.GetDriverEntry(0).driver);  // As a retirement does.
    standings.Sort();
    // The live table now gives him a better place than he finished in, so the card can show the
    // right one only if it reads the final standings.
    ASSERT_LT(driver.GetStandingPosition(), place);

    game.Open(Screens::kDriverCards);
    const GameObject& screen = Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject();
    const GameObject& standing = Required(Required(screen.FindChild("firstCard")).FindChild("standing"));
    EXPECT_EQ(Required(Required(standing.FindChild("value")).GetComponent<Label>()).GetText(),
              Localisation::GetText(GameUtility::GetOrdinalKey(place)));
}

TEST_F(WinterTest, ThePrizeCountEndsOnTheExactBalance) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    FinanceLedger& ledger = *Game::Current().finance;
    // Above what 32 bits can hold, and odd, so that a float, which is exact only up to 16,777,216,
    // would miss the last unit. A count that ended on a rounded number would show.
    const Money expected = 5'000'000'001;
    // Books whatever brings the balance to the expected sum less the prize, so that paying the
    // prize lands exactly on it.
    ledger.ApplyTransaction({expected - SeasonEndState::GetPrize() - ledger.GetBalance()});
    game.ContinueTo(Screens::kPrizeMoney);
    game.Continue();
    // Time for the count to run to its end.
    game.StepSeconds(2.5f);
    EXPECT_TRUE(game.Shows(GameUtility::FormatCurrencyLong(expected)));
    game.ContinueTo(Screens::kChampionshipComparison);
    // Checked again on the next screen, so the prize has been paid in full and just once.
    EXPECT_EQ(ledger.GetBalance(), expected);
}

// The badge on an award the player's side has won agrees with what the card names: a driver, or a team.
TEST_F(WinterTest, TheMarkerOnEachOfThePlayersAwardsAgreesWithItsWinner) {
    WinASeason();
    game.ContinueTo(Screens::kChampionshipComparison);
    // Finds the badge on the named card, checks that it is visible and returns its text. The
    // screen is looked up on each call.
    const auto marker = [](std::string_view card) {
        const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        const GameObject& badge = Required(Required(screen.FindChild(card)).FindChild("playerMarker"));
        EXPECT_TRUE(badge.IsActiveInHierarchy()) << card << " is the player's";
        return Required(badge.GetComponentInChildren<Label>()).GetText();
    };
    // In these languages the word for "your" follows the gender of what it refers to: Italian has
    // "Tuo" for a driver but "Tua" for a team, so one shared text could not serve both cards.
    const struct {
        Language language;
        std::string_view driver, team;
    } cases[] = {{Language::Italian, "Tuo", "Tua"},
                 {Language::German, "Ihrer", "Ihres"},
                 {Language::Portuguese, "O seu", "A sua"},
                 {Language::Russian, "Ваш", "Ваша"}};
    for (const auto& test : cases) {
        Localisation::SetLanguage(test.language);
        game.Settle();
        EXPECT_EQ(marker("driverAward"), test.driver) << GetLanguageName(test.language);
        EXPECT_EQ(marker("teamAward"), test.team) << GetLanguageName(test.language);
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(WinterTest, TheCalendarMovesOnThroughTheWinterAndTheSeasonStartsInTheNewYear) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    const int year = Game::Current().clock->GetYear();
    std::vector<DateTime> dates;
    // In the order of the winter. On each of these screens the date must still be in December of
    // the season's own year.
    for (const std::string_view screen : {Screens::kPrizeMoney, Screens::kHome, Screens::kInvestment,
                                          Screens::kCarComparisonReveal, Screens::kSessionResults}) {
        game.ContinueTo(screen);
        dates.push_back(Game::Current().clock->GetDate());
        EXPECT_EQ(dates.back().Year(), year) << screen;
        EXPECT_EQ(dates.back().Month(), 12) << screen;
    }
    // Sorted allows two screens to share a date; the next check asks that the calendar has moved
    // at least once between the first and the last.
    EXPECT_TRUE(std::ranges::is_sorted(dates));
    EXPECT_LT(dates.front(), dates.back()) << "the pre-season test is on the day the season ended";
    game.SaveAndReload();
    EXPECT_EQ(Game::Current().clock->GetDate(), dates.back());

    game.ContinueTo(Screens::kIntroVideo);
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::Management; }, "the new season");
    // The year changes with the start of the new season and not on any screen of the winter before
    // it.
    EXPECT_EQ(Game::Current().clock->GetYear(), year + 1);
}

TEST_F(WinterTest, InvestingCostsAMillionALevelAndOnlyFromMidSeason) {
    game.StartCareer();
    game.Open(Screens::kInvestment);
    // Early in the season the button cannot be pressed; after six weekends it can.
    EXPECT_FALSE(game.Press("plusButton"));
    game.SimulateWeekends(6);
    game.Open(Screens::kInvestment);

    const MidSeasonReview& review = *Game::Current().midSeasonReview;
    const Money balance = Game::Current().finance->GetBalance();
    // Asked for before the investment, as a forecast for two levels that the rate must meet
    // afterwards.
    const int rate = review.GetRateAfterInvesting(2);
    // Three steps up and one down leave two levels, which at a million each cost 2,000,000.
    for (const char* button : {"plusButton", "plusButton", "plusButton", "minusButton", "investButton"})
        game.Click(button);
    game.AnswerPopups();
    EXPECT_EQ(Game::Current().finance->GetBalance(), balance - 2'000'000);
    EXPECT_EQ(review.pointsPerWeekend, rate);
    // Once made, the investment cannot be made again straight away.
    EXPECT_FALSE(game.Press("investButton"));
}

// The figure of the season's end is marked in the colour of the bar that ends at it, with levels chosen or not.
TEST_F(WinterTest, TheSeasonsEndForecastIsMarkedInTheColourOfTheBarThatReachesIt) {
    game.StartCareer();
    game.SimulateWeekends(6);
    game.Open(Screens::kInvestment);
    game.Settle();
    GameObject& screen = Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject();
    // Samples a point 3 units in from the left edge at mid-height, where the mark's own colour is
    // and not its border or its text.
    const auto swatch = [&] {
        const Rect share = Required(screen.FindChild("forecastShare")).GetRect().GetScreenRect();
        return game.ColourAt({share.x + 3, share.y + share.height / 2});
    };
    // Samples just inside the filled part: for a bar 200 wide and filled to 0.5 that is 100 - 4 =
    // 96 from its left edge.
    const auto barEnd = [&](const char* name) {
        GameObject& bar = Required(screen.FindChild(name));
        const Rect rect = bar.GetRect().GetScreenRect();
        const float fill = Required(bar.GetComponent<Image>()).GetFill();
        return game.ColourAt({rect.x + rect.width * fill - 4, rect.y + rect.height / 2});
    };
    // Compares each channel with a small allowance, as the colours are read from a drawn picture
    // and may be rounded or blended a little.
    const auto expectSameColour = [](Color marked, Color bar, std::string_view when) {
        EXPECT_NEAR(marked.r, bar.r, 0.03f) << when;
        EXPECT_NEAR(marked.g, bar.g, 0.03f) << when;
        EXPECT_NEAR(marked.b, bar.b, 0.03f) << when;
    };
    game.Draw();
    expectSameColour(swatch(), barEnd("ratingBar"), "with no level chosen");
    ASSERT_TRUE(game.Press("plusButton"));
    game.Settle();
    // Draws again, because ColourAt reads the last picture drawn and the bars have changed since.
    game.Draw();
    // With a level chosen, the projected bar is the one that ends at the forecast, so the mark has
    // to change to its colour.
    expectSameColour(swatch(), barEnd("projectedBar"), "with a level chosen");
}

TEST_F(WinterTest, ThePromotionChoiceOpensOnMovingUpAndCanBeConfirmedOnlyOnceTouched) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    game.AnswerPopups();
    game.Open(Screens::kPromotionChoice);
    game.Settle();
    const GameObject& screen = Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject();
    EXPECT_TRUE(Required(Required(screen.FindChild("moveUpToggle")).GetComponent<Toggle>()).IsOn());
    // Moving up is already marked, but that is the screen's proposal; it cannot be confirmed until
    // the player has touched the choice.
    EXPECT_FALSE(game.Press("continueButton"));

    ASSERT_TRUE(game.Press("stayToggle"));
    // Gives the screen a frame to enable its button after the choice.
    game.Step();
    EXPECT_TRUE(game.Press("continueButton"));
    // Continuing opens a popup first and does not settle the choice at once.
    EXPECT_NE(GameDriver::FindTopPopup(), nullptr);
}

// Over a series' figures a caption may take two lines, as the TV audience does in Portuguese. The three figures below
// still read along one line and at one size, on the screens that show the badge and on a badge sized once it is made,
// as the gallery's sheet does.
TEST_F(WinterTest, ASeriesBadgesFiguresShareALineAndASizeBesideACaptionOfTwoLines) {
    game.StartCareer();
    game.SimulateToSeasonEnd();
    game.AnswerPopups();
    // Screen points run up, so a rectangle's y is its lower edge.
    const auto expectOneLine = [](const ChampionshipBadge& badge, std::string_view where) {
        const GameObject& object = badge.GetGameObject();
        const float baseline = Required(object.FindChild("prizeFund")).GetRect().GetScreenRect().y;
        for (const char* figure : {"audience", "races"}) {
            EXPECT_NEAR(Required(object.FindChild(figure)).GetRect().GetScreenRect().y, baseline, 0.5f)
                << where << " " << figure << " " << Localisation::GetLanguageColumn();
        }
    };
    // The size is looked up by the text as drawn, so it takes in any shrinking done to make a
    // figure fit.
    const auto drawnSize = [this](const ChampionshipBadge& badge, const char* figure) {
        const GameObject& text = Required(badge.GetGameObject().FindChild(figure));
        return game.DrawnTextSize(Required(text.GetComponent<Label>()).GetText());
    };
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const std::string_view screen : {Screens::kNewGame, Screens::kPromotionChoice}) {
            game.Open(screen);
            const GameObject& shown = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
            const std::vector<ChampionshipBadge*> badges = shown.GetComponentsInChildren<ChampionshipBadge>(false);
            // The loop below would pass without checking anything if no badges were found.
            EXPECT_GE(badges.size(), 2u) << screen;
            for (const ChampionshipBadge* badge : badges) {
                expectOneLine(*badge, screen);
                for (const char* figure : {"audience", "races"}) {
                    // The prize fund is the measure for the other two figures: if one had to
                    // shrink, all three must have shrunk alike.
                    EXPECT_EQ(drawnSize(*badge, figure), drawnSize(*badge, "prizeFund"))
                        << screen << " " << figure << " " << Localisation::GetLanguageColumn();
                }
            }
            EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << screen << " " << Localisation::GetLanguageColumn();
        }
        // Builds a badge outside any screen. Its size is set after it is made and before Setup
        // fills it, so its layout must follow a size that comes late.
        GameObject& sheet = Prefab::Named("Backdrop").Instantiate(nullptr);
        auto& badge = Prefab::Named("ChampionshipBadge").Instantiate<ChampionshipBadge>(&sheet);
        // A cell of the gallery's widget sheet.
        badge.SetProperty("width", 418);
        badge.SetProperty("height", 712);
        badge.Setup(&Game::PlayerChampionship());
        game.Step();
        expectOneLine(badge, "sheet");
        EXPECT_THAT(game.ClippedTexts("Backdrop/ChampionshipBadge"), testing::IsEmpty())
            << Localisation::GetLanguageColumn();
        // Removed before the next language, so the path "Backdrop/ChampionshipBadge" finds the new
        // badge and not one left from the pass before.
        sheet.Destroy();
    }
    Localisation::SetLanguage(Language::English);
}

}  // namespace undercut
