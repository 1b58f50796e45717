/*
 * Turns a fixed table of people into staff members and hires them into a team. HireInto takes the
 * rows in order, has CreatePresetStaff register and fill a member for each, and then derives the
 * wage and fee from the finished member.
 */
#include "model/people/staff/PresetPersonTable.h"

#include "base/Lists.h"
#include "model/game/Game.h"
#include "model/people/PersonRegistry.h"
#include "model/people/TuningConstants.h"
#include "model/people/staff/StaffFactory.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"

namespace undercut {
namespace {

// The rows are filled in by position, so the order of these fields must match the columns of the
// table. Neighbouring numbers would swap without a compile error.
struct PresetPerson {
    const char* firstName;
    const char* lastName;
    Gender gender;
    CountryCode country;
    int birthYear, birthMonth, birthDay;
    int contractLength;  // Race weekends.
    int racesRemaining;
    std::array<int, 3> attributes;
    CarPartType speciality;
    int leadership;
    std::array<int, 3> counts;
    Portrait portrait;
};

// clang-format off
// By staff slot.
constexpr PresetPerson kPresetStaff[] = {
    {"Declan", "Hanratty", Gender::Male, CountryCode::Ireland, 1962, 4, 8, 3, 30, {7, 10, 12}, CarPartType::Engine, 4, {0, 0, 1}, {1, 0, 3, 6, 0, 3}},
    {"Maureen", "Ashdown", Gender::Female, CountryCode::UnitedKingdom, 1958, 12, 26, 5, 40, {11, 4, 9}, CarPartType::Gearbox, 0, {1, 0, 0}, {0, 0, 9, 10, 0, 0}},
    {"Clive", "Pemberton", Gender::Male, CountryCode::UnitedKingdom, 1953, 6, 11, 10, 50, {5, 8, 4}, CarPartType::Engine, -3, {1, 1, 0}, {2, 0, 10, 3, 0, 0}},
};
// clang-format on

std::shared_ptr<StaffMember> CreatePresetStaff(const PresetPerson& row) {
    // Created through the registry, not directly, so the person belongs to the current game.
    auto member = Game::Current().persons->Create<StaffMember>();
    member->SetName(row.firstName, row.lastName);
    member->SetNationalityByCode(row.country);
    member->gender = row.gender;
    member->birthDate = DateTime(row.birthYear, row.birthMonth, row.birthDay);
    member->portrait = row.portrait;
    member->racesRemaining = row.racesRemaining;
    for (StaffAttribute attribute : kStaffAttributes)
        member->stats.SetAttribute(attribute, At(row.attributes, attribute), BoundedStat::kMax);
    // Leadership may be below zero; one row has -3.
    member->stats.SetCappedValue(row.leadership);
    member->stats.categoryIndex = row.speciality;
    member->stats.counts.values = row.counts;
    return member;
}

}  // namespace

void PresetPersonTable::HireInto(Team& team) {
    // The row's position is the staff slot, so reordering rows changes who fills which post.
    for (int slot = 0; slot < Count(kPresetStaff); ++slot) {
        const PresetPerson& row = kPresetStaff[slot];
        const auto member = CreatePresetStaff(row);
        // The wage is worked out from the member, so it needs the attributes already set. The
        // contract length goes to SetStaff, while racesRemaining was copied separately.
        const Money wage = TuningConstants::GetStaffWage(*member);
        team.SetStaff(*member, slot, row.contractLength, wage, StaffFactory::GetFeeForWage(wage));
    }
}

}  // namespace undercut
