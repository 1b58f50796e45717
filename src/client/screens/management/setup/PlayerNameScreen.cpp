/*
 * Takes the name and gender of a new career's player, offering a random start that the player can
 * change. The first Show for a profile picks a gender, and ChooseGender then makes a face and,
 * while the fields still hold the last suggestion, a fitting name. The gender and face go into the
 * profile at once, but the name stays in the two fields until StoreName runs, on continue or on
 * Hide. The full name and the HUD's message follow the fields as they change.
 */
#include "client/screens/management/setup/PlayerNameScreen.h"

#include "base/RandomUtil.h"
#include "base/Strings.h"
#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/services/AnalyticsService.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/text/LocalisedLabel.h"
#include "client/widgets/art/PortraitHolder.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/player/PlayerProfile.h"

namespace undercut {

REGISTER_BEHAVIOUR(PlayerNameScreen);

void PlayerNameScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, firstNameInput, lastNameInput, maleToggle, femaleToggle, suggestButton, portrait, fullNameText,
         captionText);
    for (const auto& input : {firstNameInput, lastNameInput})
        input->valueChanged.Connect(*this, &PlayerNameScreen::RefreshName);
    for (const auto& [toggle, gender] : {std::pair(maleToggle, Gender::Male), {femaleToggle, Gender::Female}}) {
        // The toggle being switched off reports too, and is ignored. Choosing the gender already
        // set is ignored as well, or it would cost the player the present face.
        toggle->OnChanged(*this, [this, gender](bool isOn) {
            if (isOn && gender != Game::Current().player->gender) ChooseGender(gender);
        });
    }
    suggestButton->OnClick(*this, [this] { SuggestName(); });
}

void PlayerNameScreen::Show() {
    ScreenBase::Show();
    // Back goes to the menu from here. The override belongs to the UiManager, not to this screen,
    // so Hide must clear it.
    UiManager::get_Instance().SetBackOverride(SceneLoadGameMode::SwitchToMenu);

    PlayerProfile& player = *Game::Current().player;
    firstNameInput->SetText(player.firstName);
    lastNameInput->SetText(player.lastName);
    // Only once: a name cleared before a visit to the options must not cost the gender and face chosen.
    if (startedProfile != &player) {
        startedProfile = player;
        // With an empty suggestion, ChooseGender fills in a name if the fields are blank and
        // leaves a name already in the profile alone.
        suggestion = {};
        ChooseGender(RandomUtil::Chance() ? Gender::Male : Gender::Female);
    }
    (player.gender == Gender::Male ? maleToggle : femaleToggle)->SetIsOnWithoutNotify(true);
    portrait->SetPerson(player);
    RefreshName();
}

void PlayerNameScreen::Hide() {
    ScreenBase::Hide();
    UiManager::get_Instance().ClearBackOverride();
    // Left for the options or the menu, the screen comes back with what was typed, not with a new suggestion.
    if (Game::HasGame()) StoreName();
}

bool PlayerNameScreen::ReturnFalseHook() {
    // With a blank field, continue only activates that field; neither the name nor the screen
    // moves on.
    if (InputField* blank = FindBlankInput()) {
        blank->Activate();
        return true;
    }
    StoreName();
    App::get_Instance().analytics->SetUserGender(Game::Current().player->gender);
    UiManager::get_Instance().ShowScreen(Screens::kDetailTabs);
    return true;
}

void PlayerNameScreen::ChooseGender(Gender gender) {
    PlayerProfile& player = *Game::Current().player;
    // Set before the portrait and the name are made, as both are made from the profile.
    player.gender = gender;
    player.portrait.GenerateForPerson(player);
    portrait->SetPerson(player);
    if (auto* caption = captionText->GetComponent<LocalisedLabel>()) caption->Refresh();
    // Both fields must match exactly. After a suggestion of Ann Lee, typing Ann Leeds is enough to
    // keep the name through a change of gender.
    if (firstNameInput->GetText() == suggestion.first && lastNameInput->GetText() == suggestion.last) SuggestName();
}

void PlayerNameScreen::SuggestName() {
    const PlayerProfile& player = *Game::Current().player;
    // If no name can be drawn, both fields become blank and the player has to fill them in.
    suggestion = NameGenerator::DrawName(player.nationality.GetCode(), player.gender).value_or(PersonName());
    firstNameInput->SetText(suggestion.first);
    lastNameInput->SetText(suggestion.last);
}

void PlayerNameScreen::StoreName() {
    Game::Current().player->SetName(Strings::Trim(firstNameInput->GetText()), Strings::Trim(lastNameInput->GetText()));
}

InputField* PlayerNameScreen::FindBlankInput() const {
    // In the order of the screen's name, so with both blank the first name is the one activated.
    for (const auto& input : {firstNameInput, lastNameInput}) {
        if (Strings::Trim(input->GetText()).empty()) return input;
    }
    return nullptr;
}

void PlayerNameScreen::RefreshName() {
    // As StoreName will keep it, without a double space where a name ends or begins with one.
    const std::string first = Strings::Trim(firstNameInput->GetText());
    // With a blank first name and the last name Lee, the joined text is " Lee", and the outer trim
    // drops the space.
    fullNameText->SetLiteralText(Strings::Trim(first + " " + Strings::Trim(lastNameInput->GetText())));
    // Runs at each change, so the message goes as soon as both fields hold something. Without a
    // HUD there is nothing to update.
    if (Hud* hud = Hud::Find())
        FindBlankInput() ? hud->ShowMessage(Localisation::GetText("Hud.FillInFields")) : hud->HideMessage();
}

}  // namespace undercut
