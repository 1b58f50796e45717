/*
 * Drives the career set-up and the team and person editors through the interface, then checks both
 * what the screens show and what the model holds. The tests click, type and continue through the
 * shared `game` driver, and read the outcome from Game::Current() or from a team or driver held by
 * reference. Edits to a rival or a driver reach the model on Continue and are dropped on Back, so
 * several tests check the model after each way out. The language shown is global state, so the
 * tests that change it put English back at the end.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Lists.h"
#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/screens/management/editors/Pickers.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/UiPalette.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "model/database/CountryTable.h"
#include "model/database/GameDatabase.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/save/SaveSystem.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"
#include "support/game/SetupActions.h"
#include "text/Localisation.h"

namespace undercut {

using namespace SetupActions;

// The helpers here look controls up afresh through `game.Controls()`, so a list they return
// describes the screen at that moment and should be fetched again after the screen changes.
class SetupScreensTest : public GameTest {
protected:
    /// The controls whose path runs through that item, in tree order.
    std::vector<UiControl> ControlsIn(std::string_view item) const {
        std::vector<UiControl> found;
        for (const UiControl& control : game.Controls()) {
            // The slashes on both sides make this match a whole path segment: "schemeList" finds
            // what lies beneath that item, but neither an item whose name merely begins that way
            // nor the item itself when it ends the path.
            if (control.path.find(fmt::format("/{}/", item)) != std::string::npos) found.push_back(control);
        }
        return found;
    }
    /// Puts the text into the field at once, as pasting would.
    void Paste(std::string_view input, std::string_view text) {
        for (const UiControl& control : game.Controls()) {
            // Sets the text on the component directly, with no click or key presses. A name that
            // matches no control changes nothing, so a misspelt field shows up only in the
            // caller's later checks.
            if (control.name == input) Required(control.object->GetComponent<InputField>()).SetText(std::string(text));
        }
        game.Settle();
    }
    /// Continue, when blank names hold it back.
    void TryToContinue() {
        // Claims nothing about where the press leads; the caller checks the screen name
        // afterwards, since staying put is the expected result here.
        game.Press("topBar/continueButton");
        game.Settle();
    }
};

// Covers both ends of name input: spaces alone must hold the player on the screen, and unusual
// characters must reach the model unchanged.
TEST_F(SetupScreensTest, NamesAreKeptAsTypedAndBlankOnesHoldTheSetUp) {
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    Retype(game, "firstNameInput", "   ");
    TryToContinue();
    EXPECT_EQ(game.GetScreenName(), Screens::kPlayerName);

    // Braces are placeholders to fmt and angle brackets look like markup, so a name used as a
    // format string or read as a tag would come out altered. The Cyrillic letters take more than
    // one byte each in UTF-8, which would expose handling byte by byte.
    const std::string first = "Юлия", last = "<Vasilyevska{^}-Orlova>", team = "Ёлка {^<} Motorsport";
    Retype(game, "firstNameInput", first);
    Retype(game, "lastNameInput", last);
    EXPECT_TRUE(game.Shows(first + " " + last));
    game.ContinueTo(Screens::kTeamIdentity);
    Paste("teamNameInput", "  ");
    TryToContinue();
    TryToContinue();  // Past the livery, if the name were taken.
    EXPECT_EQ(game.GetScreenName(), Screens::kTeamIdentity);
    Retype(game, "teamNameInput", team);
    EXPECT_TRUE(game.Shows(team));
    game.ContinueTo(Screens::kHome);

    EXPECT_EQ(Game::Current().player->firstName, first);
    EXPECT_EQ(Game::Current().player->lastName, last);
    EXPECT_EQ(Game::PlayerTeam().name, team);
}

// The short name is the first three letters in capitals until one is typed: "Goodwin" gives GOO
// before any team name is entered, and "Falcon Works" then gives FAL.
TEST_F(SetupScreensTest, TheShortNameFollowsTheTeamNameUntilThePlayerTypesOne) {
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    Retype(game, "lastNameInput", "Goodwin");
    game.ContinueTo(Screens::kTeamIdentity);
    ASSERT_TRUE(game.Shows("GOO"));
    Retype(game, "teamNameInput", "Falcon Works");
    EXPECT_TRUE(game.Shows("FAL"));
    EXPECT_FALSE(game.Shows("GOO"));

    Retype(game, "shortNameInput", "FWX");
    // This name would give FAL again if the short name were still derived, so seeing FWX proves
    // that the typed one has taken over.
    Retype(game, "teamNameInput", "Falcon Engineering");
    EXPECT_TRUE(game.Shows("FWX"));
    game.ContinueTo(Screens::kHome);
    // The logo may be absent, so it is asserted before it is read through; without that, a failure
    // here would be undefined behaviour instead of a report.
    ASSERT_TRUE(Game::PlayerTeam().logo);
    EXPECT_EQ(Game::PlayerTeam().logo->shortName, "FWX");
}

TEST_F(SetupScreensTest, TheNameOnThePreviewIsTheNameThatIsKept) {
    // Takes the person by reference because the name is read after Continue has written it; a copy
    // would still hold the old one. The same steps serve the principal and a driver, whose screens
    // use the same field names.
    const auto previewsAsKept = [&](std::string_view screen, const Person& person) {
        // The stray spaces sit where the two names meet. Trimming just one of them would still
        // leave two spaces in the joined name, which the negative check below looks for.
        Retype(game, "firstNameInput", "Arvid ");
        Retype(game, "lastNameInput", " Quist");
        EXPECT_TRUE(game.Shows("Arvid Quist")) << screen;
        EXPECT_FALSE(game.Shows("Arvid  Quist")) << screen;
        game.Continue();
        game.AnswerPopups();
        EXPECT_EQ(person.name, "Arvid Quist") << screen;
    };
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    previewsAsKept("the principal's name", *Game::Current().player);

    game.StartCareer();
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    game.Open(Screens::kDetailTabs, &driver);
    previewsAsKept("a driver's edit", driver);
}

TEST_F(SetupScreensTest, ThePrincipalIsNamedInTheirGender) {
    // Set before the screens open, so that they are built and filled in French from the start.
    Localisation::SetLanguage(Language::French);
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    game.Click("maleToggle");
    EXPECT_TRUE(game.Shows("Directeur d'équipe"));
    game.Click("femaleToggle");
    EXPECT_TRUE(game.Shows("Directrice d'équipe"));
    game.ContinueTo(Screens::kDetailTabs);
    EXPECT_TRUE(game.Shows("Directrice d'équipe"));
    game.ContinueTo(Screens::kHome);
    EXPECT_TRUE(game.Shows("Directrice d'équipe"));
    EXPECT_TRUE(game.Shows("Modifier la directrice"));
    // Later tests look for English text, so the language must be put back. The checks above are
    // EXPECTs, which carry on after a failure and so still reach this line.
    Localisation::SetLanguage(Language::English);
}

TEST_F(SetupScreensTest, ADamagedSlotSaysWhatIsWrongInTheLanguageShown) {
    Localisation::SetLanguage(Language::French);
    // The broken file has to be in place before the slots open, as the message is looked for
    // without any further action on the slot.
    Files::WriteAtomically(App::get_Instance().saveSystem->GetSlotPath(SaveSlot::Second), "not a saved game at all");
    OpenSlots(game);
    // Both answers are taken while French is still set, because GetText follows the current
    // language. They are judged after English is restored, so the outcome of the checks cannot
    // affect the clean-up.
    const bool inFrench = game.Shows(Localisation::GetText("QZR_Frontend_SaveFileFault_NotASave"));
    const bool inEnglish = game.Shows("this is not a saved game");
    Localisation::SetLanguage(Language::English);
    EXPECT_TRUE(inFrench);
    EXPECT_FALSE(inEnglish);
}

TEST_F(SetupScreensTest, ADeleteThatTheSystemRefusesSaysWhyAndKeepsTheSlot) {
    SaveSystem& saves = *App::get_Instance().saveSystem;
    Files::WriteAtomically(saves.GetSlotPath(SaveSlot::Second), "not a saved game at all");
    // Stands for a file that the system will not delete, as on a folder that cannot be written.
    std::filesystem::create_directories(saves.GetSlotPath(SaveSlot::Second, SaveFileKind::Backup) / "in use");
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::Second, "discardButton");
    game.Click("secondButton");
    game.Settle();
    // This is the operating system's own wording for that refusal, so the reason reaches the
    // player and not just the fact of a failure.
    EXPECT_TRUE(game.Shows("Directory not empty"));
    EXPECT_FALSE(saves.IsSlotEmpty(SaveSlot::Second));
}

TEST_F(SetupScreensTest, TheFirstStepsComeBackFromTheOptionsWithWhatWasEntered) {
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    Retype(game, "firstNameInput", "Arvid");
    Retype(game, "lastNameInput", "Quist");
    // The reference follows the live profile, while the gender and portrait below are copies taken
    // before the visit to the options. Making those references too would compare the profile with
    // itself.
    const PlayerProfile& player = *Game::Current().player;
    const Gender gender = player.gender;
    const Portrait portrait = player.portrait;

    game.Click("menuButton");
    game.Click("optionsButton");
    ASSERT_EQ(game.GetScreenName(), Screens::kOptions);
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kPlayerName);
    EXPECT_TRUE(game.Shows("Arvid Quist"));
    EXPECT_EQ(player.gender, gender);
    EXPECT_EQ(player.portrait, portrait) << "the face is not drawn again";
    game.ContinueTo(Screens::kDetailTabs);
    EXPECT_EQ(player.firstName, "Arvid");
    EXPECT_EQ(player.lastName, "Quist");

    // The next step keeps its changes over the same visit.
    const DateTime birthDate = player.birthDate;
    game.Click("olderButton");
    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kDetailTabs);
    game.ContinueTo(Screens::kTeamIdentity);
    EXPECT_EQ(player.birthDate, birthDate.AddYears(-1));
}

TEST_F(SetupScreensTest, TheGenderAndFaceChosenComeBackFromTheOptionsThoughNoFirstNameIsTypedYet) {
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    const PlayerProfile& player = *Game::Current().player;
    Retype(game, "firstNameInput", "");
    // Picks whichever toggle is not the current gender, so the click is a real change no matter
    // how the profile began.
    game.Click(player.gender == Gender::Male ? "femaleToggle" : "maleToggle");
    // Copied after the toggle, so these hold the player's choice and the face that goes with it,
    // not the ones the profile started with.
    const Gender gender = player.gender;
    const Portrait portrait = player.portrait;

    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kPlayerName);
    EXPECT_EQ(player.gender, gender);
    EXPECT_EQ(player.portrait, portrait);
    EXPECT_TRUE(player.firstName.empty()) << "no name is suggested over the one cleared";
}

// Checks that a new career starts clean when another was played in the same run of the program,
// from the model's figures down to the names on the screens.
TEST_F(SetupScreensTest, ASecondCareerAfterQuittingShowsNothingOfTheFirst) {
    PlayMenuToHub(game, {.slot = SaveSlot::First, .firstName = "Arvid", .lastName = "Quist", .teamName = "Quist GP"});
    const int firstWeek = Game::Current().clock->GetCurrentWeek();
    // Moves the first career on from its opening state, so that a week, balance or event index
    // carried over would differ from the starting values expected below.
    game.SimulateWeekends(2);
    SceneLoadGameMode::SwitchToMenu();
    game.Settle();

    PlayMenuToHub(game, {.slot = SaveSlot::Second, .firstName = "Berit", .lastName = "Lund", .teamName = "Lund Works"});
    EXPECT_EQ(Game::Current().finance->GetBalance(), FinanceLedger::kStartingBalance);
    EXPECT_EQ(Game::Current().clock->GetCurrentWeek(), firstWeek);
    EXPECT_EQ(Game::PlayerChampionship().currentEventIndex, 0);
    EXPECT_EQ(Game::PlayerTeam().name, "Lund Works");
    // The player's team is checked above; this goes through the whole list, in case the first
    // career's team lingers as one of the others.
    for (const Team* team : Game::Current().teams->GetTeams()) EXPECT_NE(team->name, "Quist GP");
    for (const std::string_view screen : {Screens::kHome, Screens::kRecentFeed}) {
        game.ClickTab(screen);
        EXPECT_TRUE(game.Shows("Lund")) << screen;
        // "Quist" is both the first player's last name and part of the team name "Quist GP", so
        // one search covers either being left behind.
        EXPECT_FALSE(game.Shows("Quist")) << screen;
        EXPECT_FALSE(game.Shows("Arvid")) << screen;
    }
}

TEST_F(SetupScreensTest, CancellingThePickerKeepsTheSchemeChosenBeforeIt) {
    OpenSlots(game);
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    game.ContinueTo(Screens::kTeamIdentity);
    game.Continue();  // To the livery.
    // The position in this list is used as the scheme's number: control 2 here is compared with
    // TeamColourSchemes[2] below. Adding another control to a scheme's row would break that match.
    const std::vector<UiControl> schemes = ControlsIn("schemeList");
    ASSERT_GT(schemes.size(), 2u);
    game.Click(*schemes[2].object);
    game.Click("bodyPaint");
    const std::vector<UiControl> swatches = ControlsIn("colourList");
    ASSERT_FALSE(swatches.empty());
    // A colour is picked before cancelling, so that there is a change for the cancel to undo.
    game.Click(*swatches.front().object);
    game.Click("cancelButton");
    game.ContinueTo(Screens::kHome);

    const TeamColours& colours = Game::Current().player->teamSetup.colours;
    for (std::size_t i = 0; i < TeamColours::kLiverySlots.size(); ++i)
        EXPECT_EQ(colours[TeamColours::kLiverySlots[i]], UiPalette::TeamColourSchemes[2][i]) << i;
}

TEST_F(SetupScreensTest, APaintPickedForARivalChangesOnlyWhatThatPaintColours) {
    game.StartCareer();
    Team& rival = Game::Current().teams->FindById(3);  // Its interface colour is not its body colour.
    const TeamColours before = rival.colours;
    // If the two colours were equal, a body colour wrongly copied into the interface slot would go
    // unnoticed, so the test insists that they differ.
    ASSERT_NE(before[TeamColourSlot::Interface], before[TeamColourSlot::Livery1]);

    game.Open(Screens::kTeamIdentity, &rival);
    game.Click("Tab:liveryPanel");
    game.Click("wingPaint");
    const std::vector<UiControl> swatches = ControlsIn("colourList");
    ASSERT_GT(swatches.size(), 5u);
    game.Click(*swatches[5].object);
    game.Click("confirmButton");
    game.Continue();
    game.AnswerPopups();

    TeamColours expected = before;
    // Swatch 5 in the picker stands for entry 5 of the palette table, and the wing paint for
    // Livery4. Comparing the whole set of colours then shows that no other slot moved.
    expected[TeamColourSlot::Livery4] = GameDatabase::Get().colourPaletteTable.GetColours()[5];
    // Guards against an empty test: had the rival already worn that colour, picking it would prove
    // nothing.
    ASSERT_NE(expected, before);
    EXPECT_EQ(rival.colours, expected);
}

TEST_F(SetupScreensTest, ARivalsIdentityChangesOnlyOnContinueAndKeepsItsShortName) {
    game.StartCareer();
    Team& rival = Game::Current().teams->FindById(1);
    // HYX is deliberately not what the name would give: deriving it again from "Halcyon Works"
    // would make HAL, so the check further down can tell a kept short name from a fresh one.
    rival.logo = CustomTeamIdentity{"Halcyon", "HYX", 3};
    rival.name = "Halcyon";

    // Going back to the original identity, and then discarding, leaves the custom one in place.
    game.Open(Screens::kTeamIdentity, &rival);
    game.Click("defaultIdentityToggle");
    game.Back();
    game.AnswerPopups();
    ASSERT_TRUE(rival.logo);
    EXPECT_EQ(rival.logo->name, "Halcyon");

    game.Open(Screens::kTeamIdentity, &rival);
    Retype(game, "teamNameInput", "Halcyon Works");
    game.Continue();
    game.AnswerPopups();
    ASSERT_TRUE(rival.logo);
    EXPECT_EQ(rival.logo->name, "Halcyon Works");
    EXPECT_EQ(rival.logo->shortName, "HYX");

    // A blank name is not taken, while editing either.
    game.Open(Screens::kTeamIdentity, &rival);
    Paste("teamNameInput", "   ");
    TryToContinue();
    game.AnswerPopups();
    EXPECT_EQ(rival.logo->name, "Halcyon Works");
}

// Edits the same driver twice, first leaving by Back and then by Continue, and compares the model
// with copies taken before either visit.
TEST_F(SetupScreensTest, APersonsEditsAreWrittenOnSaveAndDiscardedOnBack) {
    game.StartCareer();
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    const std::string firstName = driver.firstName;
    const DateTime birthDate = driver.birthDate;

    game.Open(Screens::kDetailTabs, &driver);
    Retype(game, "firstNameInput", "Discarded");
    game.Click("olderButton");
    game.Back();
    game.AnswerPopups();
    EXPECT_NE(game.GetScreenName(), Screens::kDetailTabs);
    EXPECT_EQ(driver.firstName, firstName);
    EXPECT_EQ(driver.birthDate, birthDate);

    game.Open(Screens::kDetailTabs, &driver);
    Retype(game, "firstNameInput", "Kept");
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(driver.firstName, "Kept");
    // The second visit did not touch the age, so a date that differs here would mean the year
    // added in the discarded visit had leaked into this one.
    EXPECT_EQ(driver.birthDate, birthDate);
}

// The feed puts the sign before a handle: one typed with it, as the feed shows handles, is not signed twice.
TEST_F(SetupScreensTest, AHandleTypedWithItsSignIsShownWithOneSign) {
    game.StartCareer();
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    // The space after a typed sign goes with the sign, and does not stand as an underscore before the handle.
    for (const char* typed : {"@Fast Abby", " @@ Fast Abby ", "@ Fast Abby"}) {
        game.Open(Screens::kDetailTabs, &driver);
        Retype(game, "handleInput", typed);
        game.Continue();
        game.AnswerPopups();
        // For " @@ Fast Abby " the outer spaces, both signs and the space after them go, leaving
        // "Fast Abby"; the inner space becomes an underscore and the feed adds one sign, giving
        // "@Fast_Abby". Links are stripped first so that plain text is compared.
        EXPECT_EQ(LinkedTextHandler::WithoutLinks(driver.GetKeyText()), "@Fast_Abby") << typed;
    }

    game.Open(Screens::kDetailTabs, &driver);
    EXPECT_TRUE(game.Shows("Fast_Abby"));
    EXPECT_FALSE(game.Shows("@Fast_Abby")) << "the field holds the handle without its sign, as it was first shown";
}

// Some drivers come with shades that the editor's list stops short of: editing their name leaves them on.
TEST_F(SetupScreensTest, ADriversOwnShadesStayOnUntilThePlayerStepsThem) {
    game.StartCareer();
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    driver.gender = Gender::Female;
    // Set straight on the model, since the editor's own options end at 2 and could not produce
    // this value.
    driver.portrait.accessory = 4;

    game.Open(Screens::kDetailTabs, &driver);
    Retype(game, "firstNameInput", "Kept");
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(driver.portrait.accessory, 4);

    game.Open(Screens::kDetailTabs, &driver);
    game.Click("Appearance");
    EXPECT_TRUE(game.Shows("Wraparound shades"));
    const std::vector<UiControl> glasses = ControlsIn("glassesRow");
    // Searched within the glasses row alone, so a button of the same name in another row cannot be
    // pressed by mistake.
    const auto previous = std::ranges::find(glasses, "previousButton", &UiControl::name);
    ASSERT_NE(previous, glasses.end());
    game.Click(*previous->object);
    game.Continue();
    game.AnswerPopups();
    // Stepping back from 4 gives 2, not 3: a value outside the list moves to its last entry
    // instead of being counted down by one.
    EXPECT_EQ(driver.portrait.accessory, 2) << "a step lands on the last of the options";
}

TEST_F(SetupScreensTest, TheEditedFaceIsDrawnAtTheAgeBeingEdited) {
    game.StartCareer();
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    // Counts back from the game's date, not the computer's, so the driver is exactly 25 whenever
    // the test runs. One click on "olderButton" makes 26, which is where the head changes from
    // Age1 to Age2.
    driver.birthDate = Game::Current().clock->GetDate().AddYears(-25);
    // Looks up the screen, face and head on each call, so the second reading is of what is shown
    // after the click.
    const auto shownHead = [] {
        const GameObject& screen = Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject();
        const GameObject& face = Required(screen.FindChild("face"));
        return Required(Required(face.FindChild("head")).GetComponent<Image>()).GetSprite();
    };

    game.Open(Screens::kDetailTabs, &driver);
    EXPECT_THAT(shownHead(), testing::EndsWith("Age1"));
    game.Click("olderButton");
    EXPECT_THAT(shownHead(), testing::EndsWith("Age2")) << "the preview ages before the edit is saved";
    game.Back();
    game.AnswerPopups();
    EXPECT_EQ(driver.GetAge(), 25);
}

TEST_F(SetupScreensTest, ThePickedDayIsKeptWithinItsMonth) {
    // Stays empty until the picker calls back, so the later assert also proves that confirming ran
    // the callback.
    std::optional<DateTime> picked;
    DatePickerPanel& picker = PopupLayer::GetPopup<DatePickerPanel>();
    picker.Show([&](DateTime date) { picked = date; }, {}, DateTime(2001, 1, 31), 2010);
    game.Settle();
    // The wheel counts months from zero, so index 1 is February. The day held is 31, and as 2001
    // is not a leap year the date must come back as 28 February.
    Required(picker.GetGameObject().FindChild("monthWheel")).GetComponent<PickerWheel>()->ScrollToIndex(1);
    EXPECT_TRUE(game.Shows("2001"));
    game.Click("confirmButton");
    ASSERT_TRUE(picked);
    EXPECT_EQ(*picked, DateTime(2001, 2, 28));
}

TEST_F(SetupScreensTest, ACountryIsPickedByItsRegionAndThenAmongTheRegionsCountries) {
    game.StartCareer();
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    // Starts the driver in Asia, so the move to South America below changes both the region and
    // the country.
    driver.nationality.Set(CountryCode::Japan);
    game.Open(Screens::kDetailTabs, &driver);
    PickerPopup& picker = PopupLayer::GetPopup<PickerPopup>();
    const GameObject& popup = picker.GetGameObject();
    PickerWheel& regionWheel = Required(Required(popup.FindChild("regionWheel")).GetComponent<PickerWheel>());
    PickerWheel& countryWheel = Required(Required(popup.FindChild("countryWheel")).GetComponent<PickerWheel>());
    // Looks the index up in the current region's list on each call. The same index means another
    // country once the region changes, so a stored result would go stale.
    const auto chosen = [&] { return At(picker.GetRegionCountries(), countryWheel.GetSelectedIndex())->code; };

    game.Click("countryButton");
    ASSERT_TRUE(picker.get_IsOpen());
    // The region wheel's positions are the values of the Region enum, so reordering either one
    // alone would break the casts in this test.
    EXPECT_EQ(regionWheel.GetSelectedIndex(), static_cast<int>(Region::Asia)) << "it opens on the country held";
    EXPECT_EQ(chosen(), CountryCode::Japan);

    regionWheel.ScrollToIndex(static_cast<int>(Region::SouthAmerica));
    // Lets the country wheel take up the new region before its list and selection are read.
    game.Settle();
    EXPECT_EQ(picker.GetRegionCountries().size(),
              GameDatabase::Get().countryTable.FindAllByRegion(Region::SouthAmerica).size());
    EXPECT_EQ(chosen(), CountryCode::Argentina);
    EXPECT_TRUE(game.Shows("Bolivia"));
    EXPECT_FALSE(game.Shows("Kenya"));
    const auto brazil = std::ranges::find(picker.GetRegionCountries(),
                                          GameDatabase::Get().countryTable.FindByCode(CountryCode::Brazil));
    // The distance from the start of the list is the wheel's index. It holds as long as both ends
    // come from the same region's list, so the region must not change in between.
    countryWheel.ScrollToIndex(static_cast<int>(brazil - picker.GetRegionCountries().begin()));
    // Clicks the button found inside this popup rather than one found by name, as other popups use
    // the same button names.
    game.Click(Required(popup.FindChild("confirmButton")));
    EXPECT_FALSE(picker.get_IsOpen());
    EXPECT_TRUE(game.Shows("Brazil")) << "the button and the summary show the country picked";
    EXPECT_EQ(driver.nationality.GetCode(), CountryCode::Japan) << "nothing is kept before the edit is saved";

    game.Click("countryButton");
    // Leaves the wheel on another region before cancelling, so the save that follows must still
    // keep Brazil, the choice confirmed earlier.
    regionWheel.ScrollToIndex(static_cast<int>(Region::Europe));
    game.Click(Required(popup.FindChild("cancelButton")));
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(driver.nationality.GetCode(), CountryCode::Brazil);
}

TEST_F(SetupScreensTest, TheCountryWheelFollowsTheAlphabetOfTheLanguageShown) {
    // Gives a country's position in the list as ordered for the current language. The list is
    // fetched on each call, so a change of language takes effect; a code that is not found gives
    // the list's length, past every real position.
    const auto place = [](std::string_view isoCode) {
        const std::span<const Country* const> countries = GetCountriesByName();
        return std::find_if(countries.begin(), countries.end(),
                            [&](const Country* country) { return country->isoCode == isoCode; }) -
               countries.begin();
    };
    // By code UA would come before UG, so this pair shows that the order goes by the displayed
    // name.
    EXPECT_LT(place("UG"), place("UA"));  // Uganda, Ukraine, United Kingdom.
    EXPECT_LT(place("UA"), place("GB"));
    Localisation::SetLanguage(Language::German);
    EXPECT_LT(place("NO"), place("AT"));  // Norwegen, Österreich, Polen: the umlaut sorts with its vowel.
    // A comparison of bytes would put Österreich after Polen, as the first byte of Ö in UTF-8 is
    // higher than any plain letter.
    EXPECT_LT(place("AT"), place("PL"));
    Localisation::SetLanguage(Language::English);
}

}  // namespace undercut
