/*
 * Plays through the prospects' part of a career, from paying for scouting to the graduation at the
 * season's end, by clicking controls by name and comparing the screens with the model. The
 * AcademyScreensTest fixture starts the career and reaches the pool and the finances through
 * Game::Current(). A test may change prospects directly, and then opens, reshows or steps the
 * screen so that the change is drawn before it is read. The language is shared by the whole
 * program, so a test that calls SetLanguage puts English back when done. The ReportChartNotesTest
 * cases need no career: they hand rectangles to ProspectReportChart::PlaceNotes and check where
 * the notes land.
 */
#include "client/screens/management/academy/ProspectWidgets.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/text/LocalisedText.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "engine/Ui.h"
#include "engine/ui/Label.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/prospects/TraitRuleTable.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"
#include "support/game/GameTest.h"
#include "support/game/PeopleActions.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

// The static helpers look the current game up at every call and keep nothing, so they can be used
// on both sides of a SaveAndReload.
class AcademyScreensTest : public GameTest {
protected:
    AcademyScreensTest() { game.StartCareer(); }

    // Gives the pool itself and not a copy, so a test can rename, release or mark prospects
    // through it.
    static YoungDriverPool& Pool() { return *Game::Current().youngDrivers; }
    static Money Balance() { return Game::Current().finance->GetBalance(); }

    /// A name field takes 24 characters: the prospects are given names of several words, and of one long word.
    static void GiveTheProspectsTheLongestNames() {
        // The two sorts of name strain a layout differently: several words can wrap at the spaces,
        // while one long word has to fit a line whole or be set smaller. Slots 0 and 2 get the
        // long words, slot 1 the several words.
        for (int slot = 0; slot < 3; ++slot) {
            // An empty slot gives null and is passed over. Both conditions stand in this one test,
            // so the else branch has to check the prospect again: it is also reached when the slot
            // is empty.
            if (YoungDriver* prospect = Pool().GetProspect(slot); prospect && slot % 2 == 0) {
                prospect->SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
            } else if (prospect) {
                prospect->SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
            }
        }
    }
    // Looks for two separate faults, text cut off by its box and a word split over two lines.
    // Callers run this over several screens and languages, so the message names both.
    void ExpectInFull(Language language) {
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty())
            << game.GetScreenName() << " in " << GetLanguageName(language);
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty())
            << game.GetScreenName() << " in " << GetLanguageName(language);
    }

    // Scouting comes first, so that there are prospects in the pool when the season ends. The
    // popups are answered last, which leaves the graduation page open and ready to be clicked.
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
    // Turning the fee down must leave the balance alone, so the amount read before the request
    // still serves for the last check of the test.
    game.Click("cancelButton");
    EXPECT_EQ(Balance(), before);

    game.Continue();
    game.AnswerPopups();
    // Clicking place1 gives up a pick that was already made. One place is open again, so the
    // player cannot go on, and candidate0 cannot be pressed because it still holds its place.
    for (const char* control : {"candidate0", "candidate1", "candidate2", "candidate3", "place1"}) game.Click(control);
    EXPECT_FALSE(game.Press("continueButton"));
    EXPECT_FALSE(game.Press("candidate0"));

    // The picks have to survive the visit to the options: afterwards a single click on candidate1
    // is enough to make up the three.
    game.Open(Screens::kOptions);
    game.Back();
    game.Click("candidate1");
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_EQ(Pool().CountFilled(), 3);
    // One request was cancelled and one accepted, so exactly one fee of 200'000 is missing.
    EXPECT_EQ(Balance(), before - 200'000);
}

TEST_F(AcademyScreensTest, CandidatesPaidForOutlastASaveAndAQuitAndAreNotPaidForAgain) {
    const Money before = Balance();
    PeopleActions::AskForScouts(game);
    game.AnswerPopups();
    // The fee is already gone although nobody has been picked. Without that the reload below would
    // prove nothing, hence an assertion that stops the test.
    ASSERT_EQ(Balance(), before - 200'000);
    game.SaveAndReload();

    game.Open(Screens::kYoungDriverList);
    game.Click("scoutButton");
    // One click for each slot of the pool, starting at candidate0, is enough to fill it.
    for (int slot = 0; slot < YoungDriverPool::kSlotCount; ++slot) game.Click(fmt::format("candidate{}", slot));
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(Pool().CountFilled(), 3);
    EXPECT_EQ(Balance(), before - 200'000);
    // Picking must also clear the candidates who were kept over the reload, including those who
    // were not chosen.
    EXPECT_TRUE(Pool().scouted.empty());
}

TEST_F(AcademyScreensTest, TheHubsProspectsButtonSaysThereAreNoneUntilSomeAreScoutedAndThenOpensThem) {
    game.Open(Screens::kHome);
    EXPECT_TRUE(game.Shows("None yet"));
    EXPECT_FALSE(game.Press("prospectsButton"));

    PeopleActions::ScoutProspects(game);
    game.Open(Screens::kHome);
    EXPECT_FALSE(game.Shows("None yet"));
    // Press reports whether the control could be pressed, so the line both checks the button and
    // uses it. Settle then lets the change of screen finish before its name is read.
    ASSERT_TRUE(game.Press("prospectsButton"));
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kYoungDriverList);
}

TEST_F(AcademyScreensTest, ThePlacesShowThePickedProspectsLongNamesInFull) {
    PeopleActions::AskForScouts(game);
    game.AnswerPopups();
    for (const char* control : {"candidate0", "candidate1", "candidate2"}) game.Click(control);
    // The candidates are drawn when the fee is paid, so their cards are given one of the longest names there are.
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // A card without a person gives null and is skipped. The name is written straight into the
    // model, so the card is handed the same person again to make it draw the new text.
    for (PersonCard* card : screen.GetComponentsInChildren<PersonCard>()) {
        if (Person* prospect = card->GetPerson()) {
            prospect->name = "Konstantin Brandstätter";
            card->SetPerson(*prospect);
        }
    }
    game.StepSeconds(0.1f);  // The places grow on the next frame.
    EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
}

TEST_F(AcademyScreensTest, TheCandidatesShowTheirKindInFullInEveryLanguage) {
    PeopleActions::AskForScouts(game);
    game.AnswerPopups();
    // The screen stays open through all the loops below, so one reference to it is enough; the
    // cards are given new contents in place.
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const ProspectKind kind : {ProspectKind::Heir, ProspectKind::Grafter, ProspectKind::Gamer,
                                        ProspectKind::Prodigy, ProspectKind::Maverick, ProspectKind::Streamer}) {
            for (YoungDriverPersonCard* card : screen.GetComponentsInChildren<YoungDriverPersonCard>()) {
                // A card holds a plain Person. The cast gives null for an empty card as well as
                // for somebody who is not a young driver, so the one check below covers both.
                auto* prospect = dynamic_cast<YoungDriver*>(card->GetPerson());
                if (!prospect) continue;
                prospect->prospectKind = kind;
                card->SetProspect(*prospect);
            }
            // The layout needs to run after the text has changed; measured at once, the boxes
            // would still be those of the kind before.
            game.StepSeconds(0.1f);
            // The name narrows the search to the texts under identity, so clipping elsewhere on
            // the screen does not count here.
            EXPECT_THAT(game.ClippedTexts("identity"), testing::IsEmpty())
                << Localisation::KeyFor(kind) << " in " << GetLanguageName(language);
        }
    }
    // Other tests look for English texts such as "None yet", so the language must not stay on the
    // last one of the loop.
    Localisation::SetLanguage(Language::English);
}

TEST_F(AcademyScreensTest, TheProspectsPagesShowTheLongestNamesThatCanBeTypedInFull) {
    PeopleActions::ScoutProspects(game);
    game.SimulateWeekends(2);  // For a report.
    GiveTheProspectsTheLongestNames();
    ForEnglishAndGerman([&](Language language) {
        game.Open(Screens::kYoungDriverList);
        // The helper gives its two sorts of name by turns, so two neighbouring slots are enough to
        // see both on the page.
        for (int slot = 0; slot < 2; ++slot) {
            ExpectInFull(language);
            game.Click("prospectSelector/nextButton");
        }
        game.Open(Screens::kYoungDriverReport);
        ExpectInFull(language);
        // Going home in between makes the list open anew in the next language.
        game.Open(Screens::kHome);
    });
}

TEST_F(AcademyScreensTest, TheGraduationShowsTheLongestNamesThatCanBeTypedInFull) {
    ScoutAndReachTheWinter();
    GiveTheProspectsTheLongestNames();
    // The graduation page was already open when the names changed, so it is shown again to pick
    // them up.
    UiManager::get_Instance().ReshowCurrentScreen();
    game.StepSeconds(1);
    ExpectInFull(Language::English);
    game.Click("prospect1");
    game.Continue();
    // The second button of the question confirms the choice. The page that follows names the
    // graduate, and is checked in the same way.
    game.Click("secondButton");
    game.StepSeconds(1);
    ExpectInFull(Language::English);
}

TEST_F(AcademyScreensTest, AReportCountsOnceAndFocusIsWorthMoreWithFewerProspects) {
    PeopleActions::ScoutProspects(game);
    game.SimulateWeekends(2);
    game.Open(Screens::kYoungDriverReport);
    // Read once the report is open, so anything that opening it adds is already in these numbers
    // and the checks at the end measure the focus alone.
    const auto reports = Pool().GetProspect(0)->reportEntries.size();
    const int points = Pool().GetProspect(0)->developmentPoints;
    // The report cannot be left by this button while no prospect is in focus.
    EXPECT_FALSE(game.Press("continueButton"));

    for (int release = 0; release < 2; ++release) {
        // The prospects' buttons share a name, so the one to press is found by its position: it is
        // the last control on the page. A new control placed after it would be clicked instead and
        // break this test.
        game.Click(*game.Controls().back().object);
        game.AnswerPopups();
    }
    // Three were scouted and two released, which leaves one. That one cannot be released from the
    // report, so its button is not to be pressed.
    EXPECT_EQ(Pool().CountUnseen(), 1);
    EXPECT_FALSE(game.Press("releaseButton"));

    // The same report is gone through twice with a save and reload in between. The second time
    // must add nothing.
    for (int showing = 0; showing < 2; ++showing) {
        PeopleActions::FocusOnProspects(game);
        game.SaveAndReload();
        game.Open(Screens::kYoungDriverReport);
    }
    EXPECT_EQ(Pool().GetProspect(0)->reportEntries.size(), reports);
    // The points rise by 3 and not by 6, although the focus was chosen twice. The prospect is
    // fetched from the pool again because the game has been reloaded since the first reading.
    EXPECT_EQ(Pool().GetProspect(0)->developmentPoints, points + 3);
}

TEST_F(AcademyScreensTest, TheProspectInFocusOutlastsAVisitToTheOptions) {
    PeopleActions::ScoutProspects(game);
    game.SimulateWeekends(2);
    game.Open(Screens::kYoungDriverReport);
    std::vector<int> points;
    for (const auto& prospect : Pool().GetSlots()) points.push_back(prospect->developmentPoints);
    std::vector<GameObject*> toggles;
    for (const UiControl& control : game.Controls()) {
        // The toggles have one name between them, so they are gathered in the order of the
        // controls and told apart by index.
        if (control.name == "focusToggle") toggles.push_back(control.object);
    }
    ASSERT_EQ(toggles.size(), 3u);
    game.Click(*toggles[1]);

    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kYoungDriverReport);
    ASSERT_TRUE(game.Press("continueButton")) << "a prospect is still in focus";
    game.AnswerPopups();
    // Points must rise for slot 1 and stay equal for its neighbours. That shows that the focus
    // came back on the same prospect, and not merely that somebody was in focus.
    EXPECT_EQ(Pool().GetProspect(0)->developmentPoints, points[0]);
    EXPECT_GT(Pool().GetProspect(1)->developmentPoints, points[1]);
    EXPECT_EQ(Pool().GetProspect(2)->developmentPoints, points[2]);
}

TEST_F(AcademyScreensTest, TheReportChartOpensBeforeThisWeekAndPinsANoteToEachTraitUntilSeen) {
    PeopleActions::ScoutProspects(game);
    game.SimulateWeekends(3);
    const TraitRule& first = TraitRuleTable::GetAll()[0];
    const TraitRule& second = TraitRuleTable::GetAll()[1];
    // A trait in a week that is worse than the one before it is bad news.
    for (const auto& prospect : Pool().GetSlots()) {
        // The ratings are 5, 4 and 40. The second is lower than the first, so its label shows the
        // down mark and the first label does not; the third week has no trait, so its label stays
        // hidden.
        if (prospect) prospect->reportEntries = {{5, first.id}, {4, second.id}, {40, TraitRule::kNone}};
    }
    game.Open(Screens::kYoungDriverList);

    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // The lambda keeps the reference to this screen and is called again after the visit home, so
    // it relies on the list being the same object when it is opened the second time.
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
    // In neighbouring weeks at much the same rating, the notes would cover each other where they were wanted.
    const auto noteRect = [&](std::string_view name) {
        return Required(screen.FindChild(name)).GetRect().GetScreenRect();
    };
    const Rect firstNote = noteRect("noteMarker0"), secondNote = noteRect("noteMarker1");
    // Rules out a note that has not been laid out, whose empty rectangle could pass the next check
    // without proving anything.
    EXPECT_GT(firstNote.height, 0);
    // One note must lie wholly above the other. Lying side by side would not pass, even though
    // such notes do not touch either.
    EXPECT_TRUE(firstNote.y >= secondNote.y + secondNote.height || secondNote.y >= firstNote.y + firstNote.height);

    const int week = Game::Current().clock->GetCurrentWeek() - Game::PlayerChampionship().GetSeasonStartWeek();
    // The chart has to be scrolled away from its start for the position to tell anything: with a
    // smaller week the share computed below would be 1 or more.
    ASSERT_GT(week, ProspectReportChart::kWeeksBeforeNow);
    const ScrollView& scroll = Required(Required(screen.FindChild("scroll")).GetComponent<ScrollView>());
    // Position 1 shows the chart from its start, and the value falls as the view moves on. The
    // view should begin kWeeksBeforeNow weeks before the present, so that many weeks, divided by
    // the whole scroll range, have been passed. The cast keeps the division from being done in
    // integers.
    const float shownShare = 1.0f - static_cast<float>(week - ProspectReportChart::kWeeksBeforeNow) /
                                        (32 - ProspectReportChart::kShownWeeks);
    EXPECT_NEAR(scroll.GetPosition(), shownShare, 0.01f);
    // Of the two markers around the present, the one numbered week - 1 is lit and the one numbered
    // week is not.
    EXPECT_TRUE(Required(Required(screen.FindChild(fmt::format("weekMarker{}", week - 1))).FindChild("highlight"))
                    .IsActiveSelf());
    EXPECT_FALSE(
        Required(Required(screen.FindChild(fmt::format("weekMarker{}", week))).FindChild("highlight")).IsActiveSelf());

    for (const auto& prospect : Pool().GetSlots()) {
        // Once a prospect counts as viewed, the label on the chart stays but the note pinned to it
        // goes. The screen is left and opened again so that it reads the flag.
        if (prospect) prospect->viewed = true;
    }
    game.Open(Screens::kHome);
    game.Open(Screens::kYoungDriverList);
    EXPECT_EQ(opacity("pointLabel1"), 1);
    EXPECT_EQ(opacity("noteMarker1"), 0);
}

// The note pinned to a week of the report chart names the trait of that week, and any trait may come up there.
TEST_F(AcademyScreensTest, EveryTraitNameFitsItsNoteOnTheReportChartInEveryLanguage) {
    PeopleActions::ScoutProspects(game);
    game.SimulateWeekends(3);
    const TraitRule& first = TraitRuleTable::GetAll()[0];
    for (const auto& prospect : Pool().GetSlots()) {
        // An entry with a trait is needed to bring noteMarker0 up at all. Its text is then
        // replaced by hand, which tries every trait without building the chart again.
        if (prospect) prospect->reportEntries = {{5, first.id}, {40, TraitRule::kNone}};
    }
    game.Open(Screens::kYoungDriverList);
    const GameObject& note =
        Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("noteMarker0"));
    // A hidden note would let the checks below pass with nothing on show.
    ASSERT_EQ(note.GetProperty("opacity").ToFloat(), 1);
    Label& name = Required(Required(note.FindChild("nameText")).GetComponent<Label>());
    YoungDriver& subject = Required(Pool().GetProspect(0));
    // Matches a text whose path runs through this note. Any other text on the page that is clipped
    // or split is left out of account.
    const auto inNote = testing::Contains(testing::HasSubstr("noteMarker0/"));
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            subject.gender = gender;
            for (const TraitRule& rule : TraitRuleTable::GetAll()) {
                SCOPED_TRACE(fmt::format("{} in {}", rule.GetNameKey(), GetLanguageName(language)));
                // The subject is set before the text is looked up, so that wording which depends
                // on gender is chosen for this driver.
                TextArgs::subject = subject;
                LocalisedText::SetText(rule.GetNameKey(), &name);
                game.Step();
                EXPECT_THAT(game.ClippedTexts(), testing::Not(inNote));
                EXPECT_THAT(game.BrokenWords(), testing::Not(inNote));
            }
        }
    }
    Localisation::SetLanguage(Language::English);
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: a note from
// x 0 to 176 and another starting at 176 give 176 < 176, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Makes a square of 22 centred on the point: Badge(100, 50) runs from 89 to 111 in x and from 39
// to 61 in y.
Rect Badge(float x, float y) {
    return {x - 11, y - 11, 22, 22};
}

TEST(ReportChartNotesTest, NotesInNeighbouringWeeksCoverNoOtherNoteNorABadgeAndStayOnTheChart) {
    constexpr Vector2 kChart{800, 480};  // Room for every note clear of the badges.
    struct Case {
        const char* name;
        std::vector<Rect> badges;
        std::vector<Vector2> sizes;
    };
    // In the first case the badges are 30 apart while a note is 176 wide, so notes centred on
    // their badges would cover each other. In the second some badges reach beyond the chart, such
    // as the one at x 0, which starts at -11; their notes must still stay inside.
    const std::vector<Case> cases = {
        {"a trait a week",
         {Badge(100, 50), Badge(130, 80), Badge(160, 60), Badge(190, 90), Badge(220, 70)},
         std::vector<Vector2>(5, {176, 60})},
        {"at the edges",
         {Badge(0, 395), Badge(25, 380), Badge(775, 5), Badge(800, 0)},
         {{176, 60}, {176, 90}, {176, 45}, {176, 60}}},
        {"around the middle", {Badge(400, 190), Badge(420, 210), Badge(440, 200)}, {{176, 75}, {176, 60}, {176, 90}}},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.name);
        // The result has one entry for each badge, in the same order, and an entry is empty where
        // no room was found.
        const auto placed = ProspectReportChart::PlaceNotes(fixture.badges, fixture.sizes, kChart);
        ASSERT_EQ(placed.size(), fixture.sizes.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            ASSERT_TRUE(placed[i]) << i;
            const Rect& note = *placed[i];
            // Placing may move a note but must not shrink it to make it fit.
            EXPECT_EQ(note.Size(), fixture.sizes[i]);
            EXPECT_TRUE(note.x >= 0 && note.y >= 0 && note.x + note.width <= kChart.x &&
                        note.y + note.height <= kChart.y)
                << i;
            // Comparing with the earlier notes alone covers each pair once.
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(note, *placed[j])) << i << " and " << j;
            for (const Rect& badge : fixture.badges) EXPECT_FALSE(Overlap(note, badge)) << i;
        }
    }
}

TEST(ReportChartNotesTest, ALoneNoteSitsAFifthOfTheChartFromItsBadgeTowardsTheMiddle) {
    // A fifth of the height of 400 is 80, so a badge at y 100 has its note centred at 180 and one
    // at 300 has it at 220. A badge exactly halfway, at 200, goes to 280. Across, the centre stays
    // at least 88, half a note, from either side: 790 becomes 712 and 10 becomes 88.
    constexpr Vector2 kChart{800, 400}, kNote{176, 60};
    const struct {
        Vector2 pin, centre;
    } cases[] = {
        {{300, 100}, {300, 180}},
        {{300, 300}, {300, 220}},
        {{790, 200}, {712, 280}},  // Kept inside the chart.
        {{10, 390}, {88, 310}},
    };
    for (const auto& [pin, centre] : cases) {
        const Rect badge = Badge(pin.x, pin.y);
        // The badge and the size are single variables, so each is passed as a pointer with a
        // length of one.
        const auto placed = ProspectReportChart::PlaceNotes({&badge, 1}, {&kNote, 1}, kChart);
        ASSERT_TRUE(placed[0]);
        EXPECT_EQ(placed[0]->Center(), centre) << pin.x << ", " << pin.y;
    }
}

TEST(ReportChartNotesTest, OnAFullChartTheOldestNotesGiveWayToTheLatest) {
    const std::vector<Rect> badges = {Badge(20, 20), Badge(40, 30), Badge(60, 25), Badge(80, 35), Badge(100, 30)};
    std::vector<Vector2> sizes(badges.size(), {176, 60});
    // A note 240 high has no place in a chart 200 high. It is dropped without keeping the others
    // from being placed.
    sizes[4] = {176, 240};  // Taller than the chart.
    // Two notes cannot sit side by side here, as 176 + 176 is more than 300. The room goes to
    // notes 2 and 3, so later entries are served before earlier ones.
    const auto placed = ProspectReportChart::PlaceNotes(badges, sizes, {300, 200});
    EXPECT_FALSE(placed[0]);
    EXPECT_FALSE(placed[1]);
    // Stops the test if either is empty, because the next line reads both.
    ASSERT_TRUE(placed[2] && placed[3]);
    EXPECT_FALSE(Overlap(*placed[2], *placed[3]));
    EXPECT_FALSE(placed[4]);
}

TEST_F(AcademyScreensTest, ProspectsScoutedInTheWinterHaveTheirChartOpenAtTheSeasonStart) {
    game.SimulateToSeasonEnd();
    game.ContinueTo(Screens::kHome);
    ASSERT_EQ(GameStateManager::CurrentId(), GameStateId::OffSeason);
    PeopleActions::ScoutProspects(game);
    ASSERT_TRUE(Pool().HasAny());
    game.Open(Screens::kYoungDriverList);

    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // Position 1 is the start of the chart.
    EXPECT_EQ(Required(Required(screen.FindChild("scroll")).GetComponent<ScrollView>()).GetPosition(), 1);
    // The loop ends at the first number for which no marker is found, so it need not know how many
    // weeks the chart has.
    for (int week = 0; const GameObject* marker = screen.FindChild(fmt::format("weekMarker{}", week)); ++week) {
        EXPECT_FALSE(Required(marker->FindChild("highlight")).IsActiveSelf()) << "week " << week + 1;
    }
}

TEST_F(AcademyScreensTest, ReleasingAProspectFromThePagesLeavesThemWithTheProspectOutOfTheProgramme) {
    PeopleActions::ScoutProspects(game);
    // Gives the pages a screen to go back to, which is where the release should end.
    game.Open(Screens::kDriverCards);
    game.Open(Screens::kYoungDriverList, Pool().GetProspect(1));
    game.Click("releaseButton");
    game.AnswerPopups();
    // The prospect can still be found in slot 1: leaving the programme sets viewed and does not
    // empty the slot. The count of unseen ones drops from 3 to 2.
    EXPECT_TRUE(Required(Pool().GetProspect(1)).viewed);
    EXPECT_EQ(Pool().CountUnseen(), 2);
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverCards);
}

TEST_F(AcademyScreensTest, TheLineUpShowsAProspectOutOfTheProgrammeInFullInEveryLanguage) {
    PeopleActions::ScoutProspects(game);
    for (int slot = 0; slot < 3; ++slot) Required(Pool().GetProspect(slot)).prospectKind = ProspectKind::Maverick;
    // Takes one prospect out of the programme, so that the line-up shows one who has left beside
    // two who are still in it.
    Pool().MarkViewed(Required(Pool().GetProspect(0)));
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        game.Open(Screens::kHome);
        game.Open(Screens::kDriverCards);
        game.StepSeconds(0.1f);
        EXPECT_THAT(game.ClippedTexts("prospectSlots"), testing::IsEmpty()) << GetLanguageName(language);
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(AcademyScreensTest, TheLineUpSetsTheLongestNamesThatCanBeTypedSmallerToKeepThePlacesWithinTheAcademyCard) {
    PeopleActions::ScoutProspects(game);
    GiveTheProspectsTheLongestNames();
    // Lets the inner rectangle stick out by up to 1.5 on each side. With the outer edge at 0, an
    // inner edge at -1 still counts as within and one at -2 does not.
    const auto within = [](const Rect& outer, const Rect& inner) {
        constexpr float kTolerance = 1.5f;
        return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
               inner.Max().x <= outer.Max().x + kTolerance && inner.Max().y <= outer.Max().y + kTolerance;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        game.ResizeWindow(width, height);
        for (const Language language : kSupportedLanguages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", GetLanguageName(language), width, height));
            Localisation::SetLanguage(language);
            game.Open(Screens::kHome);
            game.Open(Screens::kDriverCards);
            game.StepSeconds(0.1f);
            const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
            GameObject& card = Required(screen.FindChild("academyCard"));
            EXPECT_THAT(game.TextsBeyond(card), testing::IsEmpty());
            EXPECT_THAT(game.ClippedTexts("prospectSlots"), testing::IsEmpty());
            const Rect cardRect = card.GetRect().GetScreenRect();
            for (ProspectSlot* slot : screen.GetComponentsInChildren<ProspectSlot>()) {
                // TextsBeyond has dealt with the texts of the card; these parts are not texts, so
                // their rectangles are compared with the card's one by one.
                for (const char* part : {"portrait", "talentFill"}) {
                    const Rect partRect = Required(slot->GetGameObject().FindChild(part)).GetRect().GetScreenRect();
                    EXPECT_TRUE(within(cardRect, partRect)) << part << " of " << slot->GetGameObject().GetPath();
                }
            }
        }
    }
    Localisation::SetLanguage(Language::English);

    // A name of two lines keeps its size.
    Required(Pool().GetProspect(0)).SetName("Konstantin", "Brandstätter-Oberhuber");
    game.Open(Screens::kHome);
    game.Open(Screens::kDriverCards);
    game.StepSeconds(0.1f);
    EXPECT_EQ(game.DrawnTextSize("Konstantin Brandstätter-Oberhuber"), 16);
}

TEST_F(AcademyScreensTest, ThePagesTurnPastAnEmptySlotAndRoundFromTheLastProspectToTheFirst) {
    PeopleActions::ScoutProspects(game);
    // Leaves prospects in slots 0 and 2 with a gap between them.
    Pool().ReleaseSlot(1);
    YoungDriver *first = Pool().GetProspect(0), *last = Pool().GetProspect(2);
    // Asks for the current screen at each call, so it goes on working after the page has been left
    // and opened again.
    const auto shown = [] {
        const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        return Required(Required(screen.FindChild("card")).GetComponent<YoungDriverPersonCard>()).GetPerson();
    };

    game.Open(Screens::kYoungDriverList, last);
    EXPECT_EQ(shown(), last);
    // From slot 2 the next page goes round to slot 0, and the one after that skips the empty slot
    // 1 and arrives at 2.
    game.Click("prospectSelector/nextButton");
    EXPECT_EQ(shown(), first);
    game.Click("prospectSelector/nextButton");
    EXPECT_EQ(shown(), last);
    // Backwards the same holds: from slot 2 past the gap to 0, then round to 2.
    game.Click("prospectSelector/previousButton");
    EXPECT_EQ(shown(), first);
    game.Click("prospectSelector/previousButton");
    EXPECT_EQ(shown(), last);

    // With a single prospect left, the page opens on that one without being told whom to show, and
    // there is no next page to turn to.
    Pool().ReleaseSlot(0);
    game.Open(Screens::kHome);
    game.Open(Screens::kYoungDriverList);
    EXPECT_EQ(shown(), last);
    EXPECT_FALSE(game.Press("prospectSelector/nextButton"));
}

TEST_F(AcademyScreensTest, TheChosenGraduateTakesASeatForNoFee) {
    ScoutAndReachTheWinter();
    // Copied as text, because the pool is empty by the end of the test and the prospect can no
    // longer be asked for there.
    const std::string name = Pool().GetProspect(1)->name;
    const Money before = Balance();

    PeopleActions::ChooseGraduate(game, 1);
    // The screen reached by the choice carries the graduate as its data. It has to be read before
    // Continue leaves that screen.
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

TEST_F(AcademyScreensTest, TheProspectChosenOutlastsAVisitToTheOptions) {
    ScoutAndReachTheWinter();
    const std::string name = Pool().GetProspect(1)->name;
    game.Click("prospect1");
    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kYoungDriverDetail);
    // No prospect is clicked after the return, so going on works with the choice made before the
    // visit.
    game.Continue();
    game.Click("secondButton");

    const auto& graduate = Game::Current().youngDrivers->graduate;
    // Guards the next line, which reads the graduate's name.
    ASSERT_NE(graduate, nullptr) << "nobody was chosen";
    EXPECT_EQ(graduate->name, name);
}

TEST_F(AcademyScreensTest, TheSeatChosenForAGraduateOutlastsAVisitToTheOptions) {
    ScoutAndReachTheWinter();
    Team& team = Game::PlayerTeam();
    // Makes the second driver clearly the weaker one, so the screen starts on that seat and the
    // click below changes the choice.
    team.GetSeatedDriver(1).stats.AddBonusToAllAttributes(-20);
    // Keeps hold of both drivers, so that they can be compared after one of them has lost the
    // seat.
    const auto first = Share(team.GetSeatedDriver(0));
    const auto weakest = Share(team.GetSeatedDriver(1));
    PeopleActions::ChooseGraduate(game, 0);
    ASSERT_EQ(game.GetScreenName(), Screens::kDriverReplacement);
    Driver& graduate = *UiManager::get_Instance().get_CurrentScreen()->get_Data<Driver>();
    game.Click("seatSelector/nextButton");  // From the weaker driver, round to the first seat.

    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kDriverReplacement);
    game.Continue();
    game.AnswerPopups();
    // The graduate sits in the seat picked by hand and the weakest driver keeps the other. Had the
    // choice been lost, it would be the other way round.
    EXPECT_EQ(&team.GetSeatedDriver(0), &graduate);
    EXPECT_EQ(&team.GetSeatedDriver(1), weakest.get());
    EXPECT_FALSE(first->IsInPlayerTeam());
}

TEST_F(AcademyScreensTest, AGraduateWhoIsTurnedDownBecomesAnOrdinaryFreeDriver) {
    ScoutAndReachTheWinter();
    PeopleActions::ChooseGraduate(game, 0);
    game.SaveAndReload();  // The graduate is still waiting for an answer afterwards.
    PeopleActions::SitThroughReveal(game);
    // Taken after the reload and the reveal, so it refers to the graduate of the game now running.
    Driver& graduate = *UiManager::get_Instance().get_CurrentScreen()->get_Data<Driver>();
    game.Click("declineButton");
    game.AnswerPopups();

    EXPECT_FALSE(graduate.IsInPlayerTeam());
    EXPECT_NE(graduate.contract.teamStatus, DriverStatus::Reserve);
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

TEST_F(AcademyScreensTest, ChoosingNobodySendsAllThreeToTheMarket) {
    ScoutAndReachTheWinter();
    // Going on without a click on any prospect is how the player chooses nobody.
    game.Continue();
    game.AnswerPopups();

    EXPECT_EQ(std::ranges::count(Game::Current().driverMarket->GetDrivers(), true, &Driver::isPromotedProspect), 3);
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

}  // namespace

}  // namespace undercut
