/*
 * Runs the options screen over the stored settings. The toggles are bound once to their settings
 * and write each change through at once, while the language is just a candidate in
 * selectedLanguage until ReturnFalseHook puts it in force. Show and Hide belong together: the
 * first may pause the race clock, and the second resumes it if pausedByScreen says this screen did
 * so.
 */
#include "client/screens/shell/OptionsScreen.h"

#include "base/Lists.h"
#include "base/Preferences.h"
#include "base/Strings.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(OptionsScreen);

void OptionsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, musicToggle, effectsToggle, imageEffectToggle, previousLanguageButton, nextLanguageButton,
         languageNameText, contactButton, versionText);
}

void OptionsScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    previousLanguageButton->OnClick(*this, [this] { StepLanguage(-1); });
    nextLanguageButton->OnClick(*this, [this] { StepLanguage(1); });
    contactButton->OnClick(*this, OpenContactMail);
    // Without an address the mail would have no recipient, so the button is hidden.
    contactButton->SetActive(!Settings::GetContactAddress().empty());
    Bind(*musicToggle, Setting::Music);
    Bind(*effectsToggle, Setting::SoundEffects);
    Bind(*imageEffectToggle, Setting::ImageEffects);
    Settings::ApplySound();
}

void OptionsScreen::Bind(Toggle& toggle, Setting setting) {
    // The stored value goes in without notifying, so filling the toggle does not count as a change
    // by the player.
    toggle.SetIsOnWithoutNotify(Settings::IsOn(setting));
    toggle.OnChanged(*this, [setting](bool isOn) {
        Settings::Set(setting, isOn);
        Settings::ApplySound();
    });
}

void OptionsScreen::Show() {
    ScreenBase::Show();
    SetHudExtrasVisible(true);
    SetTopBarSubtitle("Common.Confirm");
    // Starting from the language in force forgets a choice that an earlier visit stepped to but
    // did not confirm.
    selectedLanguage = Localisation::GetLanguage();
    RefreshLanguage();
    versionText->SetText(fmt::format("{} {}", Localisation::GetText("Options.Version"), Settings::GetVersion()));
    // HasGame comes first because the later checks reach into the current game. In a menu state
    // the clock is left alone.
    pausedByScreen = Game::HasGame() && RaceSession::Current().HasState() &&
                     !GameStateManager::Current().get_CurrentState().IsMenuKind();
    if (pausedByScreen) Game::Current().clock->Pause(PauseReason::Popup);
}

void OptionsScreen::Hide() {
    // The exchange clears the flag, so a second Hide does not resume again. The game is checked
    // anew because it may have ended while the screen was open.
    if (std::exchange(pausedByScreen, false) && Game::HasGame()) Game::Current().clock->Resume(PauseReason::Popup);
    ScreenBase::Hide();
}

void OptionsScreen::GetStyleForGameMode() {
    SetBottomBarMode(BottomBarMode::Setup);
    SetTopBarMode(TopBarMode::Standard);
}

// Confirms the screen. It asks for the step back itself and, in spite of its name, returns true.
bool OptionsScreen::ReturnFalseHook() {
    if (selectedLanguage != Localisation::GetLanguage()) Localisation::SetLanguage(selectedLanguage);
    Preferences::Save();
    UiManager::get_Instance().HandleBack();
    return true;
}

void OptionsScreen::StepLanguage(int step) {
    // The index is not limited here. RefreshLanguage keeps steps in range by disabling the button
    // at either end: with three languages, index 2 fails 2 < 2 and turns off the next button.
    selectedLanguage = At(kSupportedLanguages, IndexOf(kSupportedLanguages, selectedLanguage) + step);
    RefreshLanguage();
}

void OptionsScreen::RefreshLanguage() {
    const int index = IndexOf(kSupportedLanguages, selectedLanguage);
    languageNameText->SetText(Localisation::GetText(Localisation::GetLanguageNameKey(selectedLanguage)));
    previousLanguageButton->SetInteractable(index > 0);
    nextLanguageButton->SetInteractable(index < Count(kSupportedLanguages) - 1);
    SetProperty("languageIndex", index);
}

void OptionsScreen::OpenContactMail() {
    // The texts are encoded because a space or an ampersand in a translation would otherwise break
    // the link's query.
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::GetContactAddress(),
                                     Strings::PercentEncode(Localisation::GetText("Options.Mail.Subject")),
                                     Strings::PercentEncode(Localisation::GetText("Options.Mail.Body"))));
}

}  // namespace undercut
