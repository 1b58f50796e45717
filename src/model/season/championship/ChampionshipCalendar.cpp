// The calendar of a Championship, and its way from one weekend to the next.

#include <algorithm>
#include <array>

#include "base/Lists.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/CircuitList.h"

namespace undercut {
namespace {

constexpr int kWeeksBeforeFirstRace = 2;
constexpr int kDaysPerWeekend = 3;

/// The share of a season's weekends that have changeable weather; each season draws one of these.
constexpr std::array kChangeableWeatherShares = {0.2f, 0.25f, 0.3f, 0.4f};
constexpr float kSingleEventWeatherChance = 0.3f;
// Fills the first argument of SetWeatherPatterns where just the second is to name a pattern.
constexpr int kNoWeatherPattern = -1;
constexpr int kIntroductoryWeatherPattern = 0;

int GetGameYear() {
    return Game::Current().clock->GetYear();
}

}  // namespace

// Appends without clearing, so it expects an empty calendar. Event i must belong to round i,
// because GetRaceWeek looks up the week by the same index.
void Championship::BuildCalendar() {
    for (const ChampionshipDefinition::Round& round : GetDefinition().rounds) {
        RaceWeekend& event = *events.emplace_back(std::make_unique<RaceWeekend>());
        event.circuit = Game::Current().circuits->FindById(round.circuitId);
        event.SetDate(round.week, GetGameYear());
    }
}

// Keeps the events and their order, and takes the weeks from the definition again. The index has
// to be reset because it stays on the last event when a season ends.
void Championship::RedateCalendar() {
    for (int i = 0; i < GetEventCount(); ++i) {
        GetEvent(i)->Reset();
        GetEvent(i)->SetDate(GetRaceWeek(i), GetGameYear());
    }
    currentEventIndex = 0;
}

// Resets the weather of the whole calendar, then draws from the circuits that allow a change. With
// 20 events and a share of 0.25 that makes 5 weekends, or 4 in the first year, when the second
// event is set directly below. Fewer are drawn if the eligible ones run out.
void Championship::PickSpecialRaces() {
    std::vector<RaceWeekend*> eligible;
    for (const auto& event : events) {
        if (event->circuit->HasVariableWeather()) eligible.push_back(event.get());
        event->ResetWeather();
    }

    const bool firstYear = Game::Current().clock->IsFirstYear();
    const float share = At(kChangeableWeatherShares, Random::Range(0, Count(kChangeableWeatherShares)));
    int wanted = Math::RoundToInt(static_cast<float>(GetEventCount()) * share) - (firstYear ? 1 : 0);
    for (; wanted > 0 && !eligible.empty(); --wanted) {
        const auto pick = eligible.begin() + Random::Range(0, Count(eligible));
        (*pick)->RandomiseWeather();
        // Removed so that no weekend can be drawn twice.
        eligible.erase(pick);
    }

    // A new manager gets a dry first weekend, and meets the rain in the second race.
    if (firstYear) {
        // Has to follow the draw, which may have picked the first event. The second is null on a
        // calendar with one event.
        GetFirstEvent().ResetWeather();
        if (RaceWeekend* second = GetEvent(1))
            second->SetWeatherPatterns(kNoWeatherPattern, kIntroductoryWeatherPattern);
    }
}

void Championship::ReduceCalendarTo(Circuit& circuit) {
    // Taken out of the list before clear(), which destroys the other weekends and would destroy
    // this one too. Pointers to the others end here.
    std::unique_ptr<RaceWeekend> event = std::move(At(events, currentEventIndex));
    event->circuit = circuit;
    event->ResetWeather();
    if (circuit.HasVariableWeather() && RandomUtil::Value() < kSingleEventWeatherChance) event->RandomiseWeather();
    events.clear();
    events.push_back(std::move(event));
    // The old index could lie beyond the single event that is left.
    currentEventIndex = 0;
}

int Championship::GetEventCount() const {
    return Count(events);
}

RaceWeekend* Championship::GetEvent(int index) const {
    return index >= 0 && index < GetEventCount() ? At(events, index).get() : nullptr;
}

RaceWeekend& Championship::GetFirstEvent() const {
    return *At(events, 0);
}
// Needs a calendar with at least one event, as does IsLastEventFinished.
RaceWeekend& Championship::GetLastEvent() const {
    return *At(events, GetEventCount() - 1);
}
RaceWeekend& Championship::GetCurrentEvent() const {
    return *At(events, currentEventIndex);
}

// Once the season is over the index still names the last event, so that event is itself the
// previous one. Before that, the first event has none and gives null.
RaceWeekend* Championship::GetPreviousEvent() const {
    return IsLastEventFinished() ? &GetLastEvent() : GetEvent(currentEventIndex - 1);
}

RaceWeekend* Championship::GetNextEvent() const {
    return GetEvent(currentEventIndex + 1);
}

// Compares with the first day of the weekend alone; a date on its second or third day finds
// nothing.
RaceWeekend* Championship::FindEventByDate(DateTime date) const {
    const auto found = std::ranges::find(events, date, &RaceWeekend::date);
    return found == events.end() ? nullptr : found->get();
}

int Championship::GetEventsRemaining() const {
    return GetEventCount() - currentEventIndex - 1;
}
bool Championship::IsLastEventFinished() const {
    return GetLastEvent().finished;
}
int Championship::GetRaceWeek(int index) const {
    return At(GetDefinition().rounds, index).week;
}

// No week counts once the last event is finished, even the week of that event.
bool Championship::IsRaceWeek(int week) const {
    if (IsLastEventFinished()) return false;
    for (int i = 0; i < GetEventCount(); ++i) {
        if (GetRaceWeek(i) == week) return true;
    }
    return false;
}

bool Championship::IsRaceWeekNow() const {
    return IsRaceWeek(Game::Current().clock->GetCurrentWeek());
}
// A first round in week 10 puts the start in week 8.
int Championship::GetSeasonStartWeek() const {
    return GetRaceWeek(0) - kWeeksBeforeFirstRace;
}
int Championship::GetSeasonEndWeek() const {
    return GetDefinition().rounds.back().week + 1;
}
// Turns negative after mid-season: a middle index of 5 and a current index of 7 give -2, which
// IsPastMidSeason relies on.
int Championship::GetEventsToMidSeason() const {
    return GetDefinition().midSeasonIndex - currentEventIndex;
}
bool Championship::IsPastMidSeason() const {
    return GetEventsToMidSeason() <= 0;
}
bool Championship::IsAtMidSeason() const {
    return GetEventsToMidSeason() == 0;
}

// Scales the stretch from mid-season to the last event onto the progress range. With the middle at
// index 5, 11 events and a range of 0 to 100, index 8 gives 60. The last event must lie after the
// middle one, or the stretch has no length.
int Championship::GetProgressValue() const {
    const ChampionshipDefinition& row = GetDefinition();
    return Math::RoundToInt(
        GameUtility::Remap(static_cast<float>(currentEventIndex), static_cast<float>(row.midSeasonIndex),
                           static_cast<float>(GetEventCount() - 1), static_cast<float>(row.progressRange.min),
                           static_cast<float>(row.progressRange.max)));
}

// Two years signed in 2030 end in 2032, or in 2033 at the last event.
int Championship::GetContractEndYear(int years) const {
    return GetGameYear() + years + (GetEventsRemaining() < 1 ? 1 : 0);
}

// A weekend across a month's end is split: one that starts on 30 April gives 30 for April, and 1
// and 2 for May.
std::vector<int> Championship::GetRaceDaysInMonth(int month) const {
    std::vector<int> days;
    for (const auto& event : events) {
        for (int offset = 0; offset < kDaysPerWeekend; ++offset) {
            const DateTime day = event->date.AddDays(offset);
            if (day.Month() == month) days.push_back(day.Day());
        }
    }
    return days;
}

void Championship::PrepareCurrentWeekend(bool quiet) {
    RaceWeekend& event = GetCurrentEvent();
    event.PrepareSession();
    // The quiet flag holds back just this call; the session itself is prepared either way.
    if (!quiet && event.GetCurrentSession().IsRace()) Game::Current().setupRuns->OnWeekendPrepared();
}

void Championship::AdvanceCurrentEventSession() {
    GetCurrentEvent().Advance();
}
void Championship::FinishCurrentSession() {
    GetCurrentEvent().FinishSession();
}

void Championship::RecordSessionResults(std::vector<RaceResultEntry> entries) {
    GetCurrentEvent().RecordResults(std::move(entries), *this);
}

// Record the results first, since points and team ranks are filed under the current index. The
// setup runs are told even when no event follows, but the index then stays where it is.
void Championship::AdvanceToNextEvent() {
    Game::Current().setupRuns->OnNextEvent();
    if (GetEventsRemaining() < 1) return;
    ++currentEventIndex;
    // Runs after the index has moved, so the standings already see the new event as the current
    // one.
    standings.CarryPointsForward();
}

}  // namespace undercut
