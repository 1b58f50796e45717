/*
 * Keeps one file per save slot in a folder and answers every call later, through work posted to
 * the world. Fetching, saving and deleting all go through `Request`, which runs the file work and
 * turns a thrown file error into the code that the answer gets. Fetching and deleting first reduce
 * a slot's rival copies to one.
 */
#include "client/services/SavedGameStore.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Files.h"
#include "engine/scene/World.h"
#include "model/save/SaveSystem.h"

namespace undercut {

namespace {

constexpr std::string_view kCloudCopyExtension = ".cloud";

}  // namespace

void CloudSlotSave::Load(std::function<void(const std::optional<std::string>&)> onLoaded) const {
    // The path is copied into the task, so this object may be gone by the time it runs.
    World::Post([file = file, onLoaded = std::move(onLoaded)] { onLoaded(Files::Read(file)); });
}

void SavedGameStore::Fetch() {
    // Shared by the work, which fills it, and the answer, which reads it afterwards.
    const auto found = std::make_shared<CloudSaves>();
    Request(
        [this, found] {
            for (const SaveSlot slot : kSaveSlots) {
                ResolveConflicts(slot);
                if (std::filesystem::exists(GetCopyPath(slot))) found->emplace(slot, GetCopyPath(slot));
            }
        },
        [this, found](std::error_code error) { Updated.Emit(error ? CloudSaves() : *found, error); });
}

void SavedGameStore::Save(SaveSlot slot, std::string bytes, Answer onSaved) {
    Request([this, slot, bytes = std::move(bytes)] { Files::WriteAtomically(GetCopyPath(slot), bytes); },
            std::move(onSaved));
}

void SavedGameStore::Delete(SaveSlot slot, Answer onDeleted) {
    Request(
        [this, slot] {
            // A rival left behind would take the slot's name at the next fetch, and the deleted
            // game would be back.
            ResolveConflicts(slot);
            // Removing a file that does not exist is no error, so deleting an empty slot succeeds.
            std::filesystem::remove(GetCopyPath(slot));
        },
        std::move(onDeleted));
}

std::filesystem::path SavedGameStore::GetCopyPath(SaveSlot slot) const {
    return folder / (GetSaveSlotName(slot) + std::string(kCloudCopyExtension));
}

void SavedGameStore::Request(std::function<void()> work, Answer answer) {
    World::Post([self = Ref(this), work = std::move(work), answer = std::move(answer)] {
        // Once the store is gone, neither the work nor the answer runs.
        if (!self) return;
        std::error_code error;
        try {
            work();
        } catch (const std::system_error& failure) {
            // File system errors derive from `std::system_error`. Any other exception passes
            // through, and then no answer is given.
            error = failure.code();
        }
        answer(error);
    });
}

void SavedGameStore::ResolveConflicts(SaveSlot slot) const {
    namespace fs = std::filesystem;
    if (!fs::exists(folder)) return;
    std::vector<fs::path> copies;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // The dot keeps apart slots whose names begin alike: "A1." matches "A1.cloud" and
        // "A1.other.cloud", but not "A10.cloud".
        const bool isOfSlot = file.filename().string().starts_with(GetSaveSlotName(slot) + ".");
        if (isOfSlot && file.extension() == kCloudCopyExtension) copies.push_back(file);
    }
    if (copies.empty()) return;

    const fs::path newest =
        std::ranges::max(copies, {}, [](const fs::path& file) { return fs::last_write_time(file); });
    // This replaces an older file that holds the proper name, and changes nothing if the newest
    // already has it.
    fs::rename(newest, GetCopyPath(slot));
    for (const fs::path& file : copies) {
        // The list still holds the newest copy's former path, whose removal then does nothing.
        if (file != GetCopyPath(slot)) fs::remove(file);
    }
}

}  // namespace undercut
