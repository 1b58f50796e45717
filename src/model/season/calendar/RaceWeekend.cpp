/*
 * Runs a race weekend from dating its sessions to marking it finished. Each session is prepared,
 * gets its results from the track or from a simulation, and is then left by advancing. Results go
 * into the history first, and the player's sponsor bonus is worked out from the newest list there.
 * Session lookup by type relies on the sessions standing in the order of the type table.
 */
#include "model/season/calendar/RaceWeekend.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {
namespace {

constexpr int kStartHour = 13;
constexpr std::array kSessionTypes = {SessionType::Timed, SessionType::Race};

// A timed session earns no experience. In a race, 3rd place earns both awards and 4th only the one
// for completing it.
void RewardPlayer(SessionType type, int bestPosition) {
    if (type == SessionType::Timed) return;
    PlayerProgression::Award(ExperienceEvent::RaceCompleted);
    if (bestPosition <= kPodiumPlaces) PlayerProgression::Award(ExperienceEvent::Podium);
}

// Pattern 0 is a pattern like the others; only negative values clear.
void SetPatternOrClear(SessionWeather& weather, int pattern) {
    if (pattern < 0) {
        weather.Clear();
    } else {
        weather.SetPattern(pattern);
    }
}

}  // namespace

UNDERCUT_SAVED_TYPE(RaceWeekend);

void RaceWeekend::SetDate(int week, int year) {
    date = GameClock::GetWeekStartDate(DayOfWeek::Friday, week, year).AddHours(kStartHour);
    sessions.clear();
    for (const SessionType type : kSessionTypes) {
        WeekendSession& session = *sessions.emplace_back(std::make_unique<WeekendSession>());
        session.type = type;
        // The new session is already counted, so the first falls one day after Friday, on
        // Saturday, and the second on Sunday.
        session.date = date.AddDays(Count(sessions));
        session.weather->Randomise();
    }
}

// The player's driver numbers stay as well. Until SetDate creates sessions again, there is no
// current session to ask for.
void RaceWeekend::Reset() {
    onLastSession = false;
    finished = false;
    currentSessionIndex = 0;
    sessions.clear();
    results.Clear();
}

WeekendSession* RaceWeekend::GetFirstOpenSession() const {
    const auto found = std::ranges::find(sessions, false, &WeekendSession::completed);
    return found == sessions.end() ? nullptr : found->get();
}

WeekendSession& RaceWeekend::GetSession(SessionType type) const {
    return *At(sessions, IndexOf(kSessionTypes, type));
}

void RaceWeekend::PrepareSession() {
    if (const Team* team = Game::FindPlayerTeam()) {
        for (int seat = 0; seat < Team::kDriverCount; ++seat) {
            // An empty seat keeps the number noted before, so a driver who leaves between sessions
            // is still recorded.
            if (const Driver* driver = team->GetDriver(seat)) At(playerDriverNumbers, seat) = driver->driverId;
        }
    }
    // Set before the race is run, so that the Advance after it ends the weekend.
    if (GetCurrentSession().IsRace()) onLastSession = true;
}

void RaceWeekend::FinishSession() {
    // Must come first, since the best player result is read from the latest recorded list.
    results.RecordSession();
    if (const RaceResultEntry* best = FindBestPlayerResult(*RaceSession::Current().championship)) {
        Game::PlayerTeam().sponsors->PayResultBonusForSelected(best->position);
        RewardPlayer(GetCurrentSession().type, best->position);
    }
    GetCurrentSession().completed = true;
}

// Simulated results pay the sponsor bonus but, unlike FinishSession, award no experience.
void RaceWeekend::RecordResults(std::vector<RaceResultEntry> entries, Championship& championship) {
    results.RecordList(std::move(entries), championship, GetCurrentSession().type);
    GetCurrentSession().completed = true;
    if (const RaceResultEntry* best = FindBestPlayerResult(championship)) {
        Game::PlayerTeam().sponsors->PayResultBonusForSelected(best->position);
    }
}

void RaceWeekend::Advance() {
    // The index stops at the last session: leaving the timed session moves it from 0 to 1, and
    // leaving the race keeps it at 1 and sets finished.
    if (currentSessionIndex < Count(sessions) - 1) ++currentSessionIndex;
    finished = onLastSession;
}

const RaceResultEntry* RaceWeekend::FindBestPlayerResult(const Championship& championship) const {
    return championship.IsPlayerChampionship() ? results.GetLatest()->GetBestPlayerEntry() : nullptr;
}

void RaceWeekend::ResetWeather() {
    for (const auto& session : sessions) session->weather->Clear();
}

void RaceWeekend::RandomiseWeather() {
    const bool inTimedSession = RandomUtil::Chance();
    // If the first draw fails, the race gets a pattern without a second draw, so the two are never
    // both left out.
    const bool inRace = !inTimedSession || RandomUtil::Chance();
    ResetWeather();
    if (inTimedSession) GetSession(SessionType::Timed).weather->PickRandomPattern();
    if (inRace) GetSession(SessionType::Race).weather->PickRandomPattern();
}

void RaceWeekend::SetWeatherPatterns(int timedPattern, int racePattern) {
    SetPatternOrClear(*GetSession(SessionType::Timed).weather, timedPattern);
    SetPatternOrClear(*GetSession(SessionType::Race).weather, racePattern);
}

bool RaceWeekend::HasSessionsInOrder() const {
    return std::ranges::equal(sessions, kSessionTypes, {}, [](const auto& session) {
        // A null session becomes a value meant to match no type, so it fails the comparison
        // instead of being dereferenced.
        return session ? session->type : static_cast<SessionType>(-1);
    });
}

void RaceWeekend::Serialise(Archive& archive) {
    archive("date", date)("sessions", sessions)("results", results)("circuit", circuit);
    // Checked before the index is read, because the index's upper limit comes from the session
    // count: 1 for two sessions.
    archive.Require(sessions.size() == kSessionTypes.size() && !Contains(sessions, nullptr), "a session is missing");
    archive.InRange("currentSessionIndex", currentSessionIndex, 0, Count(sessions) - 1);
    archive("onLastSession", onLastSession)("finished", finished)("playerDriverNumbers", playerDriverNumbers);
    archive.AfterLoad([this, &archive] { archive.Require(circuit != nullptr, "a race weekend has no circuit"); });
}

}  // namespace undercut
