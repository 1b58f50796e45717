/*
 * Runs careers through SaveSystem on real files in a temporary directory, and checks what it
 * lists, loads, keeps and reports when files or the disk fail. SaveGame starts a save and
 * FinishNow completes it; failures and backup notices arrive through signals that the fixture
 * records. Saves are told apart by week, so the week that a load gives back shows whether the main
 * file or the backup was read. Tests damage the files directly, then call LoadSaveSlots to have
 * the slots listed afresh.
 */
#include "model/save/SaveSystem.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "base/Archive.h"
#include "base/Files.h"
#include "base/Log.h"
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

using std::filesystem::path;

/// While it lives, no file can grow past a kilobyte.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default; once that is
    // ignored, the write fails with EFBIG instead. The limit holds for the whole process,
    // whichever thread writes, so a save has to be finished while this object lives.
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Only the soft limit drops. An unprivileged process that lowered the hard one could not
        // raise it again, and the destructor has to.
        const rlimit limit{1024, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes first: with the old handler back while the limit still held, a write
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit oldLimit{};
    void (*oldHandler)(int);
};

// A career with a SaveSystem of its own. The members that record failures and notices keep their
// values through a whole test, so a test that goes through several cases resets them before each
// load that it checks.
class SaveSystemTest : public CareerTest {
protected:
    static constexpr SaveSlot kSlot = SaveSlot::Second;

    SaveSystemTest() { saves.currentSlot = kSlot; }

    /// Saves are told apart by the week of the game.
    void SaveInWeek(int week) {
        game().clock->AdvanceToWeek(week, 2017);
        // True means that the save has started, not that it will succeed: on a full disk this
        // still passes, and the failure comes through saveFailed. After FinishNow the files and
        // the recorded failure are settled.
        ASSERT_TRUE(saves.SaveGame());
        saves.FinishNow();
    }

    /// A fresh career saved twice: its slot's backup holds week 11 and its main file week 12.
    void SaveAFreshCareerTwice() {
        Career::Start();
        // Clears away whatever an earlier case left, folders and other slots included. Week 11
        // then has no main file to set aside, and week 12 sets week 11 aside as the backup.
        std::filesystem::remove_all(saves.GetSaveFolder());
        SaveInWeek(11);
        SaveInWeek(12);
    }

    /// 0 when the load fails.
    int LoadWeek(SaveSlot slot = kSlot) {
        // Lists first, so that files which a test has just changed are seen. A failed load leaves
        // no game at all, not even the one that was running, so HasGame tells whether it worked.
        saves.LoadSaveSlots();
        saves.LoadGame(slot);
        saves.FinishNow();
        return Game::HasGame() ? game().clock->GetCurrentWeek() : 0;
    }

    std::string ReadMain() const { return Files::Read(saves.GetSlotPath(kSlot)).value(); }
    void WriteMain(const std::string& bytes) const { Files::WriteAtomically(saves.GetSlotPath(kSlot), bytes); }

    std::pair<std::string, std::string> DecodeMain() const {
        std::istringstream file(ReadMain());
        return {SaveFile::DecodeHeader(file), SaveFile::DecodeGame(file)};
    }

    /// Edits the members of the first saved object of the type for which `edit` returns true.
    void EditGame(std::string_view type, const std::function<bool(nlohmann::json&)>& edit) const {
        // The body's "objects" are rows of a type name and its members. The search does the
        // editing: `edit` gets each row of the type in place until it returns true, and later rows
        // stay as they are. An `edit` that returns false must not have changed its row, since the
        // whole document is written back. The header is kept and the lengths are encoded anew, so
        // the damage lies in the game's content alone. When no row is accepted, the test fails and
        // the file is not written.
        const auto [header, body] = DecodeMain();
        nlohmann::json json = nlohmann::json::parse(body);
        const auto edited =
            std::ranges::find_if(json["objects"], [&](nlohmann::json& row) { return row[0] == type && edit(row[1]); });
        ASSERT_NE(edited, json["objects"].end()) << "no " << type << " to edit";
        WriteMain(SaveFile::Encode(header, json.dump()));
    }

    /// The files of the save folder by name; a file that cannot be read stands as empty.
    std::map<std::string, std::string> ReadFolder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(saves.GetSaveFolder())) {
            if (entry.is_regular_file()) files[entry.path().filename()] = Files::Read(entry.path()).value_or("");
        }
        return files;
    }

    // The order of these members matters. The directory must exist before the SaveSystem that is
    // given its path, and destruction runs backwards: the connections go first, then the records
    // that their handlers write to, then the SaveSystem, then the directory.
    TemporaryDirectory directory;
    SaveSystem saves{directory.path};
    int failuresShown = 0;
    std::optional<SaveFailure> lastFailure;
    std::optional<BackupLoaded> backupNotice;
    Connection onSaveFailed = saves.saveFailed.Connect([this](const SaveFailure& failure) {
        ++failuresShown;
        lastFailure = failure;
    });
    Connection onLoadFailed = saves.loadFailed.Connect([this](const SaveFailure& failure) {
        ++failuresShown;
        lastFailure = failure;
    });
    Connection onBackupLoaded =
        saves.backupLoaded.Connect([this](const BackupLoaded& notice) { backupNotice = notice; });
};

TEST_F(SaveSystemTest, ALoadedGameSavesAsItWas) {
    // Cuts from the key up to the next comma, so {"playTime":12.5,"x":1} becomes {,"x":1}: no
    // longer JSON, but enough for comparing text. If the key is not found, erase throws, so the
    // comparison cannot pass without it.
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
    // Taken before LoadWeek replaces the running game; the lambda looks the game up anew at each
    // call.
    const auto rankingBefore = staffRanking();

    ASSERT_EQ(LoadWeek(), 12);
    EXPECT_EQ(staffRanking(), rankingBefore) << "the rivals' staff was drawn again";
    saves.SaveGame();
    saves.FinishNow();

    // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole games.
    EXPECT_TRUE(withoutPlayTime(DecodeMain().second) == withoutPlayTime(first));
    EXPECT_EQ(saves.GetMostRecentSlot(), kSlot);
    EXPECT_EQ(saves.GetSlotInfo(kSlot)->GetSeasonNumber(), 2);
    EXPECT_EQ(saves.GetSlotInfo(kSlot)->teamName, team().name);
}

TEST_F(SaveSystemTest, SavesTheNextStateAndHoldsItsScreenForTwoSeconds) {
    // The signal fires inside SaveGame, before the game is written: the week 20 set here is what
    // the load at the end gives back. A second SaveGame from the handler is refused, because one
    // is already under way.
    const Connection enterNextState = saves.saveStarting.Connect([this] {
        game().clock->AdvanceToWeek(20, 2017);
        EXPECT_FALSE(saves.SaveGame());
    });
    saves.SaveGame();
    while (saves.GetState() == SaveState::Saving) std::this_thread::yield();

    // 1.9 seconds leave the state at Saved, and 0.2 more make 2.1, past the two seconds, so the
    // next Update turns it to Idle.
    Time::Advance(1.9f);
    saves.Update();
    EXPECT_EQ(saves.GetState(), SaveState::Saved);
    Time::Advance(0.2f);
    saves.Update();
    EXPECT_EQ(saves.GetState(), SaveState::Idle);
    EXPECT_EQ(LoadWeek(), 20);
}

/// Each kind of damage, as the slot list shows it and as a load takes it. No file is ever lost: listing changes
/// nothing, and a load that falls back on the backup keeps the damaged file beside it.
TEST_F(SaveSystemTest, DamagedSavesAreListedLoadedAndKept) {
    constexpr int kFails = 0;
    const auto removeBackup = [this] { std::filesystem::remove(saves.GetSlotPath(kSlot, SaveFileKind::Backup)); };
    const auto editDriver = [this](const std::function<void(nlohmann::json&)>& edit) {
        EditGame("Driver", [&](nlohmann::json& driver) { return edit(driver), true; });
    };
    // A damage that cuts every object of a type off from what it belongs to.
    const auto unlinked = [this](std::string type, std::string link) {
        // The strings are captured by value, because the returned function runs long after this
        // call has ended. The edit accepts the first object of the type that it is given, so one
        // link is set to null.
        return [this, type, link] {
            EditGame(type, [&](nlohmann::json& object) { return object[link] = nullptr, true; });
        };
    };
    // A reference to a rival team, which is run by its production.
    const auto aRival = [this] {
        nlohmann::json rival;
        // An edit used for reading: it copies the reference out and accepts the row unchanged. The
        // main file is still written back, with the same content.
        EditGame("ProductionProcess", [&](nlohmann::json& production) { return rival = production["team"], true; });
        return rival;
    };
    struct DamageCase {
        std::string name;
        std::function<void()> damage;
        // What the list shows before any load. Listing goes by the header, so damage to the game
        // alone still shows as a career, and comes to light only when the load falls back on week
        // 11.
        SlotStatus listed;
        int loadedWeek;  // 11 is the backup's, 12 the main file's.
    };
    const std::vector<DamageCase> cases = {
        {"unreadable, no backup",
         [&] {
             removeBackup();
             // Root reads any file, so there a folder in its place stands for one that the system will not give.
             const auto main = saves.GetSlotPath(kSlot);
             if (geteuid() != 0) return std::filesystem::permissions(main, std::filesystem::perms::none);
             std::filesystem::remove(main);
             std::filesystem::create_directory(main);
         },
         SlotStatus::Unreadable, kFails},
        {"header only",
         [&] {
             std::string bytes = ReadMain();
             // The block's stored length, at offset 8, is left alone, so the game is still found
             // behind the header and week 12 loads.
             bytes.replace(12, 4, 4, '\0');  // The header's plain length.
             WriteMain(bytes);
         },
         SlotStatus::Career, 12},
        {"game only",
         [&] {
             const auto [header, body] = DecodeMain();
             // Encode gives the half body lengths that fit it, so the block unpacks without
             // complaint and only the JSON inside breaks off.
             WriteMain(SaveFile::Encode(header, body.substr(0, body.size() / 2)));
         },
         SlotStatus::Career, 11},
        {"both, no backup", [&] { removeBackup(), WriteMain("not a saved game"); }, SlotStatus::Damaged, kFails},
        {"both, with backup", [&] { WriteMain("not a saved game"); }, SlotStatus::Career, 11},
        {"standings points",
         [&] {
             EditGame("ChampionshipStandingsEntry", [](nlohmann::json& entry) {
                 // A row without events stops at the && and stays unchanged, so the search goes on
                 // to one that has an event. That event's fifth value becomes the largest 32-bit
                 // integer, to which nothing can be added without overflow.
                 return !entry["events"].empty() && (entry["events"][0][4] = 2147483647, true);
             });
         },
         SlotStatus::Career, 11},
        {"balance",
         [&] { EditGame("FinanceLedger", [](nlohmann::json& ledger) { return ledger["balance"] = INT64_MAX, true; }); },
         SlotStatus::Career, 11},
        {"driver attribute",
         [&] { editDriver([](auto& driver) { driver["stats"]["attributes"][0]["value"] = 2147483648.0; }); },
         SlotStatus::Career, 11},
        {"contract remaining", [&] { editDriver([](auto& driver) { driver["contract"]["remaining"] = INT32_MIN; }); },
         SlotStatus::Career, 11},
        {"a driver without attributes", [&] { editDriver([](auto& driver) { driver.erase("stats"); }); },
         SlotStatus::Career, 11},
        {"a staff member without attributes",
         [&] {
             EditGame("StaffMember", [](nlohmann::json& member) { return member["stats"].erase("attributes") == 1; });
         },
         SlotStatus::Career, 11},
        {"a player without a career record",
         [&] { EditGame("PlayerProfile", [](nlohmann::json& player) { return player.erase("careerHistory") == 1; }); },
         SlotStatus::Career, 11},
        {"a seated driver without a contract",
         [&] {
             EditGame("Driver", [](nlohmann::json& driver) {
                 // Drivers whose contract names no team are passed over unchanged; the case needs
                 // one who is signed to a team.
                 return driver["contract"]["team"].is_number() && driver.erase("contract") == 1;
             });
         },
         SlotStatus::Career, 11},
        {"development pool", [&] { editDriver([](auto& driver) { driver["development"]["pool"] = -1e38; }); },
         SlotStatus::Career, 11},
        {"session type changed",
         [&] {
             EditGame("WeekendSession",
                      [](nlohmann::json& session) { return session["type"] == 1 && (session["type"] = 0, true); });
         },
         SlotStatus::Career, 11},
        {"session type removed",
         [&] {
             EditGame("WeekendSession",
                      [](nlohmann::json& session) { return session["type"] == 1 && session.erase("type") == 1; });
         },
         SlotStatus::Career, 11},
        {"no team in the transfers", unlinked("TeamDriverTransfers", "team"), SlotStatus::Career, 11},
        {"a sponsor deal without its sponsor", unlinked("SponsorDeal", "sponsor"), SlotStatus::Career, 11},
        {"sponsors of no team", unlinked("SponsorManager", "team"), SlotStatus::Career, 11},
        {"staff of no team", unlinked("StaffRoster", "team"), SlotStatus::Career, 11},
        {"a rival's production of no team", unlinked("ProductionProcess", "team"), SlotStatus::Career, 11},
        {"a team in no championship", unlinked("Team", "championship"), SlotStatus::Career, 11},
        {"cars of no team", unlinked("TeamCars", "team"), SlotStatus::Career, 11},
        {"a player without a team", unlinked("PlayerProfile", "team"), SlotStatus::Career, 11},
        {"a race result of no team",
         [&] {
             nlohmann::json driver;
             // A driver from the save itself, so that the null team is the only thing wrong with
             // the result.
             EditGame("Team", [&](nlohmann::json& team) { return driver = team["drivers"][0], true; });
             EditGame("RaceWeekend", [&](nlohmann::json& weekend) {
                 // With d for the driver's reference, this is
                 // [{"entries":[{"driver":d,"team":null}]}]: one race with one entry.
                 weekend["results"]["raceResults"] = {{{"entries", {{{"driver", driver}, {"team", nullptr}}}}}};
                 return true;
             });
         },
         SlotStatus::Career, 11},
        {"a standings row of no championship", unlinked("ChampionshipStandingsEntry", "championship"),
         SlotStatus::Career, 11},
        {"a car's parts swapped",
         [&] {
             // Both references still lead to real parts, each used once; only their places in the
             // list are wrong.
             EditGame("Car", [](nlohmann::json& car) { return std::swap(car["parts"][0], car["parts"][1]), true; });
         },
         SlotStatus::Career, 11},
        {"standings without their drivers",
         [&] {
             EditGame("Championship", [](nlohmann::json& championship) {
                 return championship["standings"]["drivers"] = nlohmann::json::array(), true;
             });
         },
         SlotStatus::Career, 11},
        {"a person registered twice",
         [&] {
             EditGame("PersonRegistry", [](nlohmann::json& registry) {
                 // The repeated reference leads to a real person, so looking it up cannot fail;
                 // only the repetition is wrong.
                 return registry["persons"].push_back(registry["persons"][0]), true;
             });
         },
         SlotStatus::Career, 11},
        {"a race weekend without its circuit", unlinked("RaceWeekend", "circuit"), SlotStatus::Career, 11},
        {"a rival's production on a development curve that the game lacks",
         [&] {
             EditGame("ProductionProcess",
                      [](nlohmann::json& production) { return production["curveIndex"] = 99, true; });
         },
         SlotStatus::Career, 11},
        {"two cars sharing their parts",
         [&] {
             nlohmann::json parts;
             EditGame("Car", [&](nlohmann::json& car) { return parts = car["parts"], true; });
             // The first car is passed over, since its parts equal the ones just copied from it.
             // The next car with other parts gets them as well.
             EditGame("Car",
                      [&](nlohmann::json& car) { return car["parts"] != parts && (car["parts"] = parts, true); });
         },
         SlotStatus::Career, 11},
        {"a team left out of its championship's list",
         [&] {
             EditGame("Championship", [](nlohmann::json& championship) {
                 // The team itself stays among the saved objects; only the championship's list
                 // loses its last id.
                 return championship["teamIds"].erase(championship["teamIds"].size() - 1), true;
             });
         },
         SlotStatus::Career, 11},
        {"a player in a rival's team",
         [&] {
             // Fetched before the edit begins: aRival reads and rewrites the main file itself, and
             // a call from inside another EditGame would have its write overwritten.
             const nlohmann::json rival = aRival();
             EditGame("PlayerProfile", [&](nlohmann::json& player) { return player["team"] = rival, true; });
         },
         SlotStatus::Career, 11},
        {"a part below level 0",
         [&] { EditGame("CarPart", [](nlohmann::json& part) { return part["level"] = -2, true; }); },
         SlotStatus::Career, 11},
        {"a member of staff on a rival's contract",
         [&] {
             const nlohmann::json rival = aRival();
             EditGame("StaffMember", [&](nlohmann::json& member) { return member["contract"]["team"] = rival, true; });
         },
         SlotStatus::Career, 11},
        {"clock date 0", [&] { EditGame("GameClock", [](nlohmann::json& clock) { return clock["date"] = 0, true; }); },
         SlotStatus::Career, 11},
        {"standings row one event short",
         [&] {
             EditGame("ChampionshipStandingsEntry", [](nlohmann::json& entry) {
                 // The check for emptiness comes first, because size() - 1 would wrap around on a
                 // row without events.
                 return !entry["events"].empty() && (entry["events"].erase(entry["events"].size() - 1), true);
             });
         },
         SlotStatus::Career, 11},
        {"two teams with the same drivers",
         [&] {
             nlohmann::json firstDrivers;
             EditGame("Team", [&](nlohmann::json& team) { return firstDrivers = team["drivers"], true; });
             EditGame("Team", [&](nlohmann::json& team) {
                 return team["drivers"] != firstDrivers && (team["drivers"] = firstDrivers, true);
             });
         },
         SlotStatus::Career, 11},
    };

    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        SaveAFreshCareerTwice();
        damage.damage();

        // Taken after the damage, so the damaged file itself is among those that must not be lost.
        const auto before = ReadFolder();
        saves.LoadSaveSlots();
        EXPECT_EQ(saves.GetSlotStatus(kSlot), damage.listed);
        EXPECT_EQ(saves.GetSlotInfo(kSlot) != nullptr, damage.listed == SlotStatus::Career);
        if (damage.listed != SlotStatus::Career) {
            EXPECT_EQ(saves.GetSlotProblem(kSlot)->file, saves.GetSlotPath(kSlot));
        }
        EXPECT_EQ(ReadFolder(), before);

        failuresShown = 0;
        lastFailure.reset();
        backupNotice.reset();
        EXPECT_EQ(LoadWeek(), damage.loadedWeek);
        EXPECT_EQ(failuresShown, damage.loadedWeek == kFails ? 1 : 0);
        if (lastFailure) {
            // Each case that fails to load has removed its backup, so the failure has only the
            // main file to tell of.
            EXPECT_FALSE(lastFailure->backup) << "there is no backup";
        }
        EXPECT_EQ(backupNotice.has_value(), damage.loadedWeek == 11);
        if (backupNotice) {
            EXPECT_TRUE(backupNotice->backupSaveTime);
        }

        const auto after = ReadFolder();
        for (const auto& [name, bytes] : before) {
            // Looks for the contents under any name, because a load that falls back on the backup
            // moves the damaged main file to another one.
            EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& file) { return file.second == bytes; }))
                << name << " was lost";
        }
        if (damage.loadedWeek == 11) {
            // The fallback also puts the backup's bytes in the main file's place and keeps the
            // backup: `at` would throw if it were gone.
            EXPECT_EQ(ReadMain(), after.at(saves.GetSlotPath(kSlot, SaveFileKind::Backup).filename()));
        }
        log.errors.clear();
    }
}

// The player is told what is wrong in their own language; the system's words go to the log.
TEST_F(SaveSystemTest, AProblemSaysWhatKindOfFaultItIs) {
    // Offset 4 is the lowest byte of the version, which Encode writes as 1, so a 2 there makes the
    // file one of another version.
    const auto withByte = [this](int offset, char value) {
        std::string bytes = ReadMain();
        bytes[offset] = value;
        WriteMain(bytes);
    };
    // The text of the first case has 40 bytes, more than the 24 of the preamble, so it is refused
    // for what it says and not for being short. The file cut to 10 bytes keeps the first two words
    // whole and breaks off in the lengths that follow.
    const struct {
        const char* name;
        std::function<void()> damage;
        SaveFileFault fault;
    } cases[] = {
        {"not a save", [&] { WriteMain("not a saved game at all, but long enough"); }, SaveFileFault::NotASave},
        {"newer version", [&] { withByte(4, 2); }, SaveFileFault::OtherVersion},
        {"cut short", [&] { WriteMain(ReadMain().substr(0, 10)); }, SaveFileFault::CutShort},
        {"both blocks",
         [&] {
             std::string bytes = ReadMain();
             // Overwrites the first 8 bytes after the preamble, which belong to the header's
             // block, and the last 8 of the file, which belong to the game's. The size and the
             // stored lengths stay right, so the file counts as damaged and not as cut short.
             WriteMain(bytes.replace(24, 8, 8, '\xff').replace(bytes.size() - 8, 8, 8, '\xff'));
         },
         SaveFileFault::Damaged},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(saves.GetSlotPath(kSlot));
             std::filesystem::create_directory(saves.GetSlotPath(kSlot));
         },
         SaveFileFault::Unreadable},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Takes away the file that the previous case damaged, so that each case starts from a
        // sound save of week 11. With the backup removed too, the slot has nothing but the damaged
        // file to be judged by.
        std::filesystem::remove_all(saves.GetSlotPath(kSlot));
        SaveInWeek(11);
        std::filesystem::remove(saves.GetSlotPath(kSlot, SaveFileKind::Backup));
        each.damage();
        saves.LoadSaveSlots();
        const SaveFileProblem* problem = saves.GetSlotProblem(kSlot);
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->fault, each.fault) << problem->reason;
    }
    std::filesystem::remove_all(saves.GetSlotPath(kSlot));
    log.warnings.clear();
}

// A slot is listed by its header, which may read while the game does not; once a load has found that out, the
// slot is no longer offered as a career to resume, until its files change.
TEST_F(SaveSystemTest, ASlotThatFailedToLoadIsListedAsDamagedUntilItsFilesChange) {
    SaveInWeek(11);
    std::filesystem::remove(saves.GetSlotPath(kSlot, SaveFileKind::Backup));
    const std::string sound = ReadMain();
    const auto [header, body] = DecodeMain();
    // The header stays whole, so the slot is listed as a career until LoadWeek tries the game
    // itself.
    WriteMain(SaveFile::Encode(header, body.substr(0, body.size() / 2)));
    saves.LoadSaveSlots();
    ASSERT_EQ(saves.GetSlotStatus(kSlot), SlotStatus::Career);

    EXPECT_EQ(LoadWeek(), 0);
    saves.LoadSaveSlots();
    EXPECT_EQ(saves.GetSlotStatus(kSlot), SlotStatus::Damaged);
    ASSERT_NE(saves.GetSlotProblem(kSlot), nullptr);
    EXPECT_EQ(saves.GetSlotProblem(kSlot)->file, saves.GetSlotPath(kSlot));

    // The same bytes as before the damage, yet a change from the file that failed, so the earlier
    // verdict no longer holds.
    WriteMain(sound);
    saves.LoadSaveSlots();
    EXPECT_EQ(saves.GetSlotStatus(kSlot), SlotStatus::Career);
    EXPECT_EQ(LoadWeek(), 11);
    log.errors.clear();
}

// A save that is cut off between setting the old file aside and putting the new one in place leaves no main file.
TEST_F(SaveSystemTest, AMissingMainFileIsToldAsMissing) {
    SaveInWeek(11);
    SaveInWeek(12);
    std::filesystem::remove(saves.GetSlotPath(kSlot));
    EXPECT_EQ(LoadWeek(), 11);
    ASSERT_TRUE(backupNotice);
    EXPECT_EQ(backupNotice->main.fault, SaveFileFault::Missing);

    // The load above put the backup's copy in the main file's place, so it has to be removed
    // again.
    std::filesystem::remove(saves.GetSlotPath(kSlot));
    const path backup = saves.GetSlotPath(kSlot, SaveFileKind::Backup);
    std::istringstream file(Files::Read(backup).value());
    const std::string header = SaveFile::DecodeHeader(file);
    const std::string body = SaveFile::DecodeGame(file);
    Files::WriteAtomically(backup, SaveFile::Encode(header, body.substr(0, body.size() / 2)));
    EXPECT_EQ(LoadWeek(), 0);
    ASSERT_TRUE(lastFailure);
    EXPECT_EQ(lastFailure->problem.fault, SaveFileFault::Missing);
    saves.LoadSaveSlots();
    EXPECT_EQ(saves.GetSlotStatus(kSlot), SlotStatus::Damaged) << "nothing keeps the game from its files";
    ASSERT_NE(saves.GetSlotProblem(kSlot), nullptr);
    // The main file is missing and the backup is present but broken, so the slot is damaged rather
    // than empty, and its problem points at the file that exists.
    EXPECT_EQ(saves.GetSlotProblem(kSlot)->file, backup) << "the slot names the file that is there";
    log.errors.clear();
}

TEST_F(SaveSystemTest, BothDamagedNamesBothFiles) {
    SaveInWeek(11);
    SaveInWeek(12);
    WriteMain("");
    Files::WriteAtomically(saves.GetSlotPath(kSlot, SaveFileKind::Backup), "");
    EXPECT_EQ(LoadWeek(), 0);
    // `backup` is filled in only when there was a backup and it failed as well; `problem` is the
    // main file's.
    ASSERT_TRUE(lastFailure && lastFailure->backup);
    EXPECT_EQ(lastFailure->problem.file, saves.GetSlotPath(kSlot));
    EXPECT_EQ(lastFailure->backup->file, saves.GetSlotPath(kSlot, SaveFileKind::Backup));
    log.errors.clear();
}

TEST_F(SaveSystemTest, ANewCareerReplacesDamagedFilesOnlyOnceItIsSaved) {
    SaveInWeek(11);
    SaveInWeek(12);
    WriteMain("not a saved game");
    const auto before = ReadFolder();

    saves.ResetSlot(kSlot);
    // Resetting a slot touches no file: the old career stays on disk until a save of the new one
    // succeeds.
    EXPECT_EQ(ReadFolder(), before);
    Career::Start(7);
    {
        const FullDisk fullDisk;
        SaveInWeek(19);
    }
    EXPECT_EQ(ReadFolder(), before);
    // The old files are still there, as the line above shows, but they are not an earlier save of
    // this career, so the player must not be told that one was kept.
    EXPECT_FALSE(lastFailure->previousSaveKept) << "the old files hold another career";
    log.errors.clear();
    SaveInWeek(20);
    EXPECT_EQ(ReadFolder().size(), 1u) << "the backup of the old career is gone with it";
    EXPECT_EQ(LoadWeek(), 20);
}

TEST_F(SaveSystemTest, LastPlayedFollowsTheSavesNotTheClock) {
    saves.currentSlot = SaveSlot::First;
    SaveInWeek(11);
    // The clock is put back an hour before the next save, in another slot.
    const path first = saves.GetSlotPath(SaveSlot::First);
    std::istringstream file(Files::Read(first).value());
    SaveSlotInfo info;
    Archive::Read(SaveFile::DecodeHeader(file), info);
    // The first slot's header now claims a time an hour ahead of the save that follows in the
    // other slot. Going by the times alone would pick the first slot, but the later save has to
    // win.
    info.saveTime = info.saveTime + TimeSpan::FromHours(1);
    // DecodeGame goes on in the stream where DecodeHeader stopped, so the game is carried over as
    // it was.
    Files::WriteAtomically(first, SaveFile::Encode(Archive::Write(info), SaveFile::DecodeGame(file)));

    saves.LoadSaveSlots();
    saves.currentSlot = kSlot;
    SaveInWeek(12);
    EXPECT_EQ(saves.GetMostRecentSlot(), kSlot);
}

TEST_F(SaveSystemTest, ASaveFailureSaysWhereAndWhyAndWhetherAnEarlierSaveIsKept) {
    {
        const FullDisk fullDisk;
        SaveInWeek(11);
    }
    ASSERT_TRUE(lastFailure);
    EXPECT_EQ(lastFailure->problem.file, saves.GetSaveFolder());
    // The system's text for EFBIG, the error that the size limit causes; it is counted as a full
    // disk.
    EXPECT_EQ(lastFailure->problem.reason, "File too large");
    EXPECT_EQ(lastFailure->problem.fault, SaveFileFault::DiskFull);
    EXPECT_FALSE(lastFailure->previousSaveKept) << "the career's first save";

    // A data folder that is a file.
    const TemporaryDirectory other;
    // With a file where the save folder should be, nothing can be created beneath it, and the
    // system answers "Not a directory". A second SaveSystem is needed for that, with a handler of
    // its own, since the fixture's are connected to `saves` alone.
    Files::WriteAtomically(other.path / "saves", "");
    SaveSystem elsewhere(other.path);
    elsewhere.currentSlot = kSlot;
    std::optional<SaveFailure> failure;
    const Connection onFailure = elsewhere.saveFailed.Connect([&](const SaveFailure& each) { failure = each; });
    ASSERT_TRUE(elsewhere.SaveGame());
    elsewhere.FinishNow();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->problem.file, other.path / "saves");
    EXPECT_EQ(failure->problem.reason, "Not a directory");
    EXPECT_EQ(failure->problem.fault, SaveFileFault::Unwritable);
    EXPECT_FALSE(failure->previousSaveKept);
    log.errors.clear();
}

TEST_F(SaveSystemTest, AGameThatMetAnErrorIsNotSavedOverItsFile) {
    SaveInWeek(11);
    ASSERT_EQ(LoadWeek(), 11);
    const std::string sound = ReadMain();
    Log::Exception(std::out_of_range("a list index"));  // As the frame loop logs one that it swallowed.
    // The save starts as usual and is then refused through saveFailed, with week 11's file left
    // untouched.
    SaveInWeek(12);
    EXPECT_EQ(failuresShown, 1);
    EXPECT_EQ(lastFailure->problem.fault, SaveFileFault::BrokenGame);
    EXPECT_TRUE(lastFailure->previousSaveKept);
    EXPECT_EQ(ReadMain(), sound);
    log.errors.clear();
}

TEST_F(SaveSystemTest, ADamagedMainFileNeverBecomesTheBackup) {
    // After two saves the backup holds week 11 and the main file week 12. Saving week 13 would
    // normally set the main file aside as the backup, but here that file is cut off, so week 11
    // must stay. Once the main file is emptied, the load has to find week 11 there.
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
    // The main file still held week 12. Emptying it shows that the backup is still week 11, so
    // neither failed save had moved a file.
    WriteMain("");
    EXPECT_EQ(LoadWeek(), 11);
}

TEST_F(SaveSystemTest, ACareerWithoutATeamIsNotSaved) {
    Game::CreateNewGame(GameKind::Career);
    EXPECT_FALSE(saves.SaveGame());
    EXPECT_EQ(saves.GetState(), SaveState::Idle);
    // The save is refused before anything is written; not even the save folder is created.
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
}

TEST_F(SaveSystemTest, SlotsAreCopiedImportedAndDeleted) {
    SaveInWeek(11);
    SaveInWeek(12);
    // A slot that cannot be written is named, with the system's words and the player's.
    const path blocked = saves.GetSlotPath(SaveSlot::Third);
    std::filesystem::create_directories(blocked / "in the way");
    const std::optional<SaveFileProblem> refused = saves.CopySlot(kSlot, SaveSlot::Third);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->file, blocked);
    EXPECT_EQ(refused->reason, "Is a directory");
    EXPECT_EQ(refused->fault, SaveFileFault::Unwritable);
    std::filesystem::remove_all(blocked);
    EXPECT_EQ(saves.CopySlot(kSlot, SaveSlot::Third), std::nullopt);

    // A bad copy leaves both files of the slot as they were, even one that unpacks but does not read back.
    const auto readSlot = [&] {
        return std::pair(ReadMain(), Files::Read(saves.GetSlotPath(kSlot, SaveFileKind::Backup)));
    };
    const auto before = readSlot();
    const auto [header, body] = DecodeMain();
    for (const std::string& bad :
         {ReadMain().substr(0, 5000), SaveFile::Encode(header, body.substr(0, body.size() / 2))}) {
        // Tried on an occupied slot and on an empty one: the first must keep its files, and the
        // second must stay empty.
        EXPECT_FALSE(saves.ImportSlot(kSlot, bad));
        EXPECT_FALSE(saves.ImportSlot(SaveSlot::First, bad));
    }
    {
        const FullDisk fullDisk;  // A sound copy with no room for it is told apart from a bad one.
        // False means that the copy is bad; a failure to write a sound one is thrown instead, so a
        // caller has to handle both.
        EXPECT_THROW(saves.ImportSlot(SaveSlot::First, ReadMain()), std::system_error);
    }
    EXPECT_EQ(readSlot(), before);
    EXPECT_TRUE(saves.HasEmptySlot());
    EXPECT_TRUE(saves.ImportSlot(SaveSlot::First, ReadMain()));
    // The copy above filled the third slot and this import the first; with the test's own slot in
    // between, none is left.
    EXPECT_FALSE(saves.HasEmptySlot());
    EXPECT_EQ(saves.GetMostRecentSlot(), SaveSlot::First);

    // A file that the system will not delete stops the deletion, and says why.
    const path backup = saves.GetSlotPath(kSlot, SaveFileKind::Backup);
    std::filesystem::remove(backup);
    // A folder with something in it cannot be removed by a plain delete, so it stands in for a
    // file that the system will not give up. The main file outlasts the refused deletion, and the
    // slot is still a career.
    std::filesystem::create_directories(backup / "in use");
    EXPECT_EQ(saves.DeleteSlot(kSlot), "Directory not empty");
    EXPECT_EQ(saves.GetSlotStatus(kSlot), SlotStatus::Career);
    std::filesystem::remove_all(backup);

    EXPECT_EQ(saves.DeleteSlot(kSlot), std::nullopt);
    EXPECT_TRUE(saves.IsSlotEmpty(kSlot));
}

/// A copy is of the career that the slot loads, which is its backup's once the main file is damaged.
TEST_F(SaveSystemTest, ACopyIsOfTheCareerTheSlotLoads) {
    struct CopyCase {
        std::string name;
        std::function<void()> damage;
        int copiedWeek;  // 0 when there is nothing to copy.
    };
    const std::vector<CopyCase> cases = {
        {"sound", [] {}, 12},
        {"main file not a saved game", [&] { WriteMain("not a saved game"); }, 11},
        {"main file's game cut short",
         [&] {
             const auto [header, body] = DecodeMain();
             WriteMain(SaveFile::Encode(header, body.substr(0, body.size() / 2)));
         },
         11},
        {"both damaged",
         [&] {
             WriteMain("not a saved game");
             Files::WriteAtomically(saves.GetSlotPath(kSlot, SaveFileKind::Backup), "");
         },
         0},
    };
    for (const CopyCase& copy : cases) {
        SCOPED_TRACE(copy.name);
        SaveAFreshCareerTwice();
        copy.damage();
        // The folder was emptied for this case, so the list must be read again, or the third slot
        // would still show the previous case's copy.
        saves.LoadSaveSlots();

        const std::optional<SaveFileProblem> problem = saves.CopySlot(kSlot, SaveSlot::Third);
        EXPECT_EQ(!problem, copy.copiedWeek != 0);
        if (problem) {
            // The main file is named even when the backup is damaged too.
            EXPECT_EQ(problem->file, saves.GetSlotPath(kSlot));
        }
        EXPECT_EQ(saves.GetSlotStatus(SaveSlot::Third), copy.copiedWeek ? SlotStatus::Career : SlotStatus::Empty);
        EXPECT_EQ(LoadWeek(SaveSlot::Third), copy.copiedWeek);
        // LoadWeek was given another slot, so the current one is set back before the next case
        // saves.
        saves.currentSlot = kSlot;
        log.errors.clear();
    }
}

TEST_F(SaveSystemTest, AMutatedGameLoadsOrIsRefused) {
    Career::PlayWeekend();
    SaveInWeek(13);
    const auto [header, body] = DecodeMain();
    const std::array replacements = {"null", "-1", "0", "3", "99999", "2147483647", "[]", "{}", "\"x\"", "1e39"};

    // Seeded from the test flag, so a run with the same value makes the same replacements.
    std::mt19937 random(static_cast<unsigned>(GTEST_FLAG_GET(random_seed)));
    for (int attempt = 0; attempt < 25; ++attempt) {
        // Replaces one number, which may be a value, an index or the id of another object.
        const std::size_t start = body.find_first_of("0123456789", random() % (body.size() * 99 / 100));
        const std::size_t length = body.find_first_not_of("0123456789.", start) - start;
        WriteMain(SaveFile::Encode(
            header, std::string(body).replace(start, length, replacements.at(random() % replacements.size()))));

        failuresShown = 0;
        LoadWeek();
        // There was only one save and so no backup to fall back on: either the mutated game loads
        // without a failure, or exactly one is reported and no game is left.
        EXPECT_EQ(failuresShown, Game::HasGame() ? 0 : 1);
    }
    log.errors.clear();
}

TEST_F(SaveSystemTest, DISABLED_ACareerSurvivesItsProcessBeingKilledInMidSave) {
    // Saved once before the first kill, so that there is a career to load however early the child
    // dies.
    SaveInWeek(20);
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The child never leaves the loop below and saves until it is killed; in the parent the
        // loop's condition is false from the start.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) SaveInWeek(20);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 150'000));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that it cannot write any more while the parent loads
        // from the same folder.
        waitpid(child, nullptr, 0);
        ASSERT_EQ(LoadWeek(), 20) << "after kill " << attempt;
    }
}

}  // namespace
}  // namespace undercut
