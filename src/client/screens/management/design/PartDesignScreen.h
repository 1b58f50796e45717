#pragma once

#include "client/ui/AnimatedValue.h"
#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/people/team/Team.h"

#include <array>

namespace undercut {

class CategoryIconRow;
class DesignStaffCard;
class SpriteKeyImage;

/// Gives each staff member a job on the design of the selected part, previews the part and commissions it.
class PartDesignScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void IdentityHook(ScreenBase& next) override;
    bool ReturnFalseHook() override;

protected:
    void Update() override;

private:
    using SlotToggles = std::array<Ref<Toggle>, Team::kStaffCount>;

    static std::vector<int> GetSlotsOn(const SlotToggles& toggles);
    static bool IsLeadUnlocked();

    void ShowPart();
    void OnAssignmentChanged();
    void UpdateCards();
    void UpdatePreview(bool immediate);
    void UpdateTexts();
    void OpenLeadUpgrade();
    const StaffMember* GetLead() const;
    /// The first staff slot without a job, or the count of slots.
    int GetProgressStep() const;

    Ref<Label> partTypeText, costText, durationText;
    Ref<Label> levelText, conditionText, levelChangeText, conditionChangeText;
    Ref<Image> conditionBar;
    Ref<SpriteKeyImage> partTypeImage;
    Ref<CategoryIconRow> leadSkillIcons;
    Ref<Animator> previewAnimator;
    std::array<Ref<DesignStaffCard>, Team::kStaffCount> staffCards;
    SlotToggles leadToggles, levelToggles, conditionToggles;
    Ref<Button> unlockLeadButton;

    AnimatedValue level, condition, levelChange, conditionChange;
    bool visiting = false;  // Left for the upgrades or the options, to come back.
};

}  // namespace undercut
