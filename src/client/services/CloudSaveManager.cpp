/*
 * Moves save slots between the disk and the cloud store and tells the player the outcome. Requests
 * are answered through callbacks, which close the busy popup before any message appears. The
 * store's update signal refills cloudSaves, the list that decides which slots have a copy to
 * download.
 */
#include "client/services/CloudSaveManager.h"

#include <algorithm>
#include <system_error>

#include "base/Files.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "client/services/GameServiceBase.h"
#include "client/services/NativeDialogs.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "model/save/SaveFile.h"
#include "model/save/SaveSystem.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

void SetCloudBusy(bool busy) {
    // Does nothing when the panel is missing or already in the wanted state, so callers need not
    // pair their calls exactly.
    AnimatedPanel* popup = PopupLayer::Current().FindPanel("CloudBusyPopup");
    if (popup && popup->get_IsOpen() != busy) busy ? popup->ShowPanel() : popup->Hide();
}

void ReshowSlotsScreen() {
    UiManager& ui = UiManager::get_Instance();
    if (ui.IsCurrent(Screens::kSaveSlots)) ui.ReshowCurrentScreen();
}

void ShowCloudMessage(std::string_view titleKey, std::string_view messageKey) {
    NativeDialogs::ShowMessage(Localisation::GetText(titleKey), Localisation::GetText(messageKey));
}

void ShowCloudError(std::string_view titleKey, std::error_code error) {
    TextArgs::number = error.value();
    ShowCloudMessage(titleKey, "Cloud.Error.Message");
}

/// Words the end of a request that changes a slot's copy.
SavedGameStore::Answer ReportCloudChange(SaveSlot slot, std::string_view doneKey) {
    // The closure outlives this call but holds doneKey as a view, so callers must pass a key that
    // lives on, as a literal does.
    return [=](std::error_code error) {
        SetCloudBusy(false);
        if (error) return ShowCloudError("Cloud.ChangeFailed.Title", error);
        // The player counts slots from one: the slot with value 0 is announced as 1.
        TextArgs::number = ToInt(slot) + 1;
        ShowCloudMessage("Cloud.Title", doneKey);
    };
}

}  // namespace

CloudSaveManager::CloudSaveManager(const std::filesystem::path& dataDirectory, SaveSystem& saves,
                                   GameServiceBase& account)
    : store(dataDirectory / "cloud"), saves(saves), account(account) {
    store.Updated.Connect(*this, &CloudSaveManager::OnStoreUpdated);
    // A refresh on signing in leaves refreshPending false, so its result updates the slots without
    // popups.
    account.signedIn.Connect(*this, &CloudSaveManager::Refresh);
}

bool CloudSaveManager::IsAvailable() const {
    return account.IsSignedIn();
}

void CloudSaveManager::Refresh() {
    IsAvailable() ? store.Fetch() : ShowCloudMessage("Cloud.Title", "Cloud.NotSignedIn");
}

void CloudSaveManager::RefreshWithPopup() {
    // Set before the fetch, since OnStoreUpdated reads it to tell whether the player is waiting.
    // When not signed in it stays false, and Refresh shows its message with no busy popup.
    refreshPending = IsAvailable();
    SetCloudBusy(refreshPending);
    Refresh();
}

void CloudSaveManager::OnStoreUpdated(const CloudSaves& copies, std::error_code error) {
    // The list is taken over and the slots redrawn for every update, failed or unrequested ones
    // included; just the messages below depend on a waiting player.
    cloudSaves = copies;
    ReshowSlotsScreen();
    if (!std::exchange(refreshPending, false)) return;
    SetCloudBusy(false);
    if (error) return ShowCloudError("Cloud.RefreshFailed.Title", error);
    // A copy is offered on its slot when that holds no career, empty or damaged; with none to offer, the player is told
    // rather than left guessing.
    const bool offersAny = std::ranges::any_of(
        kSaveSlots, [this](SaveSlot slot) { return HasCloudCopy(slot) && !saves.GetSlotInfo(slot); });
    if (!offersAny) ShowCloudMessage("Cloud.Title", "Cloud.NothingToRestore");
}

void CloudSaveManager::Upload(SaveSlot slot) {
    const std::optional<std::string> bytes = Files::Read(saves.GetSlotPath(slot));
    if (!bytes) Log::Warning("Nothing to upload: cannot read ", saves.GetSlotPath(slot).string());
    // A slot is listed by its header alone, or by its backup's, so a career whose main file no longer loads may still
    // look sound; that file must not take the place of a cloud copy that may be the last good one.
    const bool isLoadable = bytes && SaveSystem::IsLoadableSave(*bytes);
    TextArgs::number = ToInt(slot) + 1;
    if (!isLoadable) return ShowCloudMessage("Cloud.ChangeFailed.Title", "Cloud.DamagedSlot");

    // The bytes are copied into the closure, so the upload is the very content checked above, even
    // if the slot's file changes while the question is open.
    const auto upload = [this, slot, bytes] {
        SetCloudBusy(true);
        store.Save(slot, *bytes, ReportCloudChange(slot, "Cloud.Uploaded"));
    };
    NativeDialogs::ShowDialog(Localisation::GetText("Cloud.Title"), Localisation::GetText("Cloud.AskUpload"),
                              Localisation::GetText("Common.Yes"), Localisation::GetText("Common.No"), upload);
}

bool CloudSaveManager::Download(SaveSlot slot) {
    if (!HasCloudCopy(slot)) return false;
    SetCloudBusy(true);
    // The manager may be gone when the load ends; the tracked reference is then empty and the
    // answer is dropped.
    cloudSaves.at(slot).Load([self = Ref(this), slot](const std::optional<std::string>& bytes) {
        if (self) self->OnDownloaded(slot, bytes);
    });
    // True means that a load was started, not that it succeeded; OnDownloaded reports failures
    // later.
    return true;
}

void CloudSaveManager::OnDownloaded(SaveSlot slot, const std::optional<std::string>& bytes) {
    SetCloudBusy(false);
    try {
        // A copy that could not be fetched and one that ImportSlot refuses give the same message.
        if (!bytes || !saves.ImportSlot(slot, *bytes)) return ShowCloudMessage("Load.Failed.Title", "Cloud.BadCopy");
    } catch (const std::system_error& error) {
        // A write failure is no fault of the copy, so the player is told the folder and the kind
        // of fault instead.
        TextArgs::text2 = saves.GetSaveFolder().string();
        TextArgs::text3 = Localisation::GetEnumText(WriteFaultOf(error.code()));
        return ShowCloudMessage("Load.Failed.Title", "Cloud.NotStored");
    }
    ReshowSlotsScreen();
}

// Asks no question of its own; a caller that wants one must ask first.
void CloudSaveManager::Delete(SaveSlot slot) {
    store.Delete(slot, ReportCloudChange(slot, "Cloud.Deleted"));
}

}  // namespace undercut
