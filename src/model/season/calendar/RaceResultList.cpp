/*
 * Looks up and saves the results of one session, comparing drivers and teams by object identity
 * rather than by name or number.
 */
#include "model/season/calendar/RaceResultList.h"

#include <algorithm>

#include "base/Archive.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"

namespace undercut {

// The premade team may be out of date if the driver has moved since, so only the team is replaced
// and all else is kept.
RaceResultEntry RaceResultEntry::CopyPremade(const RaceResultEntry& premade) {
    RaceResultEntry copy = premade;
    copy.team = Required(premade.driver).GetTeam();
    return copy;
}

void RaceResultEntry::Serialise(Archive& archive) {
    archive("driver", driver)("team", team)("totalTime", totalTime)("gap", gap)("bestLapTime", bestLapTime);
    archive("lapCount", lapCount)("gridPosition", gridPosition)("position", position)("points", points);
    archive("flag", flag)("fastestLap", fastestLap).Enum("retirement", retirement, Retirement::CarFailure);
    archive.Require(driver != nullptr, "a result has no driver");
    // The team is checked only after loading, unlike the driver. The callback holds this entry's
    // address, so the entry must not move before then.
    archive.AfterLoad([this, &archive] { archive.Require(team != nullptr, "a result has no team"); });
}

const RaceResultEntry* RaceResultList::FindEntry(const Driver& driver) const {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.driver.get() == &driver; });
    return found == entries.end() ? nullptr : &*found;
}

bool RaceResultList::ContainsTeam(const Team& team) const {
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry.team == &team; });
}

// Compares positions instead of relying on list order: with player cars in 5th and 2nd, the 2nd is
// returned. Each entry needs a team here.
const RaceResultEntry* RaceResultList::GetBestPlayerEntry() const {
    const RaceResultEntry* best = nullptr;
    for (const RaceResultEntry& entry : entries) {
        if (entry.team->IsPlayerTeam() && (!best || entry.position < best->position)) best = &entry;
    }
    return best;
}

void RaceResultList::Serialise(Archive& archive) {
    archive("entries", entries);
}

}  // namespace undercut
