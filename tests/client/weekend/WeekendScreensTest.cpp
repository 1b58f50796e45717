/*
 * Checks single screens of a race weekend and the console commands that go with them, mostly by
 * the texts and controls shown. Each test brings a career or a single event to the point it needs,
 * often by setting the session's time or results directly, then opens a screen and reads what the
 * player would see. Because a screen fills itself when it opens, a change to the model is followed
 * by opening it again or by stepping some frames. Layout tests measure boxes on the screen and
 * repeat the check in several languages, setting the language back to English afterwards.
 */
#include <algorithm>

#include "client/app/App.h"
#include "client/scene/SceneView.h"
#include "client/scene/camera/RaceCameraDirector.h"
#include "client/scene/effects/DirectionProbe.h"
#include "client/screens/race/order/CarStatus.h"
#include "client/screens/race/results/SessionGridScreen.h"
#include "client/ui/UiUtility.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/text/LocalisedText.h"
#include "client/widgets/weekend/CircuitWidgets.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "engine/Ui.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/LapTimeRecord.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"
#include "support/game/GarageActions.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "tools/console/ConsoleCommandsDatabase.h"

namespace undercut {

namespace {

// Adds two longer openings to the game fixture: the choice after a finished season and the grid
// before a first race.
class WeekendScreensTest : public GameTest {
protected:
    // The season is simulated, not played, and its pop-ups answered before the choice opens. The
    // team decides the tier: team 0 has a tier above it to move to, and team 1 is in the top one.
    void OpenNextSeasonChoice(int teamId) {
        game.StartCareer(teamId);
        game.SimulateToSeasonEnd();
        game.AnswerPopups();
        game.Open(Screens::kNewGame);
    }
    /// The grid before a career's first race, once its qualifying is over.
    const GameObject& OpenTheStartingGrid() {
        game.StartCareer();
        game.StartQualifying();
        // Cuts the qualifying to its last tenth of a second, so that finishing it takes almost no
        // running.
        RaceSession::Current().timeLeft = 0.1f;
        game.FinishSession();
        game.ContinueTo(Screens::kSessionTiming);
        // The reference is to the screen now open, so it should be used before another one is
        // opened.
        return UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    }
};

// The right edge in screen units, so boxes with different parents can be compared: a box at x =
// 300 with a width of 120 gives 420.
float RightEdge(const GameObject& screen, const char* name) {
    const Rect rect = Required(screen.FindChild(name)).GetRect().GetScreenRect();
    return rect.x + rect.width;
}

TEST_F(WeekendScreensTest, BackLeadsFromTheCircuitsThroughEachChoiceToTheMenu) {
    game.Click("singleEventButton");
    game.ContinueTo(Screens::kCircuitSelect);
    // The list is in the order in which Back must visit the screens: from the circuits to the
    // team, the tier and the menu.
    for (const std::string_view screen : {Screens::kTeamSelect, Screens::kNewGame, Screens::kMainMenu}) {
        game.Back();
        EXPECT_EQ(game.GetScreenName(), screen);
    }
}

TEST_F(WeekendScreensTest, PromotionIsOfferedAfterAMomentAndPaysTheTeam) {
    OpenNextSeasonChoice(0);
    // Refused at first and allowed after a second and a half, so a press carried over from the
    // screen before cannot settle the next season.
    EXPECT_FALSE(game.Press("continueButton"));
    game.StepSeconds(1.5f);
    // Promotion goes up one tier at a time, so the top one cannot be picked from here.
    EXPECT_FALSE(game.Press("topTier"));

    // Read just before the choice is made, so that the difference is the promotion's payment
    // alone.
    const Money balance = Game::Current().finance->GetBalance();
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(Game::PlayerChampionship().tier, kMiddleTier);
    EXPECT_EQ(Game::Current().finance->GetBalance(), balance + 5'000'000);
}

TEST_F(WeekendScreensTest, TheTopTierCanContinueWithNothingAboveIt) {
    OpenNextSeasonChoice(1);
    // Staying is chosen already, so the team can go on without picking anything.
    game.Continue();
    EXPECT_TRUE(game.Shows("Stay in the"));
}

TEST_F(WeekendScreensTest, AnEventPanelWithNoSuchEventShowsOnlyTheSeries) {
    game.StartSingleEvent();
    game.Open(Screens::kSessionGrid);
    auto& panel = Required(
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<RaceEventPanel>());
    // The key parts of the event's circuit serve as a sign of whether the panel shows an event;
    // without one there would be nothing to count.
    const std::vector<CarPartType> keyParts = RaceSession::Current().GetCircuit().GetKeyParts();
    ASSERT_FALSE(keyParts.empty());
    const std::string keyPart = Localisation::GetEnumText(keyParts.front());
    const auto countShown = [&] { return std::ranges::count(game.VisibleTexts(), keyPart); };
    // The part's name may also stand elsewhere on the screen, so the test counts how often it
    // appears and expects one fewer, not none.
    const auto shownWithEvent = countShown();
    // A single event is a season of one, so it has neither a previous nor a next event.
    for (const auto which : {RaceEventPanel::Which::Previous, RaceEventPanel::Which::Next}) {
        panel.ShowEvent(Game::PlayerChampionship(), which);
        game.Step();
        EXPECT_EQ(countShown(), shownWithEvent - 1);
    }
}

TEST_F(WeekendScreensTest, TheGridOpensInACareersRaceButNotInItsQualifying) {
    game.StartCareer();
    // Before any session the command fails and says why.
    EXPECT_THAT(ConsoleCommandsDatabase::ExecuteCommand("grid", {}).message, testing::HasSubstr("No session"));
    game.StartQualifying();
    const std::string qualifying(game.GetScreenName());
    EXPECT_FALSE(ConsoleCommandsDatabase::ExecuteCommand("grid", {}).succeeded);
    // Settling gives a screen change time to happen, so the next check shows that the refused
    // command did not open anything.
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), qualifying);

    // Leaves only a moment of qualifying to run on the way to the race.
    RaceSession::Current().timeLeft = 1;
    game.SkipToRace();
    // Called directly here, where the refusals above went through the command.
    EXPECT_TRUE(SessionGridScreen::Open());
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kSessionGrid);
    EXPECT_TRUE(game.Shows("Race result"));
}

// Goes through the same steps as the career's race above, so only the kind of game can make the
// difference. The refusal must also leave the race on the screen.
TEST_F(WeekendScreensTest, TheGridDoesNotOpenInASingleEvent) {
    game.StartSingleEvent();
    RaceSession::Current().timeLeft = 1;
    game.SkipToRace();
    EXPECT_FALSE(SessionGridScreen::Open());
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
}

// The running order gives a lapped car's gap in laps, so its result must too, and not as a time behind.
TEST_F(WeekendScreensTest, TheRaceResultGivesALappedCarTheLapsItWasDown) {
    game.StartSingleEvent();
    game.SkipToRace();
    game.FinishSession();
    // A reference to the session's own results, so the changes below are what the screen reads
    // when it opens.
    std::vector<RaceResultEntry>& entries = RaceSession::Current().weekend->results.raceResults.front().entries;
    const int laps = entries.front().lapCount;
    // The pointers stay good because no entry is added to or removed from the results while they
    // are in use.
    std::vector<RaceResultEntry*> finishers;
    for (RaceResultEntry& entry : entries) {
        // Cars that retired are left out, as the test is about those that finished.
        if (entry.HasRetired()) continue;
        // All finishers are first put on the winner's lap, so the only lapped cars are the two
        // made below.
        entry.lapCount = laps;
        finishers.push_back(&entry);
    }
    // The winner, the runner-up and two lapped cars must be four different entries; with fewer,
    // the runner-up would be given a lap down as well.
    ASSERT_GE(finishers.size(), 4u);
    // If the winner did 50 laps, these two did 49 and 48, which must read as "+1 lap" and "+2
    // laps". That covers both the singular and the plural.
    finishers[finishers.size() - 2]->lapCount = laps - 1;
    finishers.back()->lapCount = laps - 2;

    // The race's end shows the result before the changes above; it is filled again as it opens.
    game.Open(Screens::kSessionStandings);
    game.Open(Screens::kSessionGrid);
    const std::vector<std::string> texts = game.VisibleTexts();
    const auto count = [&](std::string_view text) { return std::ranges::count(texts, text); };
    EXPECT_EQ(count("+1 lap"), 1);
    EXPECT_EQ(count("+2 laps"), 1);
    // The runner-up finished on the winner's lap, a time behind.
    EXPECT_TRUE(std::ranges::any_of(
        texts, [](const std::string& text) { return text.starts_with("+") && text.find('.') != std::string::npos; }));
}

// The grid's captions are right-aligned, as are its figures, so each caption must end where its column ends.
TEST_F(WeekendScreensTest, EachCaptionOfTheStartingGridEndsWhereItsColumnEnds) {
    const GameObject& screen = OpenTheStartingGrid();
    // Each heading is paired with a cell of its own column, and their right edges may differ by
    // one unit at most.
    for (const auto& [heading, cell] : {std::pair{"standingHeading", "standingText"},
                                        {"bestLapHeading", "timeText"},
                                        {"tyresHeading", "compoundImage"}})
        EXPECT_NEAR(RightEdge(screen, heading), RightEdge(screen, cell), 1.0f) << heading;
}

// The standings caption is far wider than its column and reaches left, so the best-lap caption beside it must keep
// the gap between them in every language, or the two words read as one.
TEST_F(WeekendScreensTest, TheStartingGridsCaptionsStayApartAndWholeInEveryLanguage) {
    const GameObject& screen = OpenTheStartingGrid();
    // A right-aligned caption's text starts where its box ends less the text's width, or its box's width when wrapped.
    const auto textStart = [&](const char* name) {
        GameObject& text = Required(screen.FindChild(name));
        const Rect rect = text.GetRect().GetScreenRect();
        // The label gives its preferred width in its own units, so it is brought to screen units
        // first. A box 100 wide shown at 150 has a scale of 1.5; a text of 60 then takes 90, and
        // in a box ending at 400 it starts at 310.
        const float scale = rect.width / text.GetProperty("width").ToFloat();
        // A wrapped text may prefer more width than its box has, so its ink is held to the width
        // of the box.
        const float ink = std::min(Required(text.GetComponent<Label>()).GetPreferredSize().x * scale, rect.width);
        return rect.x + rect.width - ink;
    };
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        // A frame has to pass before the captions carry the new language and can be measured.
        game.Step();
        // The heading on the left ends where its box ends, as it is right-aligned, so the gap runs
        // from that edge to the start of the next text.
        EXPECT_GE(textStart("bestLapHeading") - RightEdge(screen, "standingHeading"), 4.0f)
            << Localisation::GetLanguageColumn();
        EXPECT_GE(textStart("tyresHeading") - RightEdge(screen, "bestLapHeading"), 4.0f)
            << Localisation::GetLanguageColumn();
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << Localisation::GetLanguageColumn();
    }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    Localisation::SetLanguage(Language::English);
}

TEST_F(WeekendScreensTest, ADirectionProbeLogsWhichWayItsObjectFacesOnceStarted) {
    GameObject& turned = GameObject::Create("Turned");
    // A quarter turn about the vertical takes an object that faces along z to face along x, which
    // is what the probe must report.
    turned.transform.SetRotation(Quaternion::AngleAxis(90, Vector3::Up));
    const DirectionProbe& probe = turned.AddComponent<DirectionProbe>();
    game.Step();
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // the direction and its length together.
    EXPECT_NEAR(Vector4::Dot(probe.GetDirection(), Vector4(1, 0, 0, 0)), 1, 1e-5);
    // A w of 0 marks a direction and not a position, so moving the object would not change it.
    EXPECT_EQ(probe.GetDirection().w, 0);
    EXPECT_THAT(game.log.messages, testing::Contains(testing::HasSubstr("Turned faces (1.000, ")));
    // Taken away so that the only probe left to look at is the one that the command brings.
    turned.Destroy();

    // Away from the track the camera is put away, and the probe waits for it.
    const ConsoleCommandResult early = ConsoleCommandsDatabase::ExecuteCommand("probe", {});
    EXPECT_TRUE(early.succeeded);
    EXPECT_THAT(early.message, testing::HasSubstr("when the track is next shown"));
    game.StartSingleEvent();
    const ConsoleCommandResult result = ConsoleCommandsDatabase::ExecuteCommand("probe", {});
    ASSERT_TRUE(result.succeeded);
    // With the track shown the command still answers before the probe has run, so a frame is
    // stepped before its direction is read.
    EXPECT_THAT(result.message, testing::HasSubstr("on the next frame"));
    game.Step();
    const GameObject& camera = App::get_Instance().sceneView->GetDirector().GetCamera().GetGameObject();
    // The camera's direction depends on where the track's view has put it, so only its length is
    // checked here.
    EXPECT_NEAR(Required(camera.GetComponent<DirectionProbe>()).GetDirection().XYZ().Magnitude(), 1, 1e-5);
    EXPECT_THAT(game.log.messages, testing::Contains(testing::HasSubstr(camera.name + " faces (")));
    game.PressKey(Key::BackQuote);  // The developer reads it in the console.
    EXPECT_TRUE(game.Shows(camera.name + " faces ("));
}

TEST_F(WeekendScreensTest, TheConsoleEstimatesTheFieldsLapTimesOnlyWithAFieldOnTheTrack) {
    // With no session there are no cars to estimate for, so the command has to fail.
    EXPECT_FALSE(ConsoleCommandsDatabase::ExecuteCommand("laptimes", {}).succeeded);
    game.StartSingleEvent();
    const ConsoleCommandResult result = ConsoleCommandsDatabase::ExecuteCommand("laptimes", {});
    ASSERT_TRUE(result.succeeded);
    // The fastest and the mean must have 1 as their middle figure, while the slowest may have 1 or
    // 2. The seconds are left open, as they differ with the field and the circuit.
    EXPECT_THAT(result.message, testing::MatchesRegex("Fastest 0:1:[0-9]+, mean 0:1:[0-9]+, slowest 0:[12]:[0-9]+"));
}

TEST_F(WeekendScreensTest, TheConsoleChecksTheTextTokensOnlyInACareer) {
    // Run before the career starts, to check the refusal and its reason.
    const ConsoleCommandResult idle = ConsoleCommandsDatabase::ExecuteCommand("tokens", {});
    EXPECT_FALSE(idle.succeeded);
    EXPECT_THAT(idle.message, testing::HasSubstr("need a running career"));
    game.StartCareer();
    EXPECT_TRUE(ConsoleCommandsDatabase::ExecuteCommand("tokens", {}).succeeded);
    // The command's success alone would not show that tokens were tried, so one known token is
    // looked for in the log.
    EXPECT_THAT(game.log.messages, testing::Contains(testing::HasSubstr("Token PlayerTeam:Name passes")));
}

TEST_F(WeekendScreensTest, TheWeekendCannotStartUntilASponsorTargetIsChosen) {
    game.StartCareer();
    const SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    // With no deals on offer the preview asks for no choice, and the refused press below would not
    // be seen.
    ASSERT_FALSE(sponsors.GetResultBonusDeals().empty());
    game.ContinueTo(Screens::kRaceWeekendPreview);
    EXPECT_FALSE(game.Press("continueButton"));

    game.Click("firstTarget");
    game.ContinueTo(Screens::kSeasonIntro);
    // The first target on the screen must be the first deal in the sponsors' list, so the card and
    // the model agree on the order.
    EXPECT_EQ(sponsors.GetSelectedDeal(), sponsors.GetResultBonusDeals().front());
}

TEST_F(WeekendScreensTest, TheSponsorTargetChosenOutlastsAVisitToTheOptions) {
    game.StartCareer();
    const SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    // The second target is used on purpose: if the screen fell back to the first one after the
    // visit, the last check would notice.
    ASSERT_GE(sponsors.GetResultBonusDeals().size(), 2u);
    game.ContinueTo(Screens::kRaceWeekendPreview);
    game.Click("secondTarget");
    game.Click("menuButton");
    game.Click("optionsButton");
    // Back from the options must return to the preview and not to a screen before it.
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kRaceWeekendPreview);
    ASSERT_TRUE(game.Press("continueButton")) << "a target is still chosen";
    game.ContinueTo(Screens::kSeasonIntro);
    EXPECT_EQ(sponsors.GetSelectedDeal(), sponsors.GetResultBonusDeals()[1]);
}

// Before a lap is timed the order of qualifying is only the order the cars left in, so a car above the target's
// line has met nothing yet; its first time counts at once.
TEST_F(WeekendScreensTest, QualifyingMeetsTheSponsorTargetOnlyWithATimedLap) {
    game.StartCareer();
    SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    ASSERT_FALSE(sponsors.GetResultBonusDeals().empty());
    // Picks the deal on the model directly, so the preview need not be visited on the way to
    // qualifying.
    sponsors.SelectDeal(sponsors.GetResultBonusDeals().front().get());
    game.StartQualifying();
    const auto shown = [] {
        // The marker is looked for at each call, as the rows are refreshed and another marker may
        // be the active one by then. Having none is an error, so the result is never null.
        for (SponsorTargetMarker* marker : UiManager::get_Instance()
                                               .get_CurrentScreen()
                                               ->GetGameObject()
                                               .GetComponentsInChildren<SponsorTargetMarker>()) {
            if (marker->IsActiveSelf()) return &marker->GetGameObject();
        }
        throw std::logic_error("No sponsor target is shown");
    };
    DriverCar& leading = Required(Game::Current().raceCars->GetLeadingPlayerCar());
    ASSERT_FALSE(leading.lapTiming->bestLap);
    // The car must already stand at or above the target's position, a lower number being better.
    // Otherwise the target would be unmet because of its place and not because it has no time.
    ASSERT_LE(leading.GetPosition(), sponsors.GetSelectedDeal()->sponsor->GetDefinition().targetPosition);
    EXPECT_FALSE(shown()->GetProperty("met").ToBool());

    auto lap = std::make_shared<LapTimeRecord>();
    lap->lapTime = 1;  // Faster than anyone.
    // The time is put in directly, with no lap driven, so nothing else about the car changes.
    leading.lapTiming->bestLap = lap;
    game.StepSeconds(3);  // The running order refreshes its rows every second or so.
    EXPECT_TRUE(shown()->GetProperty("met").ToBool());
}

TEST_F(WeekendScreensTest, WithNoSponsorTargetThePreviewAsksForNoChoice) {
    game.StartCareer();
    game.SimulateWeekends(1);
    SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    // Ends the deals by hand, because the preview says that there is nothing to choose only when
    // none is left.
    sponsors.EndExpiredDeals();  // The first weekend's deals have run their course.
    ASSERT_TRUE(sponsors.GetResultBonusDeals().empty());

    game.ContinueTo(Screens::kRaceWeekendPreview);
    EXPECT_TRUE(game.Shows("No sponsor has set a target for this weekend, so there is nothing to choose."));
    EXPECT_FALSE(game.Shows("Choose one."));
    // Moving on without a click on any target shows that the button does not wait for a choice.
    game.ContinueTo(Screens::kSeasonIntro);
}

TEST_F(WeekendScreensTest, TheTopBarMakesRoomToAskForASponsorTargetBesideTheWorkUnderWay) {
    game.StartCareer();
    // The upgrade gives the bar work under way to show, so the request for a target has to share
    // its room.
    GarageActions::BuyUpgrade(game, UpgradeId::KartTrack);
    game.ContinueTo(Screens::kRaceWeekendPreview);
    GameObject& bar = Hud::Find()->topBar->GetGameObject();
    // Only an active object will do, as the message is there to be measured while it is shown.
    GameObject* message = GameUtility::FindActiveByName(bar, "messageObject");
    ASSERT_TRUE(message);
    game.Settle();
    // Wide enough to read in a line or two, where the next round's line had left it a narrow column.
    EXPECT_GE(message->GetRect().GetSize().x, 200);
    // The line about the next race gives way while a target is still to be chosen, and comes back
    // once it is.
    EXPECT_FALSE(game.Shows("Next: race 1 of 10"));

    game.Click("firstTarget");
    EXPECT_TRUE(game.Shows("Next: race 1 of 10"));
    EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
}

TEST_F(WeekendScreensTest, TheRoundUpShowsEachSeriesThatHasJustRacedOnce) {
    game.StartCareer();
    game.Open(Screens::kStandings);
    // Before the first weekend no series has raced, and the screen has to say so.
    EXPECT_TRUE(game.Shows("No other series raced"));

    game.SimulateWeekends(1);
    Game::Current().clock->AdvanceDays(5);  // To the Friday.
    game.Open(Screens::kStandings);
    EXPECT_TRUE(game.Shows("World Championship"));
    const auto& list =
        *UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<ScrollView>();
    game.StepSeconds(10);  // Five of quiet, then a fifth of the way down.
    // A position of 1 is the top and 0 the bottom, so a fifth of the way down is 0.8. Five seconds
    // of scrolling cover 0.2 of the list.
    EXPECT_NEAR(list.GetPosition(), 0.8f, 0.02f);
    // Each press moves on to the next series that raced, and after the second series the next
    // press leaves the screen, so neither is shown twice.
    game.Continue();
    EXPECT_TRUE(game.Shows("Continental Series"));
    game.Continue();
    EXPECT_NE(game.GetScreenName(), Screens::kStandings);

    // Four days later those races no longer count as just held, so the list must be empty.
    Game::Current().clock->AdvanceDays(4);
    EXPECT_TRUE(Game::Current().championships->GetOthersThatJustRaced().empty());
}

// A card of the calendar may name three parts side by side, and a part's name may take two lines there but must not
// be broken inside a word.
TEST_F(WeekendScreensTest, EveryPartNameFitsBesideTwoOthersOnTheCalendarInEveryLanguage) {
    game.StartCareer();
    game.Open(Screens::kSeasonCalendar);
    const std::vector<KeyPartIcons*> panels =
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<KeyPartIcons>(false);
    ASSERT_FALSE(panels.empty());
    std::vector<Label*> captions;
    // Makes all three chips of each card active, whatever its circuit needs, so that every card is
    // as full as it can be.
    for (const KeyPartIcons* panel : panels) {
        for (const char* chip : {"first", "second", "third"}) {
            GameObject& object = Required(panel->GetGameObject().FindChild(chip));
            object.SetActive(true);
            captions.push_back(Required(object.FindChild("caption")).GetComponent<Label>());
        }
    }
    constexpr std::array partKeys{"Part.Brakes",  "Part.Engine",   "Part.Suspension",
                                  "Part.Gearbox", "Part.RearWing", "Part.FrontWing"};
    // Goes through the names in every language; the game is stepped after each one, so that the
    // captions are laid out before they are measured.
    ForEachTextInEveryLanguage(partKeys, [&](const char* key) {
        // The same name goes into every caption at once, so each name is tried beside two others
        // as long as itself.
        for (Label* caption : captions) LocalisedText::SetText(key, caption);
        game.Step();
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
    });
}

TEST_F(WeekendScreensTest, TheTitleCardSpeaksOfOneOtherSeriesOrOfBoth) {
    game.StartCareer();
    game.SimulateWeekends(1);
    Game::Current().clock->AdvanceDays(5);  // To the Friday, with both other series just raced.
    game.Open(Screens::kEventTitleCard);
    // Two other series have raced, which calls for the wording that speaks of both.
    EXPECT_TRUE(game.Shows(Localisation::GetText("RoundUp.Meanwhile")));

    std::vector<Championship*> others = Game::Current().championships->GetOthersThatJustRaced();
    ASSERT_EQ(others.size(), 2u);
    // Seven days earlier puts the second series outside the days that count as just raced, which
    // leaves one.
    others[1]->GetPreviousEvent()->date = others[1]->GetPreviousEvent()->date.AddDays(-7);  // Raced a week before.
    ASSERT_EQ(Game::Current().championships->GetOthersThatJustRaced().size(), 1u);
    game.Open(Screens::kStandings);  // The card reads the series again each time it is shown.
    game.Open(Screens::kEventTitleCard);
    EXPECT_TRUE(game.Shows(Localisation::GetText("RoundUp.Meanwhile.One")));
    // The wording for both must be gone, and not merely joined by the wording for one.
    EXPECT_FALSE(game.Shows(Localisation::GetText("RoundUp.Meanwhile")));
}

// Runs each test once for every language given below, with names that press the layout hardest.
class LongNamesTest : public GameTest, public testing::WithParamInterface<Language> {
protected:
    // The language is set once the game fixture is built and before the test's body runs. Undoing
    // it in the destructor means that a failed test puts it back too.
    LongNamesTest() { Localisation::SetLanguage(GetParam()); }
    ~LongNamesTest() override { Localisation::SetLanguage(Language::English); }

    /// A single event of a team whose names are as long as they can be typed: a name field takes 24 characters and a
    /// team name 32. The drivers have names of several words and of long words, and the team one word.
    void StartWithTheLongestNames() {
        game.StartSingleEvent();
        Team& team = Game::PlayerTeam();
        // Thirty-two letters without a space, so no line break can help it to fit.
        team.name = "Wolfeschlegelsteinhausenbergerdo";
        // Each of the four names is 24 characters long. The first has spaces and the second a
        // hyphen to break at, while the other driver's two names have neither. They are set after
        // the event starts, so screens opened later read them.
        team.GetSeatedDriver(0).SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
        team.GetSeatedDriver(1).SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
    }

    // `within` narrows the check for clipped texts alone; broken words are looked for on the whole
    // screen. The half second lets the screen finish moving before it is measured.
    void ExpectInFull(std::string_view within = {}) {
        game.StepSeconds(0.5f);
        EXPECT_THAT(game.ClippedTexts(within), testing::IsEmpty()) << game.GetScreenName();
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty()) << game.GetScreenName();
    }
};

TEST_P(LongNamesTest, TheRaceResultsShowThemInFull) {
    StartWithTheLongestNames();
    game.SkipToRace();
    for (const auto& car : RaceSession::Current().cars) {
        if (!car->IsPlayerCar()) car->timeCosts->carCondition.ApplyWear(1);  // The player's cars take the podium.
    }
    game.FinishSession();
    // Must hold before anything is measured, or the check that follows would pass on some other
    // screen.
    ASSERT_EQ(game.GetScreenName(), Screens::kSessionGrid);
    ExpectInFull("driverNameText");  // The team's caption is at the smallest size already.
    // Opened directly, so the test does not depend on how the screens follow one another.
    game.Open(Screens::kRaceResult);
    ExpectInFull();
    game.Open(Screens::kTyreSelection);
    ExpectInFull();
}

// The language's name becomes the end of each test's name, so a failure shows which language it
// was. GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, LongNamesTest, testing::Values(Language::English, Language::German),
                         [](const auto& info) { return std::string(GetLanguageName(info.param)); });

}  // namespace

}  // namespace undercut
