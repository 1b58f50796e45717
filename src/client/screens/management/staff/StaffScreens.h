#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"

namespace undercut {

class OptionSelector;
class StaffMember;
class StaffStatRow;

/// The player's three staff members.
class TeamStaffScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

    void PlayRowAnimation(int slot);
    void PlayRowSecondAnimation(int slot);

private:
    std::vector<Ref<StaffStatRow>> rows;
};

/// The staff member who is the screen's data, with what each of their figures is good for.
class StaffMemberScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    Ref<StaffStatRow> member;
};

/// Hires the candidate who is the screen's data in place of the member that the player picks.
class StaffScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    /// Asks for the payment.
    bool ReturnFalseHook() override;

private:
    StaffMember& GetOutgoing() const;

    Ref<StaffStatRow> candidateRow, outgoingRow;
    Ref<OptionSelector> slotSelector;
    const StaffMember* memberChosenFor = nullptr;  // The candidate whose member to replace the selector holds.
};

}  // namespace undercut
