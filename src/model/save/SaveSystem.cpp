/*
 * Keeps the career slots, each a main file and a backup, and saves and loads them on a worker
 * thread. `SaveGame` and `LoadGame` set a working `state` and start the worker, which leaves its
 * result in members and sets an end state last. `Update` notices that state, and `FinishNow` joins
 * the worker and hands over to `FinishSave` or `FinishLoad`, which tell the listeners. A load
 * falls back on the backup when the main file fails, either while it is read or while the game is
 * put back together.
 */
#include "model/save/SaveSystem.h"

#include <algorithm>
#include <chrono>
#include <ctime>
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

// A file whose presence cannot be determined does not count as missing. It is then tried like any
// other, and its error is reported instead of the slot passing for an empty one.
bool IsMissing(const path& filePath) {
    std::error_code error;
    return !std::filesystem::exists(filePath, error) && !error;
}

/// Local time, as the headers keep it.
DateTime GetModificationTime(const path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return DateTime();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm` counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

/// The system's words for a failed call, or the archive's for a damaged file.
std::string Reason(const std::exception& error) {
    // The code's message holds the system's words alone, while `what` may add the call and the
    // paths.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) return system->code().message();
    return error.what();
}

SaveFileFault FaultOf(const std::exception& error) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        // A save cut off between setting the old file aside and putting the new one in its place leaves none.
        if (system->code() == std::errc::no_such_file_or_directory) return SaveFileFault::Missing;
        return SaveFileFault::Unreadable;
    }
    if (const auto* format = dynamic_cast<const SaveFile::FormatError*>(&error)) return format->fault;
    return SaveFileFault::Damaged;
}

/// As `FaultOf`, for a save: what is not the system's refusal lies in the game itself.
SaveFileFault FaultOfSave(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system ? WriteFaultOf(system->code()) : SaveFileFault::BrokenGame;
}

SaveFileProblem ProblemOf(const path& file, const std::exception& error) {
    return {file, Reason(error), FaultOf(error)};
}

/// Throws `SaveFile::FormatError` or `ArchiveError`.
std::unique_ptr<SaveSlotInfo> ReadSlotInfo(std::istream& file) {
    auto info = std::make_unique<SaveSlotInfo>();
    Archive::Read(SaveFile::DecodeHeader(file), *info);
    return info;
}

/// Whether the header reads and the game unpacks.
bool IsSoundSave(std::istream&& file) {
    // The game's text is unpacked but not parsed, so a save that passes here can still fail to
    // load; `IsLoadableSave` goes that step further.
    try {
        SaveFile::DecodeGame(file);
        ReadSlotInfo(file);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsSoundSave(const path& filePath) {
    const std::optional<std::string> bytes = Files::Read(filePath);
    return bytes && IsSoundSave(std::istringstream(*bytes));
}

// The game is only read here. Making it the current one and calling `OnLoaded` is left to
// `Publish`.
std::unique_ptr<Game> ReadSaveFile(std::istream&& file) {
    auto game = std::make_unique<Game>();
    Archive::Read(SaveFile::DecodeGame(file), *game);
    return game;
}

/// Throws `std::system_error` when the file cannot be read at all.
std::unique_ptr<Game> ReadSaveFile(const path& filePath) {
    return ReadSaveFile(std::istringstream(Files::ReadOrThrow(filePath)));
}

/// Neither file is touched until the new one is safely on the disk, and a damaged one never becomes the backup.
/// A new career's first save drops what was in the slot instead of keeping it as the backup.
void WriteSaveFile(const path& mainPath, const path& backupPath, std::string_view bytes, bool replacesSlot) {
    // The new file lies in the same folder, so that putting it in place is a mere rename.
    const path newPath = path(mainPath) += ".new";
    Files::WriteAtomically(newPath, bytes);
    // If the program stops between the two renames, the old career is still there as the backup,
    // which `LoadGame` tries next. An unsound main file is simply replaced, and the older backup
    // stays.
    if (!replacesSlot && IsSoundSave(mainPath)) std::filesystem::rename(mainPath, backupPath);
    std::filesystem::rename(newPath, mainPath);
    // The former career's backup goes last, once the new career is in place.
    if (replacesSlot) std::filesystem::remove(backupPath);
}

/// Why the copy could not be made; none once it is.
std::optional<SaveFileProblem> CopySaveFile(const path& source, const path& target) {
    // The problem names the file that failed: the source when it cannot be read, the target when
    // it cannot be written.
    const std::optional<std::string> bytes = Files::Read(source);
    if (!bytes) return SaveFileProblem{source, "the file cannot be read", SaveFileFault::Unreadable};
    try {
        Files::WriteAtomically(target, *bytes);
        return std::nullopt;
    } catch (const std::system_error& error) {
        Log::WarningFormat("Could not copy {} to {}: {}", source.string(), target.string(), error.what());
        return SaveFileProblem{target, error.code().message(), WriteFaultOf(error.code())};
    }
}

}  // namespace

// Both checks are needed: the first builds the whole game but never looks at the header, the
// second reads the header.
bool SaveSystem::IsLoadableSave(const std::string& bytes) {
    try {
        ReadSaveFile(std::istringstream(bytes));
    } catch (const std::exception&) {
        return false;
    }
    return IsSoundSave(std::istringstream(bytes));
}

std::string GetSaveSlotName(SaveSlot slot) {
    // These words are part of the file names, so changing one would leave its existing saves
    // unlisted.
    static constexpr std::array kNames = {"First", "Second", "Third"};
    return At(kNames, slot);
}

SaveSystem::SaveSystem(path dataDirectory) : rootPath(std::move(dataDirectory)) {}

SaveSystem::~SaveSystem() {
    // Destroying a thread that has not been joined ends the program, and the worker uses this
    // object's members. A save under way is therefore completed first.
    if (worker.joinable()) worker.join();
}

void SaveSystem::LoadSaveSlots() {
    // A worker may be between its renames; finishing reads the headers anyway.
    if (state == SaveState::Saving) return;

    for (const SaveSlot slot : kSaveSlots) {
        SlotListing& listing = At(slots, slot);
        listing = ListSlot(slot);
        if (listing.problem) {
            Log::WarningFormat("Slot {}: {} ({})", ToInt(slot) + 1, listing.problem->file.string(),
                               listing.problem->reason);
        }
    }
    slotsListed = true;
    FindMostRecentSlot();
}

// Size and time together tell whether a file has changed. A file that is not there gives no stamp,
// and two missing stamps compare equal.
std::optional<SaveSystem::FileStamp> SaveSystem::StampOf(const path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return FileStamp{size, written};
}

SaveSystem::SlotListing SaveSystem::ListSlot(SaveSlot slot) const {
    SlotListing listing;
    // A header can be sound while its game does not load, which only a full load reveals. The slot
    // keeps showing that failure for as long as both files are unchanged; once either has another
    // stamp, they are read afresh.
    if (const std::optional<FailedLoad>& failed = At(failedLoads, slot);
        failed && failed->main == StampOf(GetSlotPath(slot)) &&
        failed->backup == StampOf(GetSlotPath(slot, SaveFileKind::Backup))) {
        listing.status =
            failed->problem.fault == SaveFileFault::Unreadable ? SlotStatus::Unreadable : SlotStatus::Damaged;
        listing.problem = failed->problem;
        return listing;
    }
    // Only the first problem is kept, so the main file's comes before its backup's.
    const auto note = [&listing](const path& file, const std::exception& error) {
        if (!listing.problem) listing.problem = ProblemOf(file, error);
    };
    bool unreadable = false;
    bool anyFile = false;
    for (const SaveFileKind kind : {SaveFileKind::Main, SaveFileKind::Backup}) {
        const path file = GetSlotPath(slot, kind);
        if (IsMissing(file)) continue;
        anyFile = true;
        std::string bytes;
        try {
            bytes = Files::ReadOrThrow(file);
        } catch (const std::system_error& error) {
            unreadable = true;
            note(file, error);
            continue;
        }
        std::istringstream stream(bytes);
        try {
            listing.info = ReadSlotInfo(stream);
        } catch (const std::exception& error) {
            note(file, error);
        }
        // The header is small and the game large, so the game is read only when its header is damaged.
        if (!listing.info && kind == SaveFileKind::Main) {
            try {
                const std::unique_ptr<Game> game = ReadSaveFile(std::istringstream(bytes));
                if (SaveSlotInfo::CanDescribe(*game)) {
                    listing.info = std::make_unique<SaveSlotInfo>(SaveSlotInfo::FromGame(*game));
                    listing.info->saveTime = listing.info->creationTime = GetModificationTime(file);
                    listing.problem.reset();  // It loads as it is.
                }
            } catch (const std::exception&) {
                // The header's fault is the one to report.
            }
        }
        // When the backup supplied the header, the main file's problem stays in the listing beside
        // the career.
        if (listing.info) {
            listing.status = SlotStatus::Career;
            return listing;
        }
    }
    // One file that the system would not read is enough for `Unreadable`, even if the other was
    // damaged. With no file at all the status keeps its initial value.
    if (anyFile) listing.status = unreadable ? SlotStatus::Unreadable : SlotStatus::Damaged;
    return listing;
}

void SaveSystem::FindMostRecentSlot() {
    mostRecentSlot = SaveSlot::None;
    lastSaveNumber = 0;
    const auto later = [](const SaveSlotInfo& info, const SaveSlotInfo& other) {
        // The number decides and the time only breaks ties, so a clock that was set back does no
        // harm: save 7 beats save 6 whatever their times. Older saves, all numbered 0, are
        // compared by time.
        return std::pair(info.saveNumber, info.saveTime) > std::pair(other.saveNumber, other.saveTime);
    };
    for (const SaveSlot slot : kSaveSlots) {
        const SaveSlotInfo* info = GetSlotInfo(slot);
        if (!info) continue;
        lastSaveNumber = std::max(lastSaveNumber, info->saveNumber);
        const SaveSlotInfo* latest = GetSlotInfo(mostRecentSlot);
        // The first slot with a description always gets in, as `None` has no info. In a full tie
        // the earlier slot stays.
        if (!latest || later(*info, *latest)) mostRecentSlot = slot;
    }
}

SlotStatus SaveSystem::GetSlotStatus(SaveSlot slot) const {
    return slot == SaveSlot::None ? SlotStatus::Empty : At(slots, slot).status;
}

// The pointer holds until the slot is listed again, since `LoadSaveSlots` replaces the whole
// listing.
const SaveSlotInfo* SaveSystem::GetSlotInfo(SaveSlot slot) const {
    return slot == SaveSlot::None ? nullptr : At(slots, slot).info.get();
}

const SaveFileProblem* SaveSystem::GetSlotProblem(SaveSlot slot) const {
    if (slot == SaveSlot::None || !At(slots, slot).problem) return nullptr;
    return &*At(slots, slot).problem;
}

bool SaveSystem::IsSlotEmpty(SaveSlot slot) const {
    return GetSlotStatus(slot) == SlotStatus::Empty;
}
bool SaveSystem::HasEmptySlot() const {
    return std::ranges::any_of(kSaveSlots, [this](SaveSlot slot) { return IsSlotEmpty(slot); });
}

std::optional<std::string> SaveSystem::DeleteSlot(SaveSlot slot) {
    std::optional<std::string> failure;
    // The backup goes first. If the main file then cannot be deleted, the slot still holds its
    // latest career; the other way round, an older one could come back from the backup. Removing a
    // file that does not exist is no error.
    for (const SaveFileKind kind : {SaveFileKind::Backup, SaveFileKind::Main}) {
        std::error_code error;
        std::filesystem::remove(GetSlotPath(slot, kind), error);
        if (!error) continue;
        Log::WarningFormat("Could not delete {}: {}", GetSlotPath(slot, kind).string(), error.message());
        failure = error.message();
        break;
    }
    // Listed again after a failure too, as the backup may already be gone.
    LoadSaveSlots();
    return failure;
}

// Prepares the slot for a new career without touching its files: `replacesSlot` makes the first
// successful save drop them. Any work still running is finished first, as it relies on
// `currentSlot` and `replacesSlot`.
void SaveSystem::ResetSlot(SaveSlot slot) {
    FinishNow();
    currentSlot = slot;
    replacesSlot = true;
    exceptionsAtStart = exceptionsLogged;
}

std::optional<SaveFileProblem> SaveSystem::CopySlot(SaveSlot source, SaveSlot target) {
    // The copy is of the career that the source loads: its backup's once the main file is damaged, and none when
    // neither file loads, as the target would have no backup to fall back on.
    std::optional<SaveFileProblem> problem = SaveFileProblem{
        GetSlotPath(source), "neither the file nor its backup holds a whole career", SaveFileFault::Damaged};
    for (const SaveFileKind kind : {SaveFileKind::Main, SaveFileKind::Backup}) {
        const path file = GetSlotPath(source, kind);
        const std::optional<std::string> bytes = Files::Read(file);
        if (!bytes || !IsLoadableSave(*bytes)) continue;
        problem = CopySaveFile(file, GetSlotPath(target));
        break;
    }
    LoadSaveSlots();
    return problem;
}

// Returns false for bytes that do not load and throws when the system refuses to store them. The
// career that was in the slot becomes its backup if it is sound.
bool SaveSystem::ImportSlot(SaveSlot slot, const std::string& bytes) {
    if (!IsLoadableSave(bytes)) return false;
    try {
        WriteSaveFile(GetSlotPath(slot), GetSlotPath(slot, SaveFileKind::Backup), bytes, false);
    } catch (const std::system_error& error) {
        Log::WarningFormat("Could not store the downloaded game: {}", error.what());
        throw;  // A sound copy that finds no room is not to be taken for a damaged one.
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

// False means that no save was begun. True means that `FinishSave` will report the outcome, even
// if the preparation already failed.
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

    if (!slotsListed) LoadSaveSlots();  // For the save's number.
    // Set before the signal below, so that a listener asking for a save is turned away at the top.
    state = SaveState::Saving;
    StartTimer(kSaveDuration.Get());
    try {
        Game& game = Game::Current();
        game.PrepareForSave();
        saveStarting.Emit(nextState, clearHistory);
        // An exception logged since the game was loaded or the slot reset may have left it half
        // changed, and writing it would replace a good save. The check follows the signal so that
        // errors logged during the preparation count as well.
        if (exceptionsLogged != exceptionsAtStart) {
            throw std::runtime_error("the game met an error since it was loaded, and may be in a broken state");
        }

        SaveSlotInfo info = SaveSlotInfo::FromGame(game);
        // One above the highest of the listed slots: after 7 comes 8, which makes this slot the
        // most recent one.
        info.saveNumber = lastSaveNumber + 1;
        StartWorker(SaveState::Saved, SaveState::SaveFailed,
                    [mainPath = GetSlotPath(currentSlot), backupPath = GetSlotPath(currentSlot, SaveFileKind::Backup),
                     header = Archive::Write(info), body = Archive::Write(game), replaces = replacesSlot] {
                        WriteSaveFile(mainPath, backupPath, SaveFile::Encode(header, body), replaces);
                    });
    } catch (const std::exception& error) {
        failure = Reason(error);
        failureFault = FaultOfSave(error);
        // No worker is needed for this outcome: `Update` finds the end state and reports it like
        // any other failure.
        state = SaveState::SaveFailed;
    }
    return true;
}

void SaveSystem::LoadGame(SaveSlot slot) {
    // A save still being written has to be complete before its slot is read, and the worker must
    // be free.
    FinishNow();
    currentSlot = slot;
    replacesSlot = false;
    if (slot == SaveSlot::None) {
        Log::Error("There is no slot to load.");
        return;
    }

    state = SaveState::Loading;
    Game::Destroy();
    StartTimer(kLoadDuration.Get());
    loadedFromBackup = false;
    // Cleared before the worker starts, as it writes these members itself.
    mainProblem.reset();
    backupProblem.reset();
    StartWorker(SaveState::Loaded, SaveState::LoadFailed, [this, slot] {
        const path mainPath = GetSlotPath(slot);
        const path backupPath = GetSlotPath(slot, SaveFileKind::Backup);
        try {
            loadedGame = ReadSaveFile(mainPath);
        } catch (const std::exception& error) {
            mainProblem = ProblemOf(mainPath, error);
            // With no backup to try, the main file's own error goes on to `StartWorker`.
            if (IsMissing(backupPath)) throw;
            // Set before the attempt, so that `FinishLoad` does not try the backup a second time
            // if it fails here.
            loadedFromBackup = true;
            Log::WarningFormat("{} is damaged ({}); trying its backup.", mainPath.string(), error.what());
            try {
                loadedGame = ReadSaveFile(backupPath);
            } catch (const std::exception& backupError) {
                backupProblem = ProblemOf(backupPath, backupError);
                // From here `failure` describes the backup, while `mainProblem` keeps what was
                // wrong with the main file.
                throw;
            }
        }
    });
}

void SaveSystem::StartTimer(float expectedSeconds) {
    startTime = Time::RealtimeSinceStartup();
    expectedDuration = std::max(expectedSeconds, kMinimumSeconds);
}

void SaveSystem::StartWorker(SaveState onSuccess, SaveState onFailure, std::function<void()> work) {
    // Assigning to a thread that is still joinable would end the program. Both callers rule that
    // out: `SaveGame` goes on only when idle, which follows a join, and `LoadGame` calls
    // `FinishNow` first.
    worker = std::thread([this, onSuccess, onFailure, work = std::move(work)] {
        try {
            work();
            state = onSuccess;
        } catch (const std::exception& error) {
            failure = Reason(error);
            failureFault = onFailure == SaveState::SaveFailed ? FaultOfSave(error) : FaultOf(error);
            // The state comes last, here as on success: once it shows an end, the other thread may
            // go on to use the results.
            state = onFailure;
        }
    });
}

void SaveSystem::Update() {
    const SaveState current = state;
    const bool isWorking = current == SaveState::Saving || current == SaveState::Loading;
    // Results wait until the minimum time is over. When idle, `FinishNow` finds nothing to do.
    if (!isWorking && GetElapsedSeconds() > kMinimumSeconds) FinishNow();
}

// Waits for the worker, however long it takes, and then handles its result on the calling thread.
void SaveSystem::FinishNow() {
    if (worker.joinable()) worker.join();
    if (state == SaveState::Saved || state == SaveState::SaveFailed) FinishSave();
    if (state == SaveState::Loaded || state == SaveState::LoadFailed) FinishLoad();
}

bool SaveSystem::HasSoundSave(SaveSlot slot) const {
    return IsSoundSave(GetSlotPath(slot)) || IsSoundSave(GetSlotPath(slot, SaveFileKind::Backup));
}

void SaveSystem::FinishSave() {
    // Idle again before any listener hears of the result, so that it can start another save at
    // once.
    const bool saved = state.exchange(SaveState::Idle) == SaveState::Saved;
    LoadSaveSlots();
    if (!saved) {
        Log::Error("The game could not be saved in ", GetSaveFolder().string(), ": ", failure);
        // What a new career's slot held before belongs to no save of this career.
        saveFailed.Emit(
            SaveFailure{{GetSaveFolder(), failure, failureFault}, !replacesSlot && HasSoundSave(currentSlot), {}});
        return;
    }
    // Cleared only after a success; if a new career's first save fails, the next attempt still
    // replaces the slot.
    replacesSlot = false;
    Log::MessageFormat("Saved in {:.1f} s.", GetElapsedSeconds());
    kSaveDuration.Store(GetElapsedSeconds());
}

void SaveSystem::FinishLoad() {
    const path mainPath = GetSlotPath(currentSlot);
    const path backupPath = GetSlotPath(currentSlot, SaveFileKind::Backup);
    bool loaded =
        state.exchange(SaveState::Idle) == SaveState::Loaded && Publish([this] { return std::move(loadedGame); });
    // Already set if the file could not be read; otherwise the game failed in `Publish`, and that
    // is the main file's problem.
    if (!loaded && !mainProblem) mainProblem = SaveFileProblem{mainPath, failure, failureFault};
    if (!loaded && !loadedFromBackup && !IsMissing(backupPath)) {
        // Some damage shows only when the game is put back together.
        Log::WarningFormat("The saved game is damaged ({}); trying its backup.", failure);
        loadedFromBackup = true;
        // This second attempt reads the file on the calling thread, as the worker has ended.
        loaded = Publish([&] { return ReadSaveFile(backupPath); });
    }
    if (!loaded) {
        if (loadedFromBackup && !backupProblem) backupProblem = SaveFileProblem{backupPath, failure, failureFault};
        Log::Error("The game could not be loaded: ", mainProblem->file.string(), ": ", mainProblem->reason,
                   backupProblem ? "; and its backup: " + backupProblem->reason : std::string("; there is no backup"));
        // Without a main file, the slot's fault is its backup's.
        const SaveFileProblem& listed =
            mainProblem->fault == SaveFileFault::Missing && backupProblem ? *backupProblem : *mainProblem;
        // Recorded before the signal, so that a listener that lists the slots again already sees
        // this one as failed.
        At(failedLoads, currentSlot) = FailedLoad{listed, StampOf(mainPath), StampOf(backupPath)};
        loadFailed.Emit(SaveFailure{*mainProblem, false, backupProblem});
        return;
    }

    if (loadedFromBackup) RestoreFromBackup();
    Log::MessageFormat("Loaded in {:.1f} s.", GetElapsedSeconds());
    kLoadDuration.Store(GetElapsedSeconds());
}

void SaveSystem::RestoreFromBackup() {
    const path mainPath = GetSlotPath(currentSlot);
    const path backupPath = GetSlotPath(currentSlot, SaveFileKind::Backup);
    // `mainProblem` is set whenever the backup was used, by the worker or by `FinishLoad`.
    BackupLoaded notice{*mainProblem, {}};
    try {
        std::istringstream backup(Files::ReadOrThrow(backupPath));
        notice.backupSaveTime = ReadSlotInfo(backup)->saveTime;
    } catch (const std::exception&) {
        // The player is told that the date is not known.
    }
    Log::WarningFormat("{} is damaged ({}); its backup was loaded.", mainPath.string(), mainProblem->reason);
    backupLoaded.Emit(notice);

    // The damaged file is kept beside the slot rather than overwritten.
    std::error_code error;
    if (!IsMissing(mainPath)) std::filesystem::rename(mainPath, path(mainPath) += ".damaged", error);
    if (error) Log::WarningFormat("Could not set {} aside: {}", mainPath.string(), error.message());
    // Copied only if the main file is out of the way or was missing, so that a file that could not
    // be set aside is not overwritten. The backup itself stays where it is.
    if (!error) CopySaveFile(backupPath, mainPath);
    LoadSaveSlots();
}

// Takes a function instead of a game so that an error in reading the file is caught here too,
// along with those of `Adopt` and `OnLoaded`.
bool SaveSystem::Publish(const std::function<std::unique_ptr<Game>()>& takeGame) {
    try {
        Game::Adopt(takeGame()).OnLoaded();
        // Errors logged up to this point do not count against later saves of this game.
        exceptionsAtStart = exceptionsLogged;
        return true;
    } catch (const std::exception& error) {
        failure = error.what();
        failureFault = SaveFileFault::Damaged;
        // Leaves no half-loaded game behind as the current one.
        Game::Destroy();
        return false;
    }
}

float SaveSystem::GetProgress() const {
    // With 4 seconds expected, one second gives 0.25, and an operation that takes longer stays at
    // 1. `StartTimer` keeps the divisor at 2 or more.
    return Math::Clamp01(GetElapsedSeconds() / expectedDuration);
}
float SaveSystem::GetElapsedSeconds() const {
    return static_cast<float>(Time::RealtimeSinceStartup() - startTime);
}

}  // namespace undercut
