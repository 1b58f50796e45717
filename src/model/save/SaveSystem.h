#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Signal.h"
#include "model/save/SaveFile.h"

namespace undercut {

class Game;
class SaveSlotInfo;
enum class GameStateId;

enum class SaveSlot { First = 0, Second = 1, Third = 2, None = 4 };
constexpr std::array kSaveSlots{SaveSlot::First, SaveSlot::Second, SaveSlot::Third};

/// Part of the slot's file names, and the name of its cloud copy.
std::string GetSaveSlotName(SaveSlot slot);

enum class SaveFileKind { Main = 0, Backup = 1 };

/// What a slot holds, going by what its files give. A slot with files in it is never listed as empty.
enum class SlotStatus {
    Empty = 0,
    Career = 1,      ///< From the main file, or from the backup when the main file is damaged.
    Damaged = 2,     ///< Files are there, but neither holds a career.
    Unreadable = 3,  ///< A file is there that the system does not let the game read.
};

/// A file that could not be used, and why: in the system's words, and as the player is told it.
struct SaveFileProblem {
    std::filesystem::path file;
    std::string reason;
    SaveFileFault fault = SaveFileFault::Damaged;
};

/// Why the last save or load ended badly.
struct SaveFailure {
    SaveFileProblem problem;                // For a save, the save folder; for a load, the main file.
    bool previousSaveKept = false;          // A save: an earlier save of the slot is there and unharmed.
    std::optional<SaveFileProblem> backup;  // A load: what was wrong with the backup too; none without one.
};

/// A load that fell back on the backup because the main file was damaged.
struct BackupLoaded {
    SaveFileProblem main;
    std::optional<DateTime> backupSaveTime;  // None when the backup's own header is damaged.
};

enum class SaveState { Idle = 0, Saving = 1, Saved = 2, SaveFailed = 3, Loading = 4, Loaded = 5, LoadFailed = 6 };

/// The three save slots, each a main file and the save before it as a backup.
///
/// Files are written and read on a worker thread. Call `Update` every frame, and do not step the game until the
/// state is idle again.
class SaveSystem {
public:
    explicit SaveSystem(std::filesystem::path dataDirectory);
    /// Waits for a save that is under way.
    ~SaveSystem();

    // The slots.
    /// Reads the headers and changes no file. A damaged header is rebuilt from its game, if that reads.
    void LoadSaveSlots();
    SlotStatus GetSlotStatus(SaveSlot slot) const;
    /// Null unless the slot holds a career; lasts until the headers are read again.
    const SaveSlotInfo* GetSlotInfo(SaveSlot slot) const;
    /// What is wrong with a damaged or unreadable slot, or with the main file of a career that the backup holds.
    const SaveFileProblem* GetSlotProblem(SaveSlot slot) const;
    bool IsSlotEmpty(SaveSlot slot) const;
    bool HasEmptySlot() const;
    /// The slot saved last, going by the number that each save raises rather than by the wall clock.
    SaveSlot GetMostRecentSlot() const { return mostRecentSlot; }
    /// Only once the player has said yes. Stops at the first file that cannot be deleted, so that what is left of the
    /// career stays whole, and returns why in the system's words; none once the files are gone.
    std::optional<std::string> DeleteSlot(SaveSlot slot);
    /// Makes the slot the current one for a new career. Files already in it are replaced by the career's first
    /// save, not before; the caller has asked the player.
    void ResetSlot(SaveSlot slot);
    /// Copies the file that the source's career loads from into the target's main file. Returns why the copy could
    /// not be made, naming the file at fault; none once it is.
    std::optional<SaveFileProblem> CopySlot(SaveSlot source, SaveSlot target);
    /// Puts a downloaded copy in the slot. Returns false, leaving the slot alone, if it is no sound saved game, and
    /// throws `std::system_error`, leaving it alone too, when the slot cannot be written.
    bool ImportSlot(SaveSlot slot, const std::string& bytes);
    /// Whether the bytes hold a whole career that loads, not just a header that reads, as a copy sent to or taken
    /// from elsewhere must.
    static bool IsLoadableSave(const std::string& bytes);
    std::filesystem::path GetSaveFolder() const;
    std::filesystem::path GetSlotPath(SaveSlot slot, SaveFileKind kind = SaveFileKind::Main) const;

    // Saving and loading.
    /// Saves the running game in the current slot. Returns false, and changes nothing, when there is no slot, the
    /// player has no team yet, or a save or load is under way. The arguments are only passed on to `saveStarting`.
    bool SaveGame(GameStateId nextState = {}, bool clearHistory = true);
    /// Destroys the running game and starts to load the slot, from its backup if need be. Once the state is idle
    /// again there is a game unless the load failed.
    void LoadGame(SaveSlot slot);
    /// Finishes a save or load once its worker is done and its screen has been up for two seconds.
    void Update();
    /// Waits for the worker and finishes at once, for callers that show no screen.
    void FinishNow();
    SaveState GetState() const { return state; }
    /// 0 to 1, going by how long the last one took.
    float GetProgress() const;

    /// Raised just before the game is captured: the listener enters the next state, if any, and the saving mode.
    Signal<GameStateId, bool> saveStarting;
    /// Raised when a save or load has ended badly, so that the player can be told.
    Signal<const SaveFailure&> saveFailed;
    Signal<const SaveFailure&> loadFailed;
    /// Raised before the damaged main file is set aside and the backup put in its place.
    Signal<const BackupLoaded&> backupLoaded;

    SaveSlot currentSlot = SaveSlot::None;  // The running career's.

private:
    struct SlotListing {
        SlotStatus status = SlotStatus::Empty;
        std::unique_ptr<SaveSlotInfo> info;
        std::optional<SaveFileProblem> problem;
    };

    /// Enough of a file to tell whether it has been written since.
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const FileStamp&) const = default;
    };
    /// Files that a load found unusable although their header reads, as they were then.
    struct FailedLoad {
        SaveFileProblem problem;
        std::optional<FileStamp> main, backup;
    };

    static std::optional<FileStamp> StampOf(const std::filesystem::path& file);
    SlotListing ListSlot(SaveSlot slot) const;
    void StartTimer(float expectedSeconds);
    void StartWorker(SaveState onSuccess, SaveState onFailure, std::function<void()> work);
    void FindMostRecentSlot();
    void FinishSave();
    void FinishLoad();
    void RestoreFromBackup();
    bool HasSoundSave(SaveSlot slot) const;
    /// Makes the game the current one and completes it; on failure there is none.
    bool Publish(const std::function<std::unique_ptr<Game>()>& takeGame);
    float GetElapsedSeconds() const;

    std::filesystem::path rootPath;
    std::array<SlotListing, kSaveSlots.size()> slots;
    std::array<std::optional<FailedLoad>, kSaveSlots.size()> failedLoads;  // Listed as damaged while unchanged.
    bool slotsListed = false;
    SaveSlot mostRecentSlot = SaveSlot::None;
    int lastSaveNumber = 0;     // The highest of any slot's.
    bool replacesSlot = false;  // The running career is new, and its first save replaces what was in the slot.

    // An exception that the frame loop swallowed may have left the game half updated, so it is not saved over a
    // sound file. The count is taken when a game is started or loaded.
    std::atomic<int> exceptionsLogged = 0;
    int exceptionsAtStart = 0;
    LogListener exceptionCounter{[this](const LogEntry& entry) {
        if (entry.type == LogType::Exception) ++exceptionsLogged;
    }};
    double startTime = 0.0;  // Seconds of real time.
    float expectedDuration = 1.0f;

    // The worker writes these results before it sets the state; the main thread reads them after.
    std::unique_ptr<Game> loadedGame;
    bool loadedFromBackup = false;
    std::string failure;
    SaveFileFault failureFault = SaveFileFault::Damaged;
    std::optional<SaveFileProblem> mainProblem, backupProblem;
    std::atomic<SaveState> state = SaveState::Idle;
    std::thread worker;
};

}  // namespace undercut
