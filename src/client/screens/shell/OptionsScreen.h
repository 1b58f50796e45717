/*
 * Declares the options screen, whose state is the language being looked at and whether the screen
 * itself paused the race.
 */
#pragma once

#include "client/services/Settings.h"
#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// Sound, the race view's image effects, and the language, which changes only on confirming.
class OptionsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    void Hide() override;
    void GetStyleForGameMode() override;
    bool ReturnFalseHook() override;

private:
    void Bind(Toggle& toggle, Setting setting);
    void StepLanguage(int step);
    void RefreshLanguage();
    static void OpenContactMail();

    Ref<Toggle> musicToggle;
    Ref<Toggle> effectsToggle;
    Ref<Toggle> imageEffectToggle;
    Ref<Button> previousLanguageButton;
    Ref<Button> nextLanguageButton;
    Ref<Label> languageNameText;
    Ref<Button> contactButton;
    Ref<Label> versionText;
    // Differs from the language in force between a step and its confirmation; Show sets it again.
    Language selectedLanguage{};
    // Set by Show and cleared by Hide, so that a pause is taken back once.
    bool pausedByScreen = false;
};

}  // namespace undercut
