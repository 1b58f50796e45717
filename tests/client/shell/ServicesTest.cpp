/*
 * Runs the shell around the game, such as sound, preferences, achievements, records, sign-in, save
 * slots and cloud copies, through a GameDriver that presses buttons, steps time and reads what is
 * on screen. The tests reach the services through App's singletons and often prepare or damage
 * files in a temporary folder directly. To show what lasts, a test ends one driver's scope and
 * starts a second driver over the same folder, then fetches the services afresh from App. Saves,
 * sign-ins and downloads finish only while the game is stepped or settled, so that must come
 * between an action and the check of its outcome. The ShellTest cases use the game their fixture
 * provides.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "client/app/App.h"
#include "client/audio/AudioManager.h"
#include "client/services/AchievementBanner.h"
#include "client/services/AnalyticsService.h"
#include "client/services/CloudSaveManager.h"
#include "client/services/GameServices.h"
#include "client/services/NativeDialogs.h"
#include "client/ui/hud/BottomBarTabs.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/hub/ExperienceBar.h"
#include "engine/Ui.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProgression.h"
#include "model/save/SaveSystem.h"
#include "model/text/TextArgs.h"
#include "support/game/GameTest.h"
#include "support/game/SetupActions.h"

namespace undercut {

namespace {

// Reads the flag on the audio source itself, so a test sees that a mute has reached the component
// that plays. The component is used unchecked, so the player must carry one.
bool IsMuted(const SoundPlayer& player) {
    return player.GetComponent<AudioSource>()->IsMuted();
}

}  // namespace

TEST(Services, AFreshDataFolderReachesTheMenuWithSoundOnAndTheScreenKeptAwake) {
    const GameDriver game;
    ASSERT_EQ(game.GetScreenName(), Screens::kMainMenu);
    AudioManager& audio = AudioManager::get_Instance();
    EXPECT_TRUE(audio.musicPlayer->IsPlaying());
    // Music and effects are muted separately, so one player of each kind is checked.
    EXPECT_FALSE(IsMuted(*audio.musicPlayer));
    EXPECT_FALSE(IsMuted(*audio.popupCue));
    // A race may run for many minutes with nothing touched.
    EXPECT_TRUE(Application::IsScreenKeptAwake());
}

TEST(Services, TheMenuLinksOnlyToTheWebPagesSetInThePreferences) {
    const TemporaryDirectory data;
    // The file has to be in the folder before the driver starts. It sets up three cases: the
    // site's address is absent, the news address is a file link, and only the community's is a web
    // page.
    Files::WriteAtomically(
        data.path / "preferences.json",
        R"({"CommunityAddress": "https://example.org/paddock", "NewsAddress": "file:///etc/passwd"})");
    GameDriver game({.dataDirectory = data.path});
    std::vector<std::string> opened;
    // The opener is set for the whole process and holds a reference to the local list, so it is
    // cleared below before the list goes out of scope.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });

    EXPECT_FALSE(game.Press("siteButton"));  // Not set.
    EXPECT_FALSE(game.Press("newsButton"));  // No web page.
    // A refused address leaves a warning that names its key, so whoever edits the preferences can
    // find it. It is no error, as the last check of this test shows.
    EXPECT_THAT(game.log.warnings, testing::Contains(testing::HasSubstr("NewsAddress")));
    ASSERT_TRUE(game.Press("communityButton"));
    Application::SetUrlOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/paddock"));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(Services, OptionsExperienceAndAchievementsOutlastTheRun) {
    const TemporaryDirectory data;
    std::int64_t experience = 0;
    {
        GameDriver game({.dataDirectory = data.path});
        game.Click("optionsButton");
        // The toggle counts at once, even though the options are then left by going back. The
        // second visit does not touch it, yet the music is expected to be muted after the restart.
        // The language, in contrast, waits for confirmation.
        game.Click("musicToggle");
        game.Click("nextLanguageButton");
        game.Back();
        EXPECT_EQ(Localisation::GetLanguage(), Language::English) << "only confirming changes the language";

        PlayerProgression::Award(ExperienceEvent::Podium);
        // The total is read back rather than written out, so the test does not depend on how much
        // a podium is worth.
        experience = App::get_Instance().playerProgression->GetExperience();
        UnlockAchievement(Achievement::PartBought);
        game.StepSeconds(1);
        EXPECT_TRUE(game.Shows("Off the shelf"));

        game.Click("optionsButton");
        game.Click("effectsToggle");
        game.Click("nextLanguageButton");
        game.Continue();
        EXPECT_NE(Localisation::GetLanguage(), Language::English);
    }
    const Language chosen = Localisation::GetLanguage();
    // The language is held for the whole process and outlives the driver. Without this reset the
    // next check would pass even if the choice had never been stored.
    Localisation::SetLanguage(Language::English);
    const GameDriver game({.dataDirectory = data.path});
    EXPECT_EQ(Localisation::GetLanguage(), chosen);
    // Puts the shared language back, so that later tests find their English texts.
    Localisation::SetLanguage(Language::English);
    EXPECT_TRUE(IsMuted(*AudioManager::get_Instance().musicPlayer));
    EXPECT_TRUE(IsMuted(*AudioManager::get_Instance().popupCue));
    // Guards the comparison below, which would also hold if nothing had been awarded and both
    // totals were 0.
    EXPECT_GT(experience, 0);
    EXPECT_EQ(App::get_Instance().playerProgression->GetExperience(), experience);
    EXPECT_TRUE(IsAchievementUnlocked(Achievement::PartBought));
}

TEST(Services, ALevelReachedIsMarkedOnTheBarThoughAnotherGainFollowsAtOnce) {
    GameDriver game;
    PlayerProgression& progression = *App::get_Instance().playerProgression;
    progression.Reset();
    // The three gains come without a frame between them, so the bar has to catch up with all of
    // them and still mark the level on the way.
    progression.AddExperience(ExperienceEvent::Restored, 450, false);
    progression.AddExperience(ExperienceEvent::RaceCompleted);
    progression.AddExperience(ExperienceEvent::Podium);
    ASSERT_EQ(progression.GetLevel(), 2);

    const GameObject& bar = Required(World::FindOfType<ExperienceBar>()).GetGameObject();  // Shown by the gain.
    const Animator& levelUp = Required(Required(bar.FindChild("badgeTint")).GetComponent<Animator>());
    // The pulse may be over by the time the loop ends, so each frame is looked at and one sighting
    // is remembered. The 75 frames of 1/30 second cover 2.5 seconds.
    bool marked = false;
    for (int frame = 0; frame < 75; ++frame) {  // Up to the pause before it leaves.
        game.StepSeconds(1.0f / 30);
        marked = marked || levelUp.IsInState("Pulse");
    }
    EXPECT_TRUE(marked);
    // The level counts from its own start: 100 of the 500 it needs is 20%. The text is right only
    // once the gains have all been counted.
    EXPECT_TRUE(game.Shows("100 / 500 (20%)"));
}

// An achievement often comes with experience: its banner and the level bar leave the bars' controls and each other
// in sight.
TEST(Services, AnAchievementsBannerAndTheLevelBarCoverNeitherBarsNorEachOther) {
    GameDriver game;
    SetupActions::PlayMenuToHub(game);
    game.StepSeconds(1);
    game.Settle();
    PlayerProgression::Award(ExperienceEvent::Podium);
    UnlockAchievement(Achievement::PartBought);
    game.StepSeconds(1);
    // The picture is for a person to look at; the checks below work from the rectangles alone.
    game.SavePicture(testing::TempDir() + "achievement-banner.png");

    const Vector2 canvas = Application::GetCanvasSize();
    const Rect window{0, 0, canvas.x, canvas.y};
    const Rect banner = Required(World::FindOfType<AchievementBanner>()).GetGameObject().GetRect().GetScreenRect();
    // The far corner is tested one unit further in, so a banner that ends exactly on the window's
    // edge still counts as inside. On a canvas 1920 wide, a right edge of 1920 is tested as 1919.
    EXPECT_TRUE(window.Contains(banner.Min()) && window.Contains(banner.Max() - Vector2{1, 1}));
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with one
    // ending at 100 and the other starting there, 100 < 100 is false.
    const auto overlap = [](const Rect& one, const Rect& other) {
        return one.x < other.Max().x && other.x < one.Max().x && one.y < other.Max().y && other.y < one.Max().y;
    };
    const Rect topBar = Hud::Find()->topBar->GetGameObject().GetRect().GetScreenRect();
    const Rect tabs = Hud::Find()->bottomBar->GetTabs().GetGameObject().GetRect().GetScreenRect();
    const Rect levelBar = Required(World::FindOfType<ExperienceBar>()).GetGameObject().GetRect().GetScreenRect();
    EXPECT_FALSE(overlap(banner, topBar));
    EXPECT_FALSE(overlap(banner, levelBar));
    EXPECT_FALSE(overlap(levelBar, tabs)) << "the level bar hides the tabs";
    EXPECT_FALSE(overlap(levelBar, topBar));
}

// A season's end can bring its own achievement and a title's at once, and a design the best part's with it.
TEST(Services, AchievementsWonTogetherAreEachAnnouncedInTurn) {
    GameDriver game;
    UnlockAchievement(Achievement::PartDesigned);
    UnlockAchievement(Achievement::BestPartDesigned);
    // The looks fall 1, 5 and 9 seconds after the unlocking: the first banner alone, then the
    // second alone, then none. A change to how long a banner stays has to keep to these times or
    // move them.
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows("Drawing board"));
    EXPECT_FALSE(game.Shows("Class of the field")) << "two banners in one place";
    game.StepSeconds(4);
    EXPECT_FALSE(game.Shows("Drawing board"));
    EXPECT_TRUE(game.Shows("Class of the field"));
    game.StepSeconds(4);
    EXPECT_EQ(World::FindOfType<AchievementBanner>(), nullptr);

    UnlockAchievement(Achievement::PartBought);  // Long after: a banner of its own at once.
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows("Off the shelf"));
}

TEST(Services, AScoreIsReportedOnlyAboveTheOneHeldAndAnAchievementOnlyUntilItIsComplete) {
    const GameDriver game;
    GameServiceBase& service = App::get_Instance().gameServices->GetCurrent();
    ASSERT_TRUE(service.IsSignedIn());
    const std::array<Leaderboard, 2> boards{Leaderboard::Experience, Leaderboard::Tier1Titles};
    // Takes a position in the list above, not a leaderboard's own value, and asks the services
    // anew each time, so the result is the score held at that moment.
    const auto held = [&](int board) { return App::get_Instance().gameServices->GetScore(boards.at(board)); };
    EXPECT_TRUE(service.AddScore(boards[1], 1));
    EXPECT_EQ(held(1), 1) << "with none held";
    // Submitting names a whole score while adding builds on the one held: 1 is replaced by 3, and
    // 1 more makes 4.
    EXPECT_TRUE(service.SubmitScore(boards[1], 3));
    EXPECT_TRUE(service.AddScore(boards[1], 1));
    EXPECT_EQ(held(1), 4);
    EXPECT_TRUE(service.SubmitScore(boards[0], 2000));
    EXPECT_TRUE(service.SubmitScore(boards[0], 1500)) << "a lower score is taken but not reported";
    EXPECT_EQ(held(0), 2000);

    std::vector<Achievement> completed;
    // Locals are destroyed in reverse order, so the connection goes before the list its handler
    // writes to.
    const auto connection = service.achievementCompleted.Connect([&](Achievement each) { completed.push_back(each); });
    const Achievement achievement = Achievement::PartDesigned;
    // Progress adds up: 80 leaves the achievement open, and 30 more, 110 in all, completes it.
    service.SetAchievementProgress(achievement, 80);
    EXPECT_FALSE(service.IsAchievementUnlocked(achievement));
    service.AddAchievementProgress(achievement, 30);
    EXPECT_TRUE(service.IsAchievementUnlocked(achievement));
    // Neither a lower progress nor a second unlocking may reopen a complete achievement or
    // announce it again.
    service.SetAchievementProgress(achievement, 10);
    service.UnlockAchievement(achievement);
    EXPECT_TRUE(service.IsAchievementUnlocked(achievement)) << "a complete achievement stays complete";
    EXPECT_THAT(completed, testing::ElementsAre(achievement)) << "and is announced once";
}

TEST(Services, ARecordIsNeverShownLockedWhileAnAchievementIsUntilEarned) {
    const GameDriver game;
    GameServices& services = *App::get_Instance().gameServices;
    ASSERT_EQ(services.GetScore(Leaderboard::Tier2Titles), 0);
    // Looks the panel up on each call, because both lists open in the same popup and its rows
    // differ from one to the next.
    const auto rowIcons = [] {
        const GameObject& popup = PopupLayer::Current().FindPanel("PlatformListPopup")->GetGameObject();
        std::vector<std::string> icons;
        for (const Image* icon : Required(popup.FindChild("content")).GetComponentsInChildren<Image>(false))
            icons.push_back(icon->GetGameObject().GetProperty("source").ToString());
        return icons;
    };
    services.ShowLeaderboard(Leaderboard::Tier2Titles);
    // A single matcher here also demands exactly one row with an icon, so an empty list fails as
    // well as a locked one.
    EXPECT_THAT(rowIcons(), testing::ElementsAre(testing::Ne("icon:lock"))) << "no title yet is a record of 0";
    services.ShowAchievements();
    EXPECT_THAT(rowIcons(), testing::Contains("icon:lock"));
}

TEST(Services, ARecordGroupsItsThousandsAsTheScreensDo) {
    GameDriver game;
    // No score is submitted in this test: the gain itself has to reach the leaderboard.
    App::get_Instance().playerProgression->AddExperience(ExperienceEvent::Restored, 5'050, false);
    game.StepSeconds(1);
    App::get_Instance().gameServices->ShowLeaderboard(Leaderboard::Experience);
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows("5,050"));
}

TEST(Services, TheRecordOfTimePlayedRoundsItsMinutesAsTheTeamPrincipalsScreenDoes) {
    GameDriver game;
    game.StepSeconds(1);
    // The time is in seconds: 2,440 of them are 40 and two thirds minutes. Cutting off the
    // fraction would give 40, rounding gives 41.
    ASSERT_TRUE(ReportScore(Leaderboard::PlayTime, 40 * 60 + 40));
    App::get_Instance().gameServices->ShowLeaderboard(Leaderboard::PlayTime);
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows("41")) << "40 minutes and 40 seconds are 41 on the screen that opens the record";
}

TEST(Services, AFailedSignInRefusesReportsAndSaysSo) {
    const TemporaryDirectory data;
    // A lone brace is no complete JSON, so the account cannot be read when the driver starts and
    // the sign-in fails.
    Files::WriteAtomically(data.path / "account.json", "{");
    GameDriver game({.dataDirectory = data.path});
    EXPECT_FALSE(ReportScore(Leaderboard::PlayTime, 10));
    game.Click("achievementsButton");
    EXPECT_TRUE(game.Shows("Not signed in"));
    // Closes what the click opened, so that the slots can be reached next.
    game.AnswerPopups();

    // The careers offer no cloud, and a check asked for all the same says why and leaves nothing waiting.
    SetupActions::OpenSlots(game);
    EXPECT_FALSE(game.Shows(Localisation::GetText("Cloud.Refresh")));
    App::get_Instance().cloudSaves->RefreshWithPopup();
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows(Localisation::GetText("Cloud.NotSignedIn")));
    // A check that is refused must also take down its busy popup, or the player would be left
    // behind it.
    EXPECT_FALSE(Required(PopupLayer::Current().FindPanel("CloudBusyPopup")).get_IsOpen());
}

TEST(Services, TheBridgeServiceSaysItIsNotConnectedUntilItIs) {
    // Both outcomes go through the same steps. The checks after the connection compare with the
    // flag, so each line states what must show in one run and must not show in the other.
    for (const bool fails : {false, true}) {
        const TemporaryDirectory data;
        GameDriver game({.dataDirectory = data.path});
        // Written only after the driver has started, so the account is spoilt for the connection
        // made next and not for the start-up.
        if (fails) Files::WriteAtomically(data.path / "account.json", "{");
        GameServices& services = *App::get_Instance().gameServices;
        // No frame is stepped between this call and the request for the list, which is how the
        // request arrives while the connection is still open.
        services.UseBridge();
        ASSERT_EQ(services.GetServiceKind(), GameServiceKind::Bridge);
        services.ShowAchievements();  // Before the connection has been answered.
        game.Settle();
        EXPECT_TRUE(game.Shows(Localisation::GetText("Services.Bridge.State.1"))) << fails;
        if (fails) {
            EXPECT_TRUE(game.DeclineSystemDialog()) << "a failed connection is told at once";
        }
        game.AnswerPopups();

        game.Click("achievementsButton");
        EXPECT_EQ(game.Shows(Localisation::GetText("Services.Bridge.State.2")), fails);
        EXPECT_EQ(game.Shows("Not signed in"), fails);
        EXPECT_EQ(game.Shows(Localisation::GetText("Achievement.5.Goal")), !fails) << "the list itself";
        game.AnswerPopups();
    }
}

// The two services share the one account, whose experience the first sign-in has restored already.
TEST(Services, TheDeveloperPanelsBridgeServiceCountsNoExperienceAgainAndAnnouncesAchievements) {
    GameDriver game;
    game.StartCareer();
    PlayerProgression::Award(ExperienceEvent::Podium);
    const std::int64_t experience = App::get_Instance().playerProgression->GetExperience();
    ASSERT_GT(experience, 0);
    game.PressKey(Key::F9);
    // The second press chooses the service already in use. It must neither switch back to the
    // other one nor count the account's experience once more.
    for (int press = 0; press < 2; ++press) {
        game.Click("Bridge service");
        game.Settle();
    }
    EXPECT_EQ(App::get_Instance().gameServices->GetServiceKind(), GameServiceKind::Bridge);
    EXPECT_EQ(App::get_Instance().playerProgression->GetExperience(), experience);
    EXPECT_EQ(App::get_Instance().gameServices->GetScore(Leaderboard::Experience), experience);

    // An achievement earned through it is announced as through the other.
    UnlockAchievement(Achievement::PartBought);
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows("Off the shelf"));
}

TEST(Services, QuittingDuringASaveLetsItFinish) {
    const TemporaryDirectory data;
    {
        GameDriver game({.dataDirectory = data.path});
        game.StartCareer();
        SaveSystem& saves = *App::get_Instance().saveSystem;
        // Clears whatever starting the career may have written, so a filled slot after the restart
        // can come only from the save below.
        for (const SaveFileKind kind : {SaveFileKind::Main, SaveFileKind::Backup})
            std::filesystem::remove(saves.GetSlotPath(SaveSlot::First, kind));
        // Nothing is settled between this and quitting, so the save may still be under way when
        // the driver goes.
        ASSERT_TRUE(saves.SaveGame());
        Application::Quit();  // What closing the window does.
    }
    const GameDriver game({.dataDirectory = data.path});
    SaveSystem& saves = *App::get_Instance().saveSystem;
    saves.LoadSaveSlots();
    EXPECT_FALSE(saves.IsSlotEmpty(SaveSlot::First));
}

TEST(Services, AMissingMainFileIsNotCalledDamagedWhenTheBackupLoads) {
    const TemporaryDirectory data;
    {
        GameDriver game({.dataDirectory = data.path});
        game.StartCareer();
        SaveSystem& saves = *App::get_Instance().saveSystem;
        for (int save = 0; save < 2; ++save) {  // The second keeps the first as the backup.
            ASSERT_TRUE(saves.SaveGame());
            // Lets each save finish before the next step, so that both files are in place when the
            // main one is removed.
            game.Settle();
        }
        std::filesystem::remove(saves.GetSlotPath(SaveSlot::First));
    }
    GameDriver game({.dataDirectory = data.path});
    SetupActions::OpenSlots(game);
    SetupActions::ClickOnSlot(game, SaveSlot::First, "loadButton");
    game.WaitFor(App::IsInGame, "the backup to load");
    game.StepSeconds(0.5f);
    EXPECT_TRUE(game.Shows(Localisation::GetText("Load.Backup.Title")));
    // The notice has to give the true reason, a missing file, and not the word for a damaged one.
    EXPECT_TRUE(game.Shows(Localisation::GetEnumText(SaveFileFault::Missing)));
    EXPECT_FALSE(game.Shows("damaged"));
}

TEST(Services, ADamagedSlotOffersItsCloudCopyAndTakesItBack) {
    const TemporaryDirectory data;
    std::string career;
    {
        GameDriver game({.dataDirectory = data.path});
        game.StartCareer();
        SaveSystem& saves = *App::get_Instance().saveSystem;
        ASSERT_TRUE(saves.SaveGame());
        game.Settle();
        career = Files::Read(saves.GetSlotPath(SaveSlot::First)).value();
        // The copy is placed as a plain file, so the test depends on restoring alone and not on
        // uploading.
        Files::WriteAtomically(App::get_Instance().cloudSaves->store.GetCopyPath(SaveSlot::First), career);
        // With the backup in place the slot could still be loaded from it and would not count as
        // damaged.
        std::filesystem::remove(saves.GetSlotPath(SaveSlot::First, SaveFileKind::Backup));
        Files::WriteAtomically(saves.GetSlotPath(SaveSlot::First), "not a saved game");
    }
    GameDriver game({.dataDirectory = data.path});
    SaveSystem& saves = *App::get_Instance().saveSystem;
    SetupActions::OpenSlots(game);
    App::get_Instance().cloudSaves->RefreshWithPopup();
    game.StepSeconds(1);
    EXPECT_FALSE(game.Shows(Localisation::GetText("Cloud.NothingToRestore")));
    ASSERT_EQ(saves.GetSlotStatus(SaveSlot::First), SlotStatus::Damaged);

    SetupActions::ClickOnSlot(game, SaveSlot::First, "restoreButton");
    game.StepSeconds(1);
    EXPECT_EQ(saves.GetSlotStatus(SaveSlot::First), SlotStatus::Career);
    // The read gives an optional, so a file that cannot be read fails the comparison just as
    // different bytes do.
    EXPECT_EQ(Files::Read(saves.GetSlotPath(SaveSlot::First)), career);
    game.log.warnings.clear();
}

TEST(Services, AFailedSaveSaysWhyInThePlayersLanguage) {
    const TemporaryDirectory data;
    // In German, an English system message that slipped through would stand out; the check for
    // "directory" below looks for one.
    GameDriver game({.dataDirectory = data.path, .language = Language::German});
    game.StartCareer();
    SaveSystem& saves = *App::get_Instance().saveSystem;
    // A file where the save folder should be, which the system will not write into.
    std::filesystem::remove_all(saves.GetSaveFolder());
    // With a plain file at the folder's path no save can be created beneath it. The folder has to
    // be removed first, since a file cannot take its place.
    Files::WriteAtomically(saves.GetSaveFolder(), "");
    // The call succeeds although the save fails: it only tells that the save was begun, and the
    // failure shows once the game has settled.
    ASSERT_TRUE(saves.SaveGame());
    game.Settle();
    EXPECT_TRUE(game.Shows(Localisation::GetText("Save.Failed.Title")));
    EXPECT_TRUE(game.Shows(Localisation::GetEnumText(SaveFileFault::Unwritable)));
    EXPECT_FALSE(game.Shows("directory"));
    // The failure was provoked, so its errors are not left standing in the log.
    game.log.errors.clear();
}

TEST(Services, ACareerThatCannotBeCopiedIsToldAsACopyNotASave) {
    const TemporaryDirectory data;
    {
        GameDriver game({.dataDirectory = data.path});
        game.StartCareer();
        SaveSystem& saves = *App::get_Instance().saveSystem;
        ASSERT_TRUE(saves.SaveGame());
        game.Settle();
        // Cut inside the game, so that the header still lists the career, with no backup to copy instead.
        std::filesystem::remove(saves.GetSlotPath(SaveSlot::First, SaveFileKind::Backup));
        const std::string bytes = Files::Read(saves.GetSlotPath(SaveSlot::First)).value();
        // Keeps the first nine tenths, so of 1,000 bytes 900 remain. Multiplying before dividing
        // loses at most one byte to rounding.
        Files::WriteAtomically(saves.GetSlotPath(SaveSlot::First), bytes.substr(0, bytes.size() * 9 / 10));
    }
    GameDriver game({.dataDirectory = data.path});
    SetupActions::OpenSlots(game);
    SetupActions::ClickOnSlot(game, SaveSlot::First, "copyButton");
    game.StepSeconds(0.5f);
    game.Click("confirmButton");
    game.StepSeconds(0.5f);
    // The message takes its details from this shared argument, so it must be filled before the
    // text is fetched, or the expected wording would lack the path and the reason.
    TextArgs::text2 = App::get_Instance().saveSystem->GetSlotPath(SaveSlot::First).string() + ": " +
                      Localisation::GetEnumText(SaveFileFault::Damaged);
    EXPECT_TRUE(game.Shows(Localisation::GetText("Slots.Copy.Failed"))) << "which file, and what is wrong with it";
    EXPECT_TRUE(game.Shows(Localisation::GetText("Slots.Copy.Failed.Title")));
    EXPECT_FALSE(game.Shows(Localisation::GetText("Save.Failed.Title")));
    // A copy that fails must leave nothing behind in the slot it was meant for.
    EXPECT_TRUE(App::get_Instance().saveSystem->IsSlotEmpty(SaveSlot::Second));
}

using ShellTest = GameTest;

TEST_F(ShellTest, EachDialogRunsItsOwnAnswerOnce) {
    std::string answers;
    // A std::function rather than a plain lambda, because the body calls itself by name. The
    // answers run after this call has returned, so they copy the dialog's name and refer only to
    // variables that live until the test ends.
    std::function<void(const std::string&)> ask = [&](const std::string& name) {
        NativeDialogs::ShowDialog(
            name, "?", "Yes " + name, "No " + name,
            [&, name] {
                answers += "+" + name;
                if (name == "B") ask("C");  // Asked from within an answer, it keeps its own.
            },
            [&, name] { answers += "-" + name; });
    };
    ask("A");
    ask("B");
    // The latest question is answered first. B was asked over A, its answer asks C over A again,
    // and A comes last, which gives "+B-C-A".
    for (const char* label : {"Yes B", "No C", "No A"}) {
        game.StepSeconds(0.5f);
        game.Click(label);
    }
    EXPECT_EQ(answers, "+B-C-A");
}

TEST_F(ShellTest, ADamagedCloudCopyLeavesItsSlotAsItWasAndSaysSo) {
    game.StartCareer();
    SaveSystem& saves = *App::get_Instance().saveSystem;
    ASSERT_TRUE(saves.SaveGame());
    game.Settle();
    const std::optional<std::string> before = Files::Read(saves.GetSlotPath(SaveSlot::First));
    // The value is used without a check from here on, so the test has to stop if the slot could
    // not be read.
    ASSERT_TRUE(before);

    CloudSaveManager& cloud = *App::get_Instance().cloudSaves;
    // Half a career is still a file the cloud lists, so the damage can come to light only when the
    // copy is fetched.
    Files::WriteAtomically(cloud.store.GetCopyPath(SaveSlot::First), before->substr(0, before->size() / 2));
    cloud.Refresh();
    game.StepSeconds(1);
    // True means only that the download has begun; its outcome comes with the frames stepped next.
    ASSERT_TRUE(cloud.Download(SaveSlot::First));
    game.StepSeconds(1);
    EXPECT_EQ(Files::Read(saves.GetSlotPath(SaveSlot::First)), before);
    EXPECT_TRUE(game.Shows(Localisation::GetText("Cloud.BadCopy")));
}

TEST_F(ShellTest, ASoundCloudCopyWithNowhereToGoSaysWhyAndLeavesItsSlot) {
    game.StartCareer();
    SaveSystem& saves = *App::get_Instance().saveSystem;
    ASSERT_TRUE(saves.SaveGame());
    game.Settle();
    CloudSaveManager& cloud = *App::get_Instance().cloudSaves;
    // The first slot's career serves as the copy for the second. It has to be read before the save
    // folder is removed below.
    Files::WriteAtomically(cloud.store.GetCopyPath(SaveSlot::Second),
                           Files::Read(saves.GetSlotPath(SaveSlot::First)).value());
    std::filesystem::remove_all(saves.GetSaveFolder());
    Files::WriteAtomically(saves.GetSaveFolder(), "");  // A file where the saves should go.

    cloud.Refresh();
    game.StepSeconds(1);
    ASSERT_TRUE(cloud.Download(SaveSlot::Second));
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows(Localisation::GetEnumText(SaveFileFault::Unwritable)));
    EXPECT_FALSE(game.Shows("directory")) << "the system's own words";
    EXPECT_FALSE(game.Shows(Localisation::GetText("Cloud.BadCopy")));
    // The failed download must not clear the obstacle out of the way by itself.
    EXPECT_TRUE(std::filesystem::is_regular_file(saves.GetSaveFolder()));
}

// A damaged slot still looks like a career: by its header, which reads, or by its backup.
TEST_F(ShellTest, AnUploadReplacesTheCloudCopyOnlyWithACareerThatLoads) {
    game.StartCareer();
    SaveSystem& saves = *App::get_Instance().saveSystem;
    CloudSaveManager& cloud = *App::get_Instance().cloudSaves;
    // Settles before reading, so the bytes are those of the finished save. A file that cannot be
    // read gives an empty string.
    const auto save = [&] {
        EXPECT_TRUE(saves.SaveGame());
        game.Settle();
        return Files::Read(saves.GetSlotPath(SaveSlot::First)).value_or("");
    };
    const std::string earlier = save();
    const std::string latest = save();
    // If two saves were identical, the cloud's content could not show whether the upload had
    // replaced it.
    ASSERT_NE(earlier, latest);
    const auto cloudCopy = [&] { return Files::Read(cloud.store.GetCopyPath(SaveSlot::First)).value_or(""); };

    const struct {
        const char* damage;
        const char* message;
    } cases[] = {{"", "Cloud.Uploaded"}, {"cut short", "Cloud.DamagedSlot"}, {"gone", "Cloud.DamagedSlot"}};
    // The cloud starts with the older career. The first case must replace it with the latest, and
    // the two damaged cases must then leave that one alone.
    Files::WriteAtomically(cloud.store.GetCopyPath(SaveSlot::First), earlier);
    // The cases build on one another and keep their order: each finds the slot and the cloud as
    // the one before left them.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        // A view compares the characters; comparing the bare pointers with == would compare
        // addresses.
        const std::string_view damage = each.damage;
        if (damage == "cut short")
            Files::WriteAtomically(saves.GetSlotPath(SaveSlot::First), latest.substr(0, latest.size() * 9 / 10));
        if (damage == "gone") std::filesystem::remove(saves.GetSlotPath(SaveSlot::First));  // Listed from the backup.
        cloud.Upload(SaveSlot::First);
        game.StepSeconds(0.5f);
        // The question does not have to come up in every case, so it is answered only if it is
        // there.
        if (game.Shows(Localisation::GetText("Common.Yes"))) game.Click(Localisation::GetText("Common.Yes"));
        game.StepSeconds(1);
        // Compared inside EXPECT_TRUE so that a failure does not print two whole saved games.
        EXPECT_TRUE(cloudCopy() == latest) << "the cloud holds the last career that loads";
        // Fills the number into the expected message, so it must be set before the text is
        // fetched.
        TextArgs::number = 1;
        EXPECT_TRUE(game.Shows(Localisation::GetText(each.message)));
        game.Click(Localisation::GetText("Common.Ok"));
    }
}

// Two machines uploaded the same slot, and the synchronising tool kept both under names of its own.
TEST_F(ShellTest, RivalCloudCopiesOfASlotLeaveTheNewestUnderTheSlotsName) {
    namespace fs = std::filesystem;
    CloudSaveManager& cloud = *App::get_Instance().cloudSaves;
    const fs::path copy = cloud.store.GetCopyPath(SaveSlot::First);
    const fs::path folder = copy.parent_path();
    const fs::file_time_type now = fs::file_time_type::clock::now();
    const struct {
        fs::path file;
        const char* bytes;
        std::chrono::hours age;
    } copies[] = {{copy, "middle", std::chrono::hours(1)},
                  {folder / "First.laptop.cloud", "newest", std::chrono::hours(0)},
                  {folder / "First.desk.cloud", "oldest", std::chrono::hours(2)},
                  {folder / "Fourth.cloud", "of no slot", std::chrono::hours(0)}};
    for (const auto& each : copies) {
        Files::WriteAtomically(each.file, each.bytes);
        // Writing stamps a file with the present time, so the age is set afterwards. The stamps
        // lie whole hours apart, which leaves no doubt about the newest.
        fs::last_write_time(each.file, now - each.age);
    }

    cloud.Refresh();
    game.StepSeconds(1);
    EXPECT_EQ(Files::Read(copy), "newest");
    std::vector<std::string> left;
    for (const fs::path& file : fs::directory_iterator(folder)) left.push_back(file.filename().string());
    // The rivals are gone once the newest has taken the slot's name. A file that belongs to no
    // slot stays, although it is as new as the winner.
    EXPECT_THAT(left, testing::UnorderedElementsAre("First.cloud", "Fourth.cloud"));
    EXPECT_TRUE(cloud.HasCloudCopy(SaveSlot::First));
    EXPECT_FALSE(cloud.HasCloudCopy(SaveSlot::Second));
    EXPECT_FALSE(cloud.HasCloudCopy(SaveSlot::Third));
}

TEST_F(ShellTest, CheckingTheCloudWithNothingToRestoreSaysSo) {
    game.StartCareer();
    ASSERT_TRUE(App::get_Instance().saveSystem->SaveGame());
    game.Settle();
    CloudSaveManager& cloud = *App::get_Instance().cloudSaves;
    cloud.RefreshWithPopup();
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows(Localisation::GetText("Cloud.NothingToRestore")));
}

TEST_F(ShellTest, ACuePlaysEveryClipBeforeAnyAgain) {
    SoundPlayer& cue = *AudioManager::get_Instance().radioCue;
    cue.clips = {"a", "b", "c"};
    // The bag has to be filled again after the clips are replaced, so that it holds the positions
    // of these three.
    cue.RefillShuffleBag();
    for (int round = 0; round < 5; ++round) {
        // Three draws make one round and must give each position once, in any order. The bag is
        // not refilled here between the five rounds, so it has to renew itself.
        const std::array drawn{cue.TakeRandomClipIndex(), cue.TakeRandomClipIndex(), cue.TakeRandomClipIndex()};
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(0, 1, 2));
    }
}

TEST_F(ShellTest, CuesStopFadeAndMuteOnlyAsAsked) {
    AudioManager& audio = AudioManager::get_Instance();
    SoundPlayer& music = *audio.musicPlayer;
    SoundPlayer& engines = *audio.buttonCue;  // A looping effect.
    const AudioSource& musicSource = *music.GetComponent<AudioSource>();
    ASSERT_TRUE(music.IsPlaying());
    const int plays = music.playCount;
    const float volume = musicSource.GetVolume();
    music.Play(1, 1.5f);
    EXPECT_EQ(music.playCount, plays) << "a loop that plays is not started again";
    EXPECT_EQ(musicSource.GetVolume(), volume);

    engines.Play(0);
    // A fade of 0 seconds must not stop the loop within the call itself; no frame is stepped
    // before the check.
    engines.FadeOut(0);
    EXPECT_TRUE(engines.IsPlaying());
    audio.StopAll();
    EXPECT_FALSE(engines.IsPlaying());
    EXPECT_TRUE(music.IsPlaying()) << "only the effects stop";

    engines.Play(0);
    audio.MuteCategory(SoundCategory::Music);
    EXPECT_TRUE(IsMuted(music));
    EXPECT_TRUE(music.IsPlaying()) << "muted music plays on unheard";
    EXPECT_FALSE(IsMuted(engines));
    audio.UnmuteCategory(SoundCategory::Music);
    EXPECT_FALSE(IsMuted(music));

    // Fades run on the window's clock, so a paused game does not hold them up.
    game.StartCareer();
    Game::Current().clock->Pause(PauseReason::Player);
    music.FadeOut(1.5f);
    // The looks lie on either side of the fade's end at 1.5 seconds: after 1.4 it still plays,
    // after 1.6 it has stopped.
    game.StepSeconds(1.4f);
    EXPECT_TRUE(music.IsPlaying());
    game.StepSeconds(0.2f);
    EXPECT_FALSE(music.IsPlaying());

    // A loop that is asked to play while it fades out plays on, rather than stop once the fade ends.
    music.Play(0);
    music.FadeOut(1.5f);
    game.StepSeconds(0.5f);
    music.Play(0);
    // This passes the end the fade would have had: 0.5 and 2 make 2.5 seconds against 1.5.
    game.StepSeconds(2);
    EXPECT_TRUE(music.IsPlaying());
    // The cancelled fade must also give back the full volume, not leave the music at the level it
    // had sunk to.
    EXPECT_EQ(musicSource.GetVolume(), volume);
}

}  // namespace undercut
