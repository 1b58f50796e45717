/*
 * Ranks the teams of a championship by the rating of their staff. Build takes the team ids and
 * hands over to Update, which rates and sorts them; IndexOfTeam then reads a team's place off the
 * order of that list. Serialise stores the list as it stands, without rating or sorting anything.
 */
#include "model/season/standings/ChampionshipTeamTracker.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/car/development/ProductionProcess.h"
#include "model/game/Game.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

/// Rivals have no staff of their own, so theirs is drawn afresh every time.
float RateStaff(const Team& team) {
    if (!team.IsPlayerTeam()) return ProductionProcess::RandomAverage();
    float sum = 0.0f;
    for (const StaffMember* member : team.GetStaffRecords()) {
        if (member) sum += member->stats.GetRating();
    }
    // Divides by the number of posts and not of members found, so a vacancy counts as 0: ratings
    // of 0.9 and 0.6 over three posts would give 0.5.
    return sum / Team::kStaffCount;
}

}  // namespace

void ChampionshipTeamTracker::Build(const Championship& championship) {
    entries.clear();
    for (const int teamId : championship.teamIds) entries.push_back({.teamId = teamId});
    Update();
}

void ChampionshipTeamTracker::Update() {
    // Because of the random draw, rivals can change places on each call though nothing about them
    // has changed.
    for (Entry& entry : entries) entry.value = RateStaff(Game::Current().teams->FindById(entry.teamId));
    std::ranges::stable_sort(entries, std::greater(), &Entry::value);
}

void ChampionshipTeamTracker::Entry::Serialise(Archive& archive) {
    archive("teamId", teamId)("value", value);
}

bool ChampionshipTeamTracker::HasRepeatedTeam() const {
    std::vector<int> ids;
    for (const Entry& entry : entries) ids.push_back(entry.teamId);
    // Sorting brings equal ids together: 7, 3, 7 becomes 3, 7, 7.
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) != ids.end();
}

void ChampionshipTeamTracker::Serialise(Archive& archive) {
    archive("entries", entries);
}

int ChampionshipTeamTracker::GetCount() const {
    return Count(entries);
}

int ChampionshipTeamTracker::IndexOfTeam(const Team& team) const {
    const auto found = std::ranges::find(entries, team.id, &Entry::teamId);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

}  // namespace undercut
