/*
 * Fills the card of one save slot and carries out its buttons. SetSlot reads the slot's state from
 * the save system and the cloud service, picks the view to show and stores the slot, which the
 * button handlers read when pressed. Loading, starting and replacing a career meet in Select,
 * which looks up the status again and branches on it. Deleting and replacing damaged files go
 * through a popup first. Texts take their values from the shared TextArgs, so these are set just
 * before each lookup.
 */
#include "client/screens/management/slots/SaveSlotActions.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/LoadSaveGameMode.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/screens/management/slots/SaveSlotPopup.h"
#include "client/screens/management/slots/SaveSlotsScreen.h"
#include "client/services/CloudSaveManager.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/save/SaveSlotInfo.h"
#include "model/save/SaveSystem.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SaveSlotActions);

void SaveSlotActions::Wire(Fields& fields) {
    WIRE(fields, usedView, emptyView, damagedView, mostRecentMarker, backupHint, titleText, seasonText,
         championshipText, saveTimeText, playerNameText, teamNameText, damagedTitle, damagedText, liveryImage,
         championshipIcon, tint);
    WIRE(fields, loadButton, newCareerButton, deleteButton, copyButton, uploadButton, downloadButton, replaceButton,
         discardButton, restoreButton);
    loadButton->OnClick(*this, [this] { Select(); });
    newCareerButton->OnClick(*this, [this] { Select(); });
    replaceButton->OnClick(*this, [this] { Select(); });
    deleteButton->OnClick(*this, [this] { AskDelete(); });
    discardButton->OnClick(*this, [this] { AskDelete(); });
    copyButton->OnClick(*this, [this] { PopupLayer::GetPopup<SaveSlotPopup>().Open(slot); });
    uploadButton->OnClick(*this, [this] { App::get_Instance().cloudSaves->Upload(slot); });
    // The two buttons lie in different views but do the same: fetch the cloud copy into this slot.
    for (Button* button : {downloadButton.Get(), restoreButton.Get()})
        button->OnClick(*this, [this] { App::get_Instance().cloudSaves->Download(slot); });
}

void SaveSlotActions::SetSlot(SaveSlot newSlot) {
    slot = newSlot;
    const SaveSystem& saves = *App::get_Instance().saveSystem;
    const CloudSaveManager& cloud = *App::get_Instance().cloudSaves;
    const SaveSlotInfo* info = saves.GetSlotInfo(slot);
    const SlotStatus status = saves.GetSlotStatus(slot);
    const SaveFileProblem* problem = saves.GetSlotProblem(slot);

    // Slots count from zero in code and from one on screen: the value 0 is shown as 1.
    TextArgs::number = ToInt(slot) + 1;
    LocalisedText::SetText("Slots.Slot", titleText);
    usedView->SetActive(info != nullptr);
    emptyView->SetActive(status == SlotStatus::Empty);
    damagedView->SetActive(status == SlotStatus::Damaged || status == SlotStatus::Unreadable);
    // A career can be readable while a problem is still recorded for its slot. The hint then shows
    // together with the used view, not in place of it.
    backupHint->SetActive(info && problem);
    tint->SetActive(info != nullptr);
    // Damaged and unreadable slots share a view and differ in the title. Without a recorded
    // problem the text is emptied, so that a card set to another slot does not keep the message of
    // the former one.
    if (damagedView->IsActiveSelf()) {
        LocalisedText::SetText(status == SlotStatus::Unreadable ? "Slots.Unreadable" : "Slots.Damaged", damagedTitle);
        damagedText->SetLiteralText(
            problem ? problem->file.filename().string() + ": " + Localisation::GetEnumText(problem->fault) : "");
    }
    mostRecentMarker->SetActive(slot == saves.GetMostRecentSlot());
    // A copy needs an empty slot to go to; SaveSlotPopup would not open without one.
    copyButton->SetInteractable(saves.HasEmptySlot());
    uploadButton->SetInteractable(cloud.IsAvailable());
    // Each lies in its own view: a copy is offered wherever the slot holds no career.
    downloadButton->SetActive(cloud.HasCloudCopy(slot));
    restoreButton->SetActive(cloud.HasCloudCopy(slot));
    // With no most recent slot the first one leads, so a player without any career still has a
    // marked card. The marker above has no such fallback: it stays hidden on the first slot then.
    leads = slot == (saves.GetMostRecentSlot() == SaveSlot::None ? SaveSlot::First : saves.GetMostRecentSlot());
    SetProperty("leads", leads);
    if (info) ShowCareer(*info);
}

// Goes through the button's own Press, so the same handler runs as on a click. It stops after the
// first press, because that may already have begun a change of game mode.
bool SaveSlotActions::PressMarkedButton() {
    if (!leads) return false;
    for (Button* button : {loadButton.Get(), newCareerButton.Get()}) {
        if (button->IsActiveAndEnabled() && button->IsInteractable()) {
            button->Press();
            return true;
        }
    }
    return false;
}

// Needs a slot with readable info. The season text uses both numbers: season 3 in the year 2027
// gives number 3 and number2 2027. Names typed by the player are set literally, so that they are
// not looked up as text keys.
void SaveSlotActions::ShowCareer(const SaveSlotInfo& info) {
    TextArgs::number = info.GetSeasonNumber();
    TextArgs::number2 = info.gameDate.Year();
    LocalisedText::SetText("Slots.Season", seasonText);
    LocalisedText::SetText(info.GetChampionshipNameKey(), championshipText);
    championshipIcon->SetIcon(info.championshipTier);
    GameUtility::SetDateTimeText(info.saveTime, saveTimeText);
    playerNameText->SetLiteralText(info.playerName);
    teamNameText->SetLiteralText(info.teamName);
    liveryImage->LoadTexture(info.teamTextureId);
    liveryImage->ApplyColours(info.teamColours);
    tint->SetColour(info.teamColours[TeamColourSlot::Interface]);
}

void SaveSlotActions::Select() {
    const SaveSystem& saves = *App::get_Instance().saveSystem;
    switch (saves.GetSlotStatus(slot)) {
        case SlotStatus::Empty: return StartCareer();
        case SlotStatus::Career:
            // The mode must know its slot before the change, since ChangeMode is given nothing but
            // the mode's id.
            GameModeManager::Current().GetMode<LoadSaveGameMode>().SetSlot(slot);
            return GameModeManager::Current().ChangeMode(GameModeId::LoadSave);
        case SlotStatus::Damaged:
        case SlotStatus::Unreadable:
            TextArgs::number = ToInt(slot) + 1;
            // This declaration stands in the last case without braces. A case label added below it
            // would not compile, as the jump would skip the initialisation.
            const SaveFileProblem* problem = saves.GetSlotProblem(slot);
            TextArgs::text2 = problem ? problem->file.string() + ": " + Localisation::GetEnumText(problem->fault) : "";
            PopupLayer::GetPopup<TwoButtonPopup>().Show(
                {}, "Common.Cancel", [this] { StartCareer(); }, "Slots.New", "Slots.Replace.Message",
                "Slots.Replace.Title");
            return;
    }
}

// The slot is reset before the new game is made, and the switch of scene comes last, when there is
// a game to enter.
void SaveSlotActions::StartCareer() {
    App::get_Instance().saveSystem->ResetSlot(slot);
    Game::CreateNewGame(GameKind::Career);
    SceneLoadGameMode::SwitchToGame(GameStateId::GameStart);
}

void SaveSlotActions::AskDelete() {
    // Keeps its own copy of the slot, so the one the player was asked about is deleted even if the
    // card has been set to another by the time they confirm.
    const auto erase = [doomed = slot] {
        const std::optional<std::string> failure = App::get_Instance().saveSystem->DeleteSlot(doomed);
        // Runs after a failure too, so that the cards show what is there now.
        SaveSlotsScreen::RefreshIfCurrent();
        if (!failure) return;
        // Set after the refresh, not before: the refresh calls SetSlot on the cards, and that
        // overwrites the shared number.
        TextArgs::number = ToInt(doomed) + 1;
        TextArgs::text2 = *failure;
        TwoButtonPopup::ShowNotice("Slots.Delete.Failed", "Slots.Delete.Failed.Title");
    };
    TextArgs::number = ToInt(slot) + 1;
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", erase, "Slots.Delete", "Slots.Delete.Message",
                                                "Slots.Delete.Title");
}

}  // namespace undercut
