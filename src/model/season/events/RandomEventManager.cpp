/*
 * Decides when a random event is due and which one it is. ScheduleSeasonEvents fixes the weeks,
 * the clock's Sunday signal marks an event as pending in such a week, and TriggerEvent then picks
 * and shows one. The event stays current until OnEventAnswered clears it and gives the rewards.
 */
#include "model/season/events/RandomEventManager.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "base/Service.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProgression.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventTable.h"
#include "model/season/events/RandomEventView.h"

namespace undercut {
namespace {

constexpr int kRandomEventsPerSeason = 6;

}  // namespace

UNDERCUT_SAVED_TYPE(RandomEventManager);

// Defined here, where the table's type is complete, because the header only declares it and the
// unique_ptr must be able to delete it.
RandomEventManager::RandomEventManager() = default;
RandomEventManager::~RandomEventManager() = default;

void RandomEventManager::Initialise() {
    table = std::make_unique<RandomEventTable>();
    Game::Current().clock->sundayReached.Connect(*this, &RandomEventManager::OnSunday);
}

void RandomEventManager::OnLoaded() {
    // The archive holds neither the table nor the clock connection, so both are set up again after
    // loading.
    Initialise();
}

void RandomEventManager::Release() {
    if (const auto& clock = Game::Current().clock) clock->sundayReached.Disconnect(*this);
}

void RandomEventManager::ScheduleSeasonEvents() {
    const Championship& championship = Game::PlayerChampionship();
    const int firstWeek = championship.GetSeasonStartWeek() + 1;
    // Whole weeks only: a start in week 10 and an end in week 41 give first week 11 and spacing 30
    // / 6 = 5.
    const int spacing = (championship.GetSeasonEndWeek() - firstWeek) / kRandomEventsPerSeason;

    eventWeeks.clear();
    for (int number = 1; number <= kRandomEventsPerSeason; ++number) {
        int week = firstWeek + spacing * number;
        // With spacing 5 the first event is due in week 16 and may move to 14 or 18.
        if (RandomUtil::Chance()) week += RandomUtil::Chance() ? spacing / 2 : -(spacing / 2);
        eventWeeks.push_back(week);
    }
}

void RandomEventManager::OnSunday() {
    // Overwritten each Sunday, which is how an event nobody triggered gets lost.
    pending = Contains(eventWeeks, Game::Current().clock->GetCurrentWeek());
}

void RandomEventManager::TriggerEvent() {
    pending = false;
    ShowEvent(PickEvent());
}

void RandomEventManager::TriggerRandomEvent() {
    RandomEventDefinition& event = GetTable().GetRandomDefinition();
    event.Prepare();
    ShowEvent(event);
}

void RandomEventManager::TriggerEventAt(int index) {
    RandomEventDefinition& event = GetTable().GetDefinition(index);
    if (event.IsAvailable()) ShowEvent(event);
}

void RandomEventManager::OnEventAnswered() {
    UnlockAchievement(Achievement::EventAnswered);
    PlayerProgression::Award(ExperienceEvent::RandomEventCompleted);
    currentEvent = nullptr;
    ++answeredCount;
}

bool RandomEventManager::HasCurrentEvent() const {
    return currentEvent != nullptr;
}
const RandomEventTable& RandomEventManager::GetTable() const {
    return Required(table);
}

RandomEventDefinition& RandomEventManager::PickEvent() {
    const int count = GetTable().GetCount();
    // Some events always fit, so the second round at the latest finds one.
    while (true) {
        // Starting at 48 of 50, the search tries 48, 49, 0, 1 and so on, meeting each event once.
        const int start = Random::Range(0, count);
        for (int step = 0; step < count; ++step) {
            const int index = (start + step) % count;
            if (!IsEligibleAt(index)) continue;
            usedIndices.push_back(index);
            return GetTable().GetDefinition(index);
        }
        usedIndices.clear();
    }
}

bool RandomEventManager::IsEligibleAt(int index) const {
    // Used events are ruled out first, because IsAvailable also chooses the event's people.
    return !Contains(usedIndices, index) && GetTable().GetDefinition(index).IsAvailable();
}

void RandomEventManager::ShowEvent(RandomEventDefinition& event) {
    currentEvent = event;
    if (RandomEventView* view = Service<RandomEventView>::Find()) view->ShowEvent(event);
}

void RandomEventManager::Serialise(Archive& archive) {
    archive("eventWeeks", eventWeeks)("usedIndices", usedIndices)("answeredCount", answeredCount)("pending", pending);
}

}  // namespace undercut
