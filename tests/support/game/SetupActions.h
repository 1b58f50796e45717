#pragma once

#include <string>

#include "model/save/SaveSystem.h"
#include "support/game/GameDriver.h"

/// What a player does around the start of a career, through the real controls.
namespace undercut::SetupActions {

/// An empty name stays as the game suggests it.
struct NewCareer {
    SaveSlot slot = SaveSlot::First;
    std::string firstName;
    std::string lastName;
    std::string teamName;
};

/// From the main menu.
void OpenSlots(GameDriver& game);
/// Presses a button on a slot's card.
void ClickOnSlot(GameDriver& game, SaveSlot slot, std::string_view button);
/// Clicks the input field with that id and types over what it holds.
void Retype(GameDriver& game, std::string_view input, std::string_view text);
/// From the main menu, through an empty slot, to the hub with its welcome answered.
void PlayMenuToHub(GameDriver& game, const NewCareer& career = {});

}  // namespace undercut::SetupActions
