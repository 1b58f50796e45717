#include "client/widgets/people/DesignStaffCard.h"

#include <algorithm>

#include "client/ui/ScreenKit.h"
#include "client/widgets/images/CategoryIcon.h"
#include "client/widgets/labels/AmountTexts.h"
#include "client/widgets/people/PersonCard.h"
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
    LocalisedText::SetText(TextArgs::partType == CarPartType::None ? "Staff.NoSpeciality" : "Staff.Specialist",
                           specialityText);
    TextArgs::partType = CarPartType::None;
    Preview(nullptr);
}

void DesignStaffCard::Preview(const StaffMember* lead) {
    // The lead's leadership goes into every contribution, the lead's own included.
    const int change = lead ? lead->stats.GetCappedValue() : 0;
    const auto show = [change](int skill, Label& text, Image& bar, AmountDeltaText& delta) {
        // Capped at the top only, as the office counts it: a weak lead can take a junior's work below nothing.
        const int value = std::min(skill + change, BoundedStat::kMax);
        text.SetColour(GameUtility::GetSignColour(change));
        bar.SetFill(static_cast<float>(std::max(value, 0)) / BoundedStat::kMax);
        bar.SetColour(GameUtility::GetScaleColour(bar.GetFill(), 1));
        delta.SetAmount(change);
        return value;
    };
    const int level = show(staff->stats.GetFirstAttributeValue(), *firstValueText, *firstBar, *firstDelta);
    const int condition = show(staff->stats.GetSecondAttributeValue(), *secondValueText, *secondBar, *secondDelta);
    GameUtility::SetSignedIntText(firstValueText, level, true);
    GameUtility::SetSignedIntTextWithSuffix(secondValueText, condition);
}

void DesignStaffCard::SetState(bool hasLead, bool isLead, bool worksOnLevel, bool worksOnCondition) {
    leadGroup->SetAlpha(hasLead && !isLead ? dimAlpha : 1);
    levelGroup->SetAlpha(worksOnCondition ? dimAlpha : 1);
    conditionGroup->SetAlpha(worksOnLevel ? dimAlpha : 1);
    SetProperty("assigned", isLead || worksOnLevel || worksOnCondition);
}

}  // namespace undercut
