#include "model/save/SaveSystem.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/Archive.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Preferences.h"
#include "base/Time.h"
#include "model/game/Game.h"
#include "model/save/SaveFile.h"
#include "model/save/SaveSlotInfo.h"

namespace undercut {
namespace {

using std::filesystem::path;

/// The saving screen stays up for at least this long, so that it does not just flash.
constexpr float kMinimumSeconds = 2.0f;

/// How long an operation took last time, which paces its progress bar.
struct StoredDuration {
    float Get() const { return Preferences::GetFloat(key, defaultSeconds); }
    void Store(float seconds) const {
        Preferences::SetFloat(key, std::max(seconds, kMinimumSeconds));
        Preferences::Save();
    }

    std::string_view key;
    float defaultSeconds;
};

constexpr StoredDuration kSaveDuration{"LastSaveSeconds", 2.5f};
constexpr StoredDuration kLoadDuration{"LastLoadSeconds", 4.0f};

bool IsMissing(const path& filePath) {
    std::error_code error;
    return !std::filesystem::exists(filePath, error);
}

/// Null when the header cannot be read.
std::unique_ptr<SaveSlotInfo> ReadSlotInfo(std::istream& file) {
    try {
        auto info = std::make_unique<SaveSlotInfo>();
        Archive::Read(SaveFile::DecodeHeader(file), *info);
        return info;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<SaveSlotInfo> ReadSlotInfo(const path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    return ReadSlotInfo(file);
}

/// Whether the header reads and the game unpacks.
bool IsSoundSave(std::istream&& file) {
    try {
        SaveFile::DecodeGame(file);
        return ReadSlotInfo(file) != nullptr;
    } catch (const SaveFile::FormatError&) {
        return false;
    }
}

std::unique_ptr<Game> ReadSaveFile(std::istream&& file) {
    auto game = std::make_unique<Game>();
    Archive::Read(SaveFile::DecodeGame(file), *game);
    return game;
}

std::unique_ptr<Game> ReadSaveFile(const path& filePath) {
    return ReadSaveFile(std::ifstream(filePath, std::ios::binary));
}

/// A copy from elsewhere replaces a slot only once its whole game reads back, not just its header.
bool IsLoadableSave(const std::string& bytes) {
    try {
        ReadSaveFile(std::istringstream(bytes));
    } catch (const std::exception&) {
        return false;
    }
    return IsSoundSave(std::istringstream(bytes));
}

/// Neither file is touched until the new one is safely on the disk, and a damaged one never becomes the backup.
void WriteSaveFile(const path& mainPath, const path& backupPath, std::string_view bytes) {
    const path newPath = path(mainPath) += ".new";
    Files::WriteAtomically(newPath, bytes);
    if (IsSoundSave(std::ifstream(mainPath, std::ios::binary))) std::filesystem::rename(mainPath, backupPath);
    std::filesystem::rename(newPath, mainPath);
}

bool CopySaveFile(const path& source, const path& target) {
    const std::optional<std::string> bytes = Files::Read(source);
    if (!bytes) return false;
    try {
        Files::WriteAtomically(target, *bytes);
        return true;
    } catch (const std::system_error& error) {
        Log::WarningFormat("Could not copy {} to {}: {}", source.string(), target.string(), error.what());
        return false;
    }
}

}  // namespace

std::string GetSaveSlotName(SaveSlot slot) {
    static constexpr std::array kNames = {"First", "Second", "Third"};
    return At(kNames, slot);
}

SaveSystem::SaveSystem(path dataDirectory) : rootPath(std::move(dataDirectory)) {}

SaveSystem::~SaveSystem() {
    if (worker.joinable()) worker.join();
}

void SaveSystem::LoadSaveSlots() {
    // A worker may be between its renames; finishing reads the headers anyway.
    if (state == SaveState::Saving) return;

    for (const SaveSlot slot : kSaveSlots) {
        std::unique_ptr<SaveSlotInfo>& info = At(slotInfos, slot);
        info = ReadSlotInfo(GetSlotPath(slot));
        if (info) continue;
        info = ReadSlotInfo(GetSlotPath(slot, SaveFileKind::Backup));
        if (info) CopySaveFile(GetSlotPath(slot, SaveFileKind::Backup), GetSlotPath(slot));
    }
    FindMostRecentSlot();
}

void SaveSystem::FindMostRecentSlot() {
    mostRecentSlot = SaveSlot::None;
    for (const SaveSlot slot : kSaveSlots) {
        const SaveSlotInfo* info = GetSlotInfo(slot);
        const SaveSlotInfo* latest = GetSlotInfo(mostRecentSlot);
        if (info && (!latest || info->saveTime > latest->saveTime)) mostRecentSlot = slot;
    }
}

const SaveSlotInfo* SaveSystem::GetSlotInfo(SaveSlot slot) const {
    return slot == SaveSlot::None ? nullptr : At(slotInfos, slot).get();
}

bool SaveSystem::IsSlotEmpty(SaveSlot slot) const {
    return !GetSlotInfo(slot);
}
bool SaveSystem::HasEmptySlot() const {
    return Contains(slotInfos, nullptr);
}

void SaveSystem::DeleteSlot(SaveSlot slot) {
    for (const SaveFileKind kind : {SaveFileKind::Backup, SaveFileKind::Main}) {
        std::error_code error;
        std::filesystem::remove(GetSlotPath(slot, kind), error);
        if (error) Log::WarningFormat("Could not delete {}: {}", GetSlotPath(slot, kind).string(), error.message());
    }
    LoadSaveSlots();
}

void SaveSystem::ResetSlot(SaveSlot slot) {
    DeleteSlot(slot);
    currentSlot = slot;
}

bool SaveSystem::CopySlot(SaveSlot source, SaveSlot target) {
    const bool copied = CopySaveFile(GetSlotPath(source), GetSlotPath(target));
    LoadSaveSlots();
    return copied;
}

bool SaveSystem::ImportSlot(SaveSlot slot, const std::string& bytes) {
    if (!IsLoadableSave(bytes)) return false;
    try {
        WriteSaveFile(GetSlotPath(slot), GetSlotPath(slot, SaveFileKind::Backup), bytes);
    } catch (const std::system_error& error) {
        Log::WarningFormat("Could not store the downloaded game: {}", error.what());
        return false;
    }
    LoadSaveSlots();
    return true;
}

path SaveSystem::GetSaveFolder() const {
    return rootPath / "saves";
}

path SaveSystem::GetSlotPath(SaveSlot slot, SaveFileKind kind) const {
    return GetSaveFolder() / ("Career" + GetSaveSlotName(slot) + (kind == SaveFileKind::Main ? ".sav" : ".bak"));
}

bool SaveSystem::SaveGame(GameStateId nextState, bool clearHistory) {
    // Entering the next state may itself ask for a save, which this one then covers.
    if (state != SaveState::Idle) return false;
    if (currentSlot == SaveSlot::None) {
        Log::Error("The game cannot be saved: it has no slot.");
        return false;
    }
    if (!Game::HasGame() || !SaveSlotInfo::CanDescribe(Game::Current())) {
        Log::Warning("The game cannot be saved before the player has a team.");
        return false;
    }

    state = SaveState::Saving;
    StartTimer(kSaveDuration.Get());
    try {
        Game& game = Game::Current();
        game.PrepareForSave();
        saveStarting.Emit(nextState, clearHistory);

        SaveSlotInfo info = SaveSlotInfo::FromGame(game);
        StartWorker(SaveState::Saved, SaveState::SaveFailed,
                    [mainPath = GetSlotPath(currentSlot), backupPath = GetSlotPath(currentSlot, SaveFileKind::Backup),
                     header = Archive::Write(info), body = Archive::Write(game)] {
                        WriteSaveFile(mainPath, backupPath, SaveFile::Encode(header, body));
                    });
    } catch (const std::exception& error) {
        failure = error.what();
        state = SaveState::SaveFailed;
    }
    return true;
}

void SaveSystem::LoadGame(SaveSlot slot) {
    FinishNow();
    currentSlot = slot;
    if (slot == SaveSlot::None) {
        Log::Error("There is no slot to load.");
        return;
    }

    state = SaveState::Loading;
    Game::Destroy();
    StartTimer(kLoadDuration.Get());
    StartWorker(SaveState::Loaded, SaveState::LoadFailed, [this, slot] {
        try {
            loadedFromBackup = false;
            loadedGame = ReadSaveFile(GetSlotPath(slot));
        } catch (const std::exception& error) {
            loadedFromBackup = true;
            if (IsMissing(GetSlotPath(slot, SaveFileKind::Backup))) throw;
            Log::WarningFormat("{} is damaged ({}); trying its backup.", GetSlotPath(slot).string(), error.what());
            loadedGame = ReadSaveFile(GetSlotPath(slot, SaveFileKind::Backup));
        }
    });
}

void SaveSystem::StartTimer(float expectedSeconds) {
    startTime = Time::RealtimeSinceStartup();
    expectedDuration = std::max(expectedSeconds, kMinimumSeconds);
}

void SaveSystem::StartWorker(SaveState onSuccess, SaveState onFailure, std::function<void()> work) {
    worker = std::thread([this, onSuccess, onFailure, work = std::move(work)] {
        try {
            work();
            state = onSuccess;
        } catch (const std::exception& error) {
            failure = error.what();
            state = onFailure;
        }
    });
}

void SaveSystem::Update() {
    const SaveState current = state;
    const bool isWorking = current == SaveState::Saving || current == SaveState::Loading;
    if (!isWorking && GetElapsedSeconds() > kMinimumSeconds) FinishNow();
}

void SaveSystem::FinishNow() {
    if (worker.joinable()) worker.join();
    if (state == SaveState::Saved || state == SaveState::SaveFailed) FinishSave();
    if (state == SaveState::Loaded || state == SaveState::LoadFailed) FinishLoad();
}

void SaveSystem::FinishSave() {
    const bool saved = state.exchange(SaveState::Idle) == SaveState::Saved;
    LoadSaveSlots();
    if (!saved) {
        Log::Error("The game could not be saved: ", failure);
        saveFailed.Emit();
        return;
    }
    Log::MessageFormat("Saved in {:.1f} s.", GetElapsedSeconds());
    kSaveDuration.Store(GetElapsedSeconds());
}

void SaveSystem::FinishLoad() {
    const path backupPath = GetSlotPath(currentSlot, SaveFileKind::Backup);
    bool loaded =
        state.exchange(SaveState::Idle) == SaveState::Loaded && Publish([this] { return std::move(loadedGame); });
    if (!loaded && !loadedFromBackup && !IsMissing(backupPath)) {
        // Some damage shows only when the game is put back together.
        Log::WarningFormat("The saved game is damaged ({}); trying its backup.", failure);
        loadedFromBackup = true;
        loaded = Publish([&] { return ReadSaveFile(backupPath); });
    }
    if (!loaded) {
        Log::Error("The game could not be loaded: ", failure);
        loadFailed.Emit();
        return;
    }

    if (loadedFromBackup) {
        CopySaveFile(backupPath, GetSlotPath(currentSlot));
        LoadSaveSlots();
    }
    Log::MessageFormat("Loaded in {:.1f} s.", GetElapsedSeconds());
    kLoadDuration.Store(GetElapsedSeconds());
}

bool SaveSystem::Publish(const std::function<std::unique_ptr<Game>()>& takeGame) {
    try {
        Game::Adopt(takeGame()).OnLoaded();
        return true;
    } catch (const std::exception& error) {
        failure = error.what();
        Game::Destroy();
        return false;
    }
}

float SaveSystem::GetProgress() const {
    return Math::Clamp01(GetElapsedSeconds() / expectedDuration);
}
float SaveSystem::GetElapsedSeconds() const {
    return static_cast<float>(Time::RealtimeSinceStartup() - startTime);
}

}  // namespace undercut
