#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "base/Signal.h"

namespace undercut {

enum class SaveSlot;

/// The cloud copy of one save slot.
class CloudSlotSave {
public:
    explicit CloudSlotSave(std::filesystem::path file) : file(std::move(file)) {}

    /// Answers a frame later; with nothing when the copy cannot be read.
    void Load(std::function<void(const std::optional<std::string>& bytes)> onLoaded) const;

private:
    std::filesystem::path file;
};

using CloudSaves = std::map<SaveSlot, CloudSlotSave>;

/// The cloud's saved games, kept in a folder that may be synchronised between machines. It answers a frame later, as
/// a remote service would.
///
/// A copy is named after its slot. Whatever a synchronising tool adds to that name after a dot marks a rival copy
/// from another machine, and the newest of the rivals wins.
class SavedGameStore : public Trackable {
public:
    using Answer = std::function<void(std::error_code error)>;

    explicit SavedGameStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    void Fetch();
    void Save(SaveSlot slot, std::string bytes, Answer onSaved);
    void Delete(SaveSlot slot, Answer onDeleted);
    std::filesystem::path GetCopyPath(SaveSlot slot) const;

    /// Ends every fetch: with no copies and an error when it failed.
    Signal<const CloudSaves&, std::error_code> Updated;

private:
    /// Runs `work` in the next frame and reports the file error, if any, that ended it.
    void Request(std::function<void()> work, Answer answer);
    /// Leaves at most one copy of the slot, under its proper name.
    void ResolveConflicts(SaveSlot slot) const;

    std::filesystem::path folder;
};

}  // namespace undercut
