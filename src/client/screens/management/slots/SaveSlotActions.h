#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class ChampionshipIconImage;
class SaveSlotInfo;
class TintedTextureImage;
enum class SaveSlot;

/// The card of one save slot, with what can be done to it.
class SaveSlotActions : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetSlot(SaveSlot newSlot);
    /// On the slot that the player most likely wants, presses its marked button: the load of its career, or the start
    /// of one where it is empty. False elsewhere, and on a damaged slot, which marks neither.
    bool PressMarkedButton();

private:
    void ShowCareer(const SaveSlotInfo& info);
    /// Loads the slot's career, or starts one in it; over damaged files only once the player has said yes.
    void Select();
    void StartCareer();
    void AskDelete();

    Ref<GameObject> usedView, emptyView, damagedView, mostRecentMarker, backupHint;
    Ref<Label> titleText, seasonText, championshipText, saveTimeText, playerNameText, teamNameText;
    Ref<Label> damagedTitle, damagedText;
    Ref<TintedTextureImage> liveryImage;
    Ref<ChampionshipIconImage> championshipIcon;
    Ref<Graphic> tint;
    Ref<Button> loadButton, newCareerButton, deleteButton, copyButton, uploadButton, downloadButton;
    Ref<Button> replaceButton, discardButton, restoreButton;  // Restores the cloud copy over damaged files.
    SaveSlot slot{};
    bool leads = false;  // The slot that the player most likely wants.
};

}  // namespace undercut
