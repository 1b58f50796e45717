#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class AmountDeltaText;
class CategoryIconRow;
class PersonCard;
class SignedAmountText;
class StaffMember;

/// What one staff member would bring to the design of a part, and how a lead designer changes that.
class DesignStaffCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetPerson(StaffMember& member);
    /// Adds the leadership of `lead`, unless that is null or the member on the card.
    void Preview(const StaffMember* lead);
    /// Dims the figures that the member's job does not use.
    void SetState(bool hasLead, bool isLead, bool worksOnLevel, bool worksOnCondition);

private:
    Ref<PersonCard> personCard;
    Ref<Label> specialityText, firstValueText, secondValueText;
    Ref<Image> firstBar, secondBar;
    Ref<AmountDeltaText> firstDelta, secondDelta;
    Ref<SignedAmountText> leadershipText;
    Ref<CategoryIconRow> categoryIcons;
    Ref<CanvasGroup> leadGroup, levelGroup, conditionGroup;
    float dimAlpha = 0.8f;

    Ref<StaffMember> staff;
};

}  // namespace undercut
