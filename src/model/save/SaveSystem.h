#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "base/Signal.h"

namespace undercut {

class Game;
class SaveSlotInfo;
enum class GameStateId;

enum class SaveSlot { First = 0, Second = 1, Third = 2, None = 4 };
constexpr std::array kSaveSlots{SaveSlot::First, SaveSlot::Second, SaveSlot::Third};

/// Part of the slot's file names, and the name of its cloud copy.
std::string GetSaveSlotName(SaveSlot slot);

enum class SaveFileKind { Main = 0, Backup = 1 };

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
    /// Reads the headers, and restores a main file that is missing or unreadable from its backup.
    void LoadSaveSlots();
    /// Null for an empty slot; lasts until the headers are read again.
    const SaveSlotInfo* GetSlotInfo(SaveSlot slot) const;
    bool IsSlotEmpty(SaveSlot slot) const;
    bool HasEmptySlot() const;
    SaveSlot GetMostRecentSlot() const { return mostRecentSlot; }
    void DeleteSlot(SaveSlot slot);
    /// Empties the slot and makes it the current one, for a new career.
    void ResetSlot(SaveSlot slot);
    /// Returns whether the copy was made.
    bool CopySlot(SaveSlot source, SaveSlot target);
    /// Puts a downloaded copy in the slot. Returns false, leaving the slot alone, if it is no sound saved game.
    bool ImportSlot(SaveSlot slot, const std::string& bytes);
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
    Signal<> saveFailed;
    Signal<> loadFailed;

    SaveSlot currentSlot = SaveSlot::None;  // The running career's.

private:
    void StartTimer(float expectedSeconds);
    void StartWorker(SaveState onSuccess, SaveState onFailure, std::function<void()> work);
    void FindMostRecentSlot();
    void FinishSave();
    void FinishLoad();
    /// Makes the game the current one and completes it; on failure there is none.
    bool Publish(const std::function<std::unique_ptr<Game>()>& takeGame);
    float GetElapsedSeconds() const;

    std::filesystem::path rootPath;
    std::array<std::unique_ptr<SaveSlotInfo>, kSaveSlots.size()> slotInfos;
    SaveSlot mostRecentSlot = SaveSlot::None;
    double startTime = 0.0;  // Seconds of real time.
    float expectedDuration = 1.0f;

    // The worker writes these results before it sets the state; the main thread reads them after.
    std::unique_ptr<Game> loadedGame;
    bool loadedFromBackup = false;
    std::string failure;
    std::atomic<SaveState> state = SaveState::Idle;
    std::thread worker;
};

}  // namespace undercut
