#pragma once

#include "base/Ref.h"
#include "model/ModelObject.h"

#include <array>
#include <memory>
#include <vector>

namespace undercut {

class StaffMember;
class Team;

/// The three staff members of the player's team, and the candidates who could replace them.
class StaffRoster : public ModelObject {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kCandidateCount = 5;

    /// Hires the preset staff through the team, which must hold this roster already.
    void Initialise(Team& owner);
    /// After each race weekend.
    void Update();

    // Slots
    StaffMember* GetStaff(int slot) const;
    const std::array<std::shared_ptr<StaffMember>, kSlotCount>& GetStaffSlots() const { return staff; }
    void SetStaff(StaffMember& member, int slot);
    /// Logs an error and gives -1 for anyone else.
    int IndexOfStaff(const StaffMember& member) const;
    void FillEmptySlots();

    // Candidates
    const std::vector<std::shared_ptr<StaffMember>>& GetCandidates() const { return candidates; }
    void AddCandidate(std::shared_ptr<StaffMember> candidate);
    void RemoveCandidate(StaffMember& candidate);
    void RefillCandidates();
    /// Logs an error and gives -1 for anyone else.
    int IndexOfCandidate(const StaffMember& candidate) const;

    // Decisions; the first two take effect once the player confirms the fee
    void OfferHire(StaffMember& candidate, StaffMember& member);
    static void OfferRenewal(StaffMember& member);
    /// Without a replacement a junior steps in. A quiet dismissal posts nothing and opens no screen.
    void Dismiss(StaffMember& member, StaffMember* replacement, bool quiet);
    void DismissStaff(StaffMember& member, bool quiet);

    // Warnings
    /// Whether a paid member's contract has one race weekend left.
    bool AnyContractEnding() const;
    bool HasMemberLeaving() const;
    /// Whether a junior is standing in.
    bool AnyMemberFlagged() const;

    void Serialise(Archive& archive) override;

private:
    void ReviewMember(StaffMember& member);
    void SeatReplacement(int slot, StaffMember& replacement, bool quiet);

    std::array<std::shared_ptr<StaffMember>, kSlotCount> staff;
    std::vector<std::shared_ptr<StaffMember>> candidates;
    Ref<Team> team;
};

}  // namespace undercut
