/*
 * Wears a staff member down race by race: the countdown falls past zero, the attributes then drop,
 * and in the end patience runs out. Nobody is removed here; the roster runs the countdown and then
 * acts on what these checks report.
 */
#include "model/people/staff/StaffMember.h"

#include "base/Archive.h"
#include "base/RandomUtil.h"
#include "model/people/PersonNews.h"
#include "model/people/team/Team.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(StaffMember);

void StaffMember::Initialise() {
    patience = RandomUtil::RangeInclusive(3, 5);
    declineAmount = RandomUtil::RangeInclusive(3, 5);
}

void StaffMember::Release() {
    contract.Release();
}

Team* StaffMember::GetTeam() const {
    return contract.team;
}

int StaffMember::GetStaffSlotIndex() const {
    return contract.team->IndexOfStaff(*this);
}

void StaffMember::CountDownRace() {
    --racesRemaining;
    // Equality, not "at most", so the news goes out once, before the first loss of attributes in
    // the next race.
    if (racesRemaining == 0) PostNewsAbout(*this, FeedCategory::StaffDeclining);
    if (racesRemaining < 0) stats.AddBonusAll(static_cast<float>(-declineAmount));
    if (!contract.interim) contract.DecrementRemaining();
}

bool StaffMember::IsCountdownExpired() const {
    return racesRemaining <= 0;
}

// With a patience of 3 this turns true at -4 races, after the fourth decline.
bool StaffMember::HasRunOutOfPatience() const {
    return patience < -racesRemaining;
}

void StaffMember::Serialise(Archive& archive) {
    Person::Serialise(archive);
    archive("contract", contract)("stats", stats);
    archive.Require(stats.HasAttributes(), "a staff member's attributes are missing");
    archive("racesRemaining", racesRemaining)("patience", patience)("declineAmount", declineAmount);
}

}  // namespace undercut
