#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "model/database/NameGenerator.h"

namespace undercut {

class PlayerProfile;
class PortraitHolder;

/// The first step of a new career: the team principal's name and gender.
class PlayerNameScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override;

private:
    void ChooseGender(Gender gender);
    void SuggestName();
    /// The names as typed, trimmed, into the player's profile.
    void StoreName();
    /// The first field that holds no more than spaces, if any.
    InputField* FindBlankInput() const;
    void RefreshName();

    Ref<InputField> firstNameInput, lastNameInput;
    Ref<Toggle> maleToggle, femaleToggle;
    Ref<Button> suggestButton;
    Ref<PortraitHolder> portrait;
    Ref<Label> fullNameText;
    Ref<Label> captionText;             // Agrees with the gender chosen.
    PersonName suggestion;              // Follows the gender until the player types over it.
    Ref<PlayerProfile> startedProfile;  // Given a gender, a face and a name to start with.
};

}  // namespace undercut
