/*
 * Shows what one staff member adds to a part design. SetPerson stores the member, fills in the
 * fixed details and ends with a preview without a lead. Preview works the two figures out again
 * for the stored member, so SetPerson has to come first. SetState touches only the dimming and the
 * "assigned" property, and can be called separately.
 */
#include "client/widgets/people/DesignStaffCard.h"

#include <algorithm>

#include "client/ui/ScreenKit.h"
#include "client/widgets/images/CategoryIcon.h"
#include "client/widgets/labels/AmountTexts.h"
#include "client/widgets/people/PersonCard.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/people/staff/StaffMember.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(DesignStaffCard);

void DesignStaffCard::Wire(Fields& fields) {
    WIRE(fields, personCard, specialityText, firstValueText, secondValueText, firstBar, secondBar, firstDelta,
         secondDelta, leadershipText, categoryIcons, leadGroup, levelGroup, conditionGroup, dimAlpha);
}

void DesignStaffCard::SetPerson(StaffMember& member) {
    staff = member;
    personCard->SetPerson(member);
    leadershipText->SetAmount(member.stats.GetCappedValue());
    categoryIcons->Populate(member.stats.counts);
    TextArgs::partType = member.stats.categoryIndex;
    // The slot serves both as the test and as the argument of the text, and is set back to None
    // below so that the speciality does not linger for later texts.
    LocalisedText::SetText(TextArgs::partType == CarPartType::None ? "Staff.NoSpeciality" : "Staff.Specialist",
                           specialityText);
    TextArgs::partType = CarPartType::None;
    // Clears the changes that a lead previewed for the previous member may have left on the card.
    Preview(nullptr, CarPartType::None);
}

void DesignStaffCard::Preview(const StaffMember* lead, CarPartType type) {
    using Focus = PartDesignOffice::Focus;
    // The lead's leadership goes into every contribution, the lead's own included.
    const int change = lead ? lead->stats.GetCappedValue() : 0;
    // Draws the bar, colours and delta for one focus, and returns the value because the two texts
    // are formatted differently.
    const auto show = [&](Focus focus, Label& text, Image& bar, AmountDeltaText& delta) {
        // A weak lead can take a junior's work below nothing; a specialist's bonus can take it past the scale.
        const int value = PartDesignOffice::StaffContribution(*staff, focus, lead, type);
        // The colour follows the lead's effect and not the value itself: a positive value under a
        // lead with negative leadership gets the colour for a negative number.
        text.SetColour(GameUtility::GetSignColour(change));
        bar.SetFill(std::clamp(static_cast<float>(value) / BoundedStat::kMax, 0.0f, 1.0f));
        // Reads the fill back, so the colour is based on the clamped share.
        bar.SetColour(GameUtility::GetScaleColour(bar.GetFill(), 1));
        delta.SetAmount(change);
        return value;
    };
    GameUtility::SetSignedIntText(firstValueText, show(Focus::Level, *firstValueText, *firstBar, *firstDelta), true);
    GameUtility::SetSignedIntTextWithSuffix(secondValueText,
                                            show(Focus::Condition, *secondValueText, *secondBar, *secondDelta));
}

void DesignStaffCard::SetState(bool hasLead, bool isLead, bool worksOnLevel, bool worksOnCondition) {
    // Leadership is dimmed only when somebody else leads; with no lead chosen it stays at full
    // strength.
    leadGroup->SetAlpha(hasLead && !isLead ? dimAlpha : 1);
    // Each figure is dimmed by work on the other one, so a member with no job keeps both bright.
    levelGroup->SetAlpha(worksOnCondition ? dimAlpha : 1);
    conditionGroup->SetAlpha(worksOnLevel ? dimAlpha : 1);
    SetProperty("assigned", isLead || worksOnLevel || worksOnCondition);
}

}  // namespace undercut
