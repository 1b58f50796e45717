#pragma once

#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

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
    /// Shows what the member adds to a design of `type` under `lead`, which may be null, as the office counts it.
    void Preview(const StaffMember* lead, CarPartType type);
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
