/*
 * Takes the player from the main menu to the hub by clicking and typing. Cards share their button
 * names, so a slot is told apart by the path of the control. The names are filled in on the way,
 * each before the step that leaves its screen, and an empty one is skipped.
 */
#include "support/game/SetupActions.h"

#include "base/Lists.h"
#include "engine/Ui.h"

namespace undercut::SetupActions {

void OpenSlots(GameDriver& game) {
    game.Click("careerButton");
}

void ClickOnSlot(GameDriver& game, SaveSlot slot, std::string_view button) {
    static constexpr std::array kCards{"/firstSlot/", "/secondSlot/", "/thirdSlot/"};
    for (const UiControl& control : game.Controls()) {
        if (control.name == button && control.path.find(At(kCards, slot)) != std::string::npos)
            return game.Click(*control.object);
    }
    throw std::runtime_error(fmt::format("Slot {} offers no {} {}", ToInt(slot), button, game.Describe()));
}

void Retype(GameDriver& game, std::string_view input, std::string_view text) {
    game.Click(input);
    // Typing adds to what the field holds, so the suggested text is cleared on the component
    // first.
    for (const UiControl& control : game.Controls()) {
        if (control.name == input) Required(control.object->GetComponent<InputField>()).SetText("");
    }
    game.Type(text);
}

void PlayMenuToHub(GameDriver& game, const NewCareer& career) {
    OpenSlots(game);
    ClickOnSlot(game, career.slot, "newCareerButton");
    if (!career.firstName.empty()) Retype(game, "firstNameInput", career.firstName);
    if (!career.lastName.empty()) Retype(game, "lastNameInput", career.lastName);
    game.ContinueTo(Screens::kTeamIdentity);
    if (!career.teamName.empty()) Retype(game, "teamNameInput", career.teamName);
    game.ContinueTo(Screens::kHome);
}

}  // namespace undercut::SetupActions
