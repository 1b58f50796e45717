#pragma once

#include "client/services/SavedGameStore.h"

namespace undercut {

class GameServiceBase;
class SaveSystem;

/// Keeps copies of the save slots in the cloud and brings them back, telling the player how it went.
class CloudSaveManager : public Trackable {
public:
    CloudSaveManager(const std::filesystem::path& dataDirectory, SaveSystem& saves, GameServiceBase& account);

    bool IsAvailable() const;
    /// As of the latest refresh.
    bool HasCloudCopy(SaveSlot slot) const { return cloudSaves.contains(slot); }

    void Refresh();
    void RefreshWithPopup();
    /// Asks first, since it replaces the slot's earlier copy.
    void Upload(SaveSlot slot);
    /// Returns false when the slot has no copy. One that proves damaged leaves the slot as it is.
    bool Download(SaveSlot slot);
    void Delete(SaveSlot slot);

    SavedGameStore store;

private:
    void OnStoreUpdated(const CloudSaves& copies, std::error_code error);
    void OnDownloaded(SaveSlot slot, const std::optional<std::string>& bytes);

    SaveSystem& saves;
    GameServiceBase& account;
    CloudSaves cloudSaves;
    bool refreshPending = false;  // The player is waiting behind the busy popup.
};

}  // namespace undercut
