#pragma once

#include <memory>
#include <string>

#include "base/Signal.h"
#include "engine/UiFwd.h"
#include "model/people/team/TeamCreationData.h"

namespace undercut {

class CountStepper;
class NameInputField;
class OptionIndexStepper;
class TeamLogoVariant;
class UiItemList;

/// One tab of the team editor. All of them work on the same draft.
class TeamEditPanel : public Behaviour {
public:
    virtual void Setup(std::shared_ptr<TeamCreationData> draft);
    /// Shows the draft again, after any panel has changed it.
    virtual void Refresh() = 0;

    Signal<> changed;

protected:
    /// One of the draft's fields, for a control to write to.
    template <class T>
    std::shared_ptr<T> ShareField(T& field) const {
        return {data, &field};
    }

    std::shared_ptr<TeamCreationData> data;
};

/// The team's two names and its badge.
class TeamNamePanel : public TeamEditPanel {
public:
    void Wire(Fields& fields) override;
    void Setup(std::shared_ptr<TeamCreationData> draft) override;
    void Refresh() override;

private:
    Ref<GameObject> customIdentity, ownIdentityNotice;
    Ref<InputField> teamNameInput, shortNameInput;
    Ref<NameInputField> teamNameField, shortNameField;
    std::shared_ptr<std::string> typedName;
    Ref<OptionIndexStepper> badgeStepper;
    std::vector<Ref<Toggle>> badgeToggles;  // By design.
    std::vector<Ref<TeamLogoVariant>> badges;
};

/// One ready-made set of colours.
class ColourSchemeToggle : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(const TeamCreationData::ColourScheme& scheme, int index);

    Ref<Toggle> toggle;

private:
    std::vector<Ref<Graphic>> swatches;
    Ref<Label> nameText;
};

/// The livery's pattern and its four colours.
class TeamColourEditor : public TeamEditPanel {
public:
    void Wire(Fields& fields) override;
    void Refresh() override;

private:
    void OpenPicker(int slot);
    void ApplyScheme(const TeamCreationData::ColourScheme& scheme);
    void ResetToTeam();

    Ref<CountStepper> patternStepper;
    Ref<Label> patternText;
    std::vector<Ref<Button>> slotButtons;
    Ref<Button> randomButton, resetButton;
    Ref<UiItemList> schemeList;
};

}  // namespace undercut
