/*
 * Lets the player hand out the jobs on a part's design with three rows of toggles, one toggle per
 * staff slot in each row, and shows what the choice would yield. The toggles hold the assignment:
 * each redraw reads them anew, asks the design office for a preview and lets the figures glide to
 * it. Show keeps or clears the toggles, then fills in the part, the obstacle message and the
 * preview. The HUD buttons stay disabled until each slot has a job and, where leads are unlocked,
 * a lead is named.
 */
#include "client/screens/management/design/PartDesignScreen.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "client/screens/management/upgrades/UpgradeDetailScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "client/widgets/images/CategoryIcon.h"
#include "client/widgets/images/SpriteImages.h"
#include "client/widgets/people/DesignStaffCard.h"
#include "model/car/CarPart.h"
#include "model/car/PartTypeTable.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/people/staff/StaffMember.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(PartDesignScreen);

void PartDesignScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, partTypeText, costText, durationText, levelText, conditionText, levelChangeText, conditionChangeText,
         conditionBar, partTypeImage, leadSkillIcons, previewAnimator, staffCards, leadToggles, levelToggles,
         conditionToggles, unlockLeadButton);
    unlockLeadButton->OnClick(*this, &PartDesignScreen::OpenLeadUpgrade);
    for (const SlotToggles& toggles : {leadToggles, levelToggles, conditionToggles}) {
        for (const auto& toggle : toggles) {
            toggle->OnChanged(*this, [this](bool isOn) {
                // An event for a toggle going off is dropped, so where one press turns a toggle
                // off and another on, the screen redraws and pulses once.
                if (!isOn) return;
                OnAssignmentChanged();
                UpdatePreview(false);
                previewAnimator->SetTrigger("Pulse");
            });
        }
    }
}

void PartDesignScreen::Show() {
    ScreenBase::Show();
    SetTopBarSubtitle("Design.Start");

    // The staff assigned outlast a visit to the upgrades or to the options.
    const bool isReturning = std::exchange(visiting, false) && IsShownByBack();
    for (int slot = 0; slot < Team::kStaffCount; ++slot) {
        staffCards[slot]->SetPerson(Required(Game::PlayerTeam().GetStaff(slot)));
        leadToggles[slot]->SetInteractable(IsLeadUnlocked());
        // On a return the toggles still hold the choice made before the visit. The exchange above
        // has cleared the flag, so it counts for one Show only, and arriving other than by Back
        // starts afresh even after a visit.
        if (isReturning) continue;
        for (const auto& toggle : {leadToggles[slot], levelToggles[slot], conditionToggles[slot]})
            toggle->SetIsOnWithoutNotify(false);
    }
    unlockLeadButton->SetActive(!IsLeadUnlocked());

    // Comes first because it sets the part type on the office again, and both the obstacle check
    // and the preview work from the office's selected part.
    ShowPart();
    OnAssignmentChanged();
    // Immediate, so that the figures jump to this part's values and do not glide over from those
    // of the last visit.
    UpdatePreview(true);
}

void PartDesignScreen::ShowPart() {
    PartDesignOffice& office = *Game::Current().partDesign;
    const CarPartType type = office.GetSelectedPartType();
    office.SetPartType(type);  // The cars may have changed since, if the history led here.
    GameUtility::SetEnumText(partTypeText, type);
    partTypeImage->SetIconIndex(type);
    costText->SetText(GameUtility::FormatCurrencyLong(PartTypeTable::GetDesignCost(type)));
    // The tier doubles as the number of weeks, so a part of tier 3 is announced with 3. TextArgs
    // is shared, so the number is set right before the text that needs it.
    TextArgs::number = PartTypeTable::GetTier(type);
    LocalisedText::SetText(Localisation::GetCountKey("Design.Weeks", TextArgs::number), durationText);
}

// Any other destination clears the flag, and the next Show then starts with no jobs given.
void PartDesignScreen::IdentityHook(ScreenBase& next) {
    visiting = next.GetName() == Screens::kUpgradeDetail || next.GetName() == Screens::kOptions;
}

// The slots come in ascending order: with only the second and third toggles on, the result is 1
// and 2. With none on it is empty.
std::vector<int> PartDesignScreen::GetSlotsOn(const SlotToggles& toggles) {
    std::vector<int> slots;
    for (int slot = 0; slot < Count(toggles); ++slot) {
        if (toggles[slot]->IsOn()) slots.push_back(slot);
    }
    return slots;
}

bool PartDesignScreen::IsLeadUnlocked() {
    return Game::Current().upgrades->IsCompleted(UpgradeId::ProjectOffice);
}

// Null while no lead is named, a case the callers have to allow for. Should several toggles be on,
// the lowest slot counts.
const StaffMember* PartDesignScreen::GetLead() const {
    const std::vector<int> slots = GetSlotsOn(leadToggles);
    return slots.empty() ? nullptr : Game::PlayerTeam().GetStaff(slots.front());
}

// Stops at the first gap, so jobs in later slots do not count: with slots 0 and 2 busy and slot 1
// free it returns 1. Being the lead is not a job in this sense.
int PartDesignScreen::GetProgressStep() const {
    int slot = 0;
    while (slot < Team::kStaffCount && (levelToggles[slot]->IsOn() || conditionToggles[slot]->IsOn())) ++slot;
    return slot;
}

void PartDesignScreen::OnAssignmentChanged() {
    UpdateCards();
    const PartDesignOffice& office = *Game::Current().partDesign;
    const char* obstacle = nullptr;
    // One obstacle is shown at a time. A design of this part under way comes first, since no
    // change to the toggles would clear it; a missing lead is named only once each slot has its
    // job.
    if (office.IsDesigning(office.GetSelectedPartType())) {
        obstacle = "Design.UnderWay";
    } else if (GetProgressStep() < Team::kStaffCount) {
        obstacle = "Design.AssignAll";
    } else if (IsLeadUnlocked() && !GetLead()) {
        obstacle = "Design.AssignLead";
    }
    SetHudButtonsInteractable(!obstacle);
    // There may be no HUD, in which case only the message is skipped.
    if (Hud* hud = Hud::Find()) obstacle ? hud->ShowMessage(Localisation::GetText(obstacle)) : hud->HideMessage();
}

void PartDesignScreen::UpdateCards() {
    const StaffMember* lead = GetLead();
    const CarPartType type = Game::Current().partDesign->GetSelectedPartType();
    for (int slot = 0; slot < Team::kStaffCount; ++slot) {
        staffCards[slot]->Preview(lead, type);
        staffCards[slot]->SetState(lead != nullptr, leadToggles[slot]->IsOn(), levelToggles[slot]->IsOn(),
                                   conditionToggles[slot]->IsOn());
    }
    SetProperty("step", GetProgressStep());
    // Unlike the obstacle message, this is already true while jobs are still missing.
    SetProperty("needsLead", IsLeadUnlocked() && !lead);
}

void PartDesignScreen::UpdatePreview(bool immediate) {
    const PartDesignOffice& office = *Game::Current().partDesign;
    const StaffMember* lead = GetLead();
    const auto newLevel = office.PreviewLevel(GetSlotsOn(levelToggles), lead);
    const auto newCondition = office.PreviewCondition(GetSlotsOn(conditionToggles), lead);

    const auto move = [immediate](AnimatedValue& shown, int target) {
        constexpr float kSeconds = 0.5f;
        // An immediate move first ends a glide still running from an earlier change.
        if (immediate) shown.SetAnimating(false);
        shown.AnimateTo(immediate, EaseType::CubicInOut, static_cast<float>(target), 0, kSeconds);
    };
    move(level, newLevel.value);
    move(levelChange, newLevel.gain);
    move(condition, newCondition.value);
    move(conditionChange, newCondition.gain);
    UpdateTexts();

    // Without a lead the row is populated from default counts, so that it does not go on showing
    // the previous lead's.
    leadSkillIcons->Populate(lead ? lead->stats.counts : IntArray3{});
    // The colour follows the level that the figure is heading for, not the one it shows on the
    // way.
    levelText->SetColour(CarPartSlotView::ColourLevel(newLevel.value, office.GetSelectedPartType()));
}

void PartDesignScreen::Update() {
    const std::array values{&level, &levelChange, &condition, &conditionChange};
    // At rest there is nothing to redraw: UpdatePreview writes the texts itself after setting its
    // targets, which covers immediate moves too.
    if (std::ranges::none_of(values, &AnimatedValue::IsAnimating)) return;
    for (AnimatedValue* value : values) value->Update();
    UpdateTexts();
}

void PartDesignScreen::UpdateTexts() {
    const auto whole = [](const AnimatedValue& shown) { return Math::RoundToInt(shown.GetValue()); };
    GameUtility::SetNumberText(levelText, whole(level));
    GameUtility::SetNumberTextWithSuffix(conditionText, whole(condition));
    // The bar takes the unrounded value and so moves smoothly, while the text beside it goes in
    // whole numbers.
    conditionBar->SetFill(condition.GetValue() / CarPart::kMaxCondition);
    conditionBar->SetColour(GameUtility::GetScaleColour(conditionBar->GetFill(), 1));

    GameUtility::SetSignedIntText(levelChangeText, whole(levelChange), true);
    GameUtility::SetSignedIntTextWithSuffix(conditionChangeText, whole(conditionChange));
    // Judged on the rounded figure, so that colour and text agree: -0.4 is written as 0 and gets
    // the positive colour, as does no change at all.
    levelChangeText->SetColour(whole(levelChange) < 0 ? UiPalette::Negative : UiPalette::Positive);
    conditionChangeText->SetColour(whole(conditionChange) < 0 ? UiPalette::Negative : UiPalette::Positive);
}

bool PartDesignScreen::ReturnFalseHook() {
    // The lead passed on may be null, as none can be required while leads are locked. The callback
    // goes back only if this screen is still the current one, so a screen opened in the meantime
    // stays up.
    Game::Current().partDesign->Commission(GetLead(), GetSlotsOn(levelToggles), GetSlotsOn(conditionToggles), [] {
        UiManager& ui = UiManager::get_Instance();
        if (ui.IsCurrent(Screens::kPartDesign)) ui.HandleBack();
    });
    return true;
}

void PartDesignScreen::OpenLeadUpgrade() {
    // Goes on the back stack before the upgrade opens, so that Back can lead here again with the
    // toggles kept.
    UiManager::get_Instance().PushBack(*this);
    UpgradeDetailScreen::Open(UpgradeId::ProjectOffice);
}

}  // namespace undercut
