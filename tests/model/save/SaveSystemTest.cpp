#include "model/save/SaveSystem.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "base/Files.h"
#include "base/Time.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/GameClock.h"
#include "model/people/team/Team.h"
#include "model/save/SaveFile.h"
#include "model/save/SaveSlotInfo.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/ChampionshipTeamTracker.h"
#include "support/base/TemporaryDirectory.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

/// While it lives, no file can grow past a kilobyte.
class FullDisk {
public:
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit{1024, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit oldLimit{};
    void (*oldHandler)(int);
};

class SaveSystemTest : public CareerTest {
protected:
    static constexpr SaveSlot kSlot = SaveSlot::Second;

    SaveSystemTest() { saves.currentSlot = kSlot; }

    /// Saves are told apart by the week of the game.
    void SaveInWeek(int week) {
        game().clock->AdvanceToWeek(week, 2017);
        ASSERT_TRUE(saves.SaveGame());
        saves.FinishNow();
    }

    /// 0 when the load fails.
    int LoadWeek() {
        saves.LoadSaveSlots();
        saves.LoadGame(kSlot);
        saves.FinishNow();
        return Game::HasGame() ? game().clock->GetCurrentWeek() : 0;
    }

    std::string ReadMain() const { return Files::Read(saves.GetSlotPath(kSlot)).value(); }
    void WriteMain(const std::string& bytes) const { Files::WriteAtomically(saves.GetSlotPath(kSlot), bytes); }

    std::pair<std::string, std::string> DecodeMain() const {
        std::istringstream file(ReadMain());
        return {SaveFile::DecodeHeader(file), SaveFile::DecodeGame(file)};
    }

    TemporaryDirectory directory;
    SaveSystem saves{directory.path};
    int failuresShown = 0;
    Connection onSaveFailed = saves.saveFailed.Connect([this] { ++failuresShown; });
    Connection onLoadFailed = saves.loadFailed.Connect([this] { ++failuresShown; });
};

TEST_F(SaveSystemTest, ALoadedGameSavesAsItWas) {
    const auto withoutPlayTime = [](std::string json) {
        const std::size_t start = json.find("\"playTime");
        return json.erase(start, json.find(',', start) - start);
    };
    Career::FinishSeason();
    Career::PlayOffSeason();
    Career::PlayWeekend();
    saves.SaveGame();
    saves.FinishNow();
    const std::string first = DecodeMain().second;
    const auto staffRanking = [] {
        std::vector<std::pair<int, float>> ranking;
        for (const auto& entry : Game::PlayerChampionship().runner->teamTracker->GetEntries())
            ranking.emplace_back(entry.teamId, entry.value);
        return ranking;
    };
    const auto rankingBefore = staffRanking();

    ASSERT_EQ(LoadWeek(), 12);
    EXPECT_EQ(staffRanking(), rankingBefore) << "the rivals' staff was drawn again";
    saves.SaveGame();
    saves.FinishNow();

    EXPECT_TRUE(withoutPlayTime(DecodeMain().second) == withoutPlayTime(first));
    EXPECT_EQ(saves.GetMostRecentSlot(), kSlot);
    EXPECT_EQ(saves.GetSlotInfo(kSlot)->GetSeasonNumber(), 2);
    EXPECT_EQ(saves.GetSlotInfo(kSlot)->teamName, team().name);
}

TEST_F(SaveSystemTest, SavesTheNextStateAndHoldsItsScreenForTwoSeconds) {
    const Connection enterNextState = saves.saveStarting.Connect([this] {
        game().clock->AdvanceToWeek(20, 2017);
        EXPECT_FALSE(saves.SaveGame());
    });
    saves.SaveGame();
    while (saves.GetState() == SaveState::Saving) std::this_thread::yield();

    Time::Advance(1.9f);
    saves.Update();
    EXPECT_EQ(saves.GetState(), SaveState::Saved);
    Time::Advance(0.2f);
    saves.Update();
    EXPECT_EQ(saves.GetState(), SaveState::Idle);
    EXPECT_EQ(LoadWeek(), 20);
}

TEST_F(SaveSystemTest, ADamagedMainFileGivesWayToTheBackup) {
    SaveInWeek(11);
    SaveInWeek(12);
    const std::string sound = ReadMain();
    const auto [header, body] = DecodeMain();

    for (const std::string& damaged :
         {std::string(), sound.substr(0, 30), sound.substr(0, sound.size() - 1), SaveFile::Encode("null", body),
          SaveFile::Encode("{}", body), SaveFile::Encode(header, body.substr(0, body.size() / 2)),
          SaveFile::Encode(header, "{}")}) {
        WriteMain(damaged);
        EXPECT_EQ(LoadWeek(), 11) << damaged.size();
        EXPECT_EQ(ReadMain(), Files::Read(saves.GetSlotPath(kSlot, SaveFileKind::Backup)));
    }
    std::filesystem::remove(saves.GetSlotPath(kSlot));
    EXPECT_EQ(LoadWeek(), 11);
}

TEST_F(SaveSystemTest, ADamagedMainFileNeverBecomesTheBackup) {
    SaveInWeek(11);
    SaveInWeek(12);
    WriteMain(ReadMain().substr(0, 5000));
    SaveInWeek(13);

    WriteMain("");
    EXPECT_EQ(LoadWeek(), 11);
}

TEST_F(SaveSystemTest, FailedSavesAreReportedAndLoseNothing) {
    SaveInWeek(11);
    SaveInWeek(12);
    {
        const FullDisk fullDisk;
        SaveInWeek(13);
        SaveInWeek(14);
    }
    EXPECT_EQ(failuresShown, 2);
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 2u);

    EXPECT_EQ(LoadWeek(), 12);
    WriteMain("");
    EXPECT_EQ(LoadWeek(), 11);
}

TEST_F(SaveSystemTest, ACareerWithoutATeamIsNotSaved) {
    Game::CreateNewGame(GameKind::Career);
    EXPECT_FALSE(saves.SaveGame());
    EXPECT_EQ(saves.GetState(), SaveState::Idle);
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
}

TEST_F(SaveSystemTest, SlotsAreCopiedImportedAndDeleted) {
    SaveInWeek(11);
    SaveInWeek(12);
    EXPECT_TRUE(saves.CopySlot(kSlot, SaveSlot::Third));

    // A bad copy leaves both files of the slot as they were, even one that unpacks but does not read back.
    const auto readSlot = [&] {
        return std::pair(ReadMain(), Files::Read(saves.GetSlotPath(kSlot, SaveFileKind::Backup)));
    };
    const auto before = readSlot();
    const auto [header, body] = DecodeMain();
    for (const std::string& bad :
         {ReadMain().substr(0, 5000), SaveFile::Encode(header, body.substr(0, body.size() / 2))}) {
        EXPECT_FALSE(saves.ImportSlot(kSlot, bad));
        EXPECT_FALSE(saves.ImportSlot(SaveSlot::First, bad));
    }
    EXPECT_EQ(readSlot(), before);
    EXPECT_TRUE(saves.HasEmptySlot());
    EXPECT_TRUE(saves.ImportSlot(SaveSlot::First, ReadMain()));
    EXPECT_FALSE(saves.HasEmptySlot());
    EXPECT_EQ(saves.GetMostRecentSlot(), SaveSlot::First);

    saves.DeleteSlot(kSlot);
    EXPECT_TRUE(saves.IsSlotEmpty(kSlot));
}

TEST_F(SaveSystemTest, AMutatedGameLoadsOrIsRefused) {
    Career::PlayWeekend();
    SaveInWeek(13);
    const auto [header, body] = DecodeMain();
    const std::array replacements = {"null", "-1", "0", "3", "99999", "2147483647", "[]", "{}", "\"x\"", "1e39"};

    std::mt19937 random(static_cast<unsigned>(GTEST_FLAG_GET(random_seed)));
    for (int attempt = 0; attempt < 25; ++attempt) {
        // Replaces one number, which may be a value, an index or the id of another object.
        const std::size_t start = body.find_first_of("0123456789", random() % (body.size() * 99 / 100));
        const std::size_t length = body.find_first_not_of("0123456789.", start) - start;
        WriteMain(SaveFile::Encode(
            header, std::string(body).replace(start, length, replacements.at(random() % replacements.size()))));

        failuresShown = 0;
        LoadWeek();
        EXPECT_EQ(failuresShown, Game::HasGame() ? 0 : 1);
    }
    log.errors.clear();
}

TEST_F(SaveSystemTest, DISABLED_ACareerSurvivesItsProcessBeingKilledInMidSave) {
    SaveInWeek(20);
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) SaveInWeek(20);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 150'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_EQ(LoadWeek(), 20) << "after kill " << attempt;
    }
}

}  // namespace
}  // namespace undercut
