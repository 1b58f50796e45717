/*
 * Turns race events into banner entries and shows them one at a time. Each Add builds an entry and
 * hands it to Post, which picks a text and either shows the entry at once or lets it compete for
 * the single waiting place. Update counts down the time of the entry on show and then brings up
 * the waiting one, if it still holds. An entry keeps the index of its text instead of the words,
 * so Render can build them afresh from the drivers and numbers stored with it.
 */
#include "model/race/messages/RaceMessageList.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/KeyedContentTable.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

std::span<const TextTemplate> GetBannerTexts(RaceMessageKind kind) {
    return KeyedContentTable::Get().GetTemplates(KeyedContentTable::GetContentIdOfKind(kind));
}

RaceMessageListEntry CreateBannerEntry(RaceMessageKind kind, const DriverCar* car,
                                       const DriverCar* otherCar = nullptr) {
    RaceMessageListEntry entry;
    entry.kind = kind;
    if (car) {
        entry.driver = car->driver;
        // Without another car the second driver is the car's own.
        entry.otherDriver = (otherCar ? otherCar : car)->driver;
        entry.place = car->GetPosition();
    }
    return entry;
}

}  // namespace

int RaceMessageListEntry::GetPriority() const {
    return KeyedContentTable::GetPriorityOfKind(kind);
}

float RaceMessageListEntry::GetDuration() const {
    // Priorities 0, 1 and 2 give 5, 7 and 9 seconds.
    return static_cast<float>(GetPriority() * 2 + 5);
}

bool RaceMessageListEntry::PickContent() {
    const TextTemplate* content = KeyedContentTable::Get().Pick(KeyedContentTable::GetContentIdOfKind(kind), driver);
    // The subtraction gives an index only because Pick returns a pointer into the same array that
    // GetBannerTexts spans.
    if (content) contentIndex = static_cast<int>(content - GetBannerTexts(kind).data());
    return content != nullptr;
}

std::string RaceMessageListEntry::Render() const {
    // The arguments are shared by all texts, so they are set before GetText and the drivers are
    // taken out again after it.
    TextArgs::subject = driver;
    TextArgs::secondSubject = otherDriver;
    TextArgs::number = number;
    TextArgs::floatValue = value;
    TextArgs::number2 = place;
    // An event saved before its place was kept with it names the place the car holds now.
    if (place == 0 && driver) {
        if (const DriverCar* car = RaceSession::Current().FindCarOfDriver(*driver))
            TextArgs::number2 = car->GetPosition();
    }
    std::string text = At(GetBannerTexts(kind), contentIndex).GetText();
    TextArgs::subject = nullptr;
    TextArgs::secondSubject = nullptr;
    return text;
}

bool RaceMessageListEntry::StillHolds() const {
    const DriverCar* car = driver ? RaceSession::Current().FindCarOfDriver(*driver) : nullptr;
    // An event without a driver, or whose driver has no car in the session, has nothing to be
    // checked against and counts as holding.
    if (!car) return true;
    const bool running = !car->drivingStateMachine->IsInRetirementStates();
    switch (kind) {
        case RaceMessageKind::NewLeader:
        case RaceMessageKind::PlacesGained:
        case RaceMessageKind::PlacesLost:
        // An entry posted for place 4 fails once the car is fifth; a place of 0 means none was
        // recorded, so only retirement ends it.
        case RaceMessageKind::Rejoined: return running && (place == 0 || car->GetPosition() == place);
        case RaceMessageKind::EnteredPits:
            return running && (car->pathTracker->IsOnPitPath() || car->sessionStateMachine->IsInPitCategory());
        case RaceMessageKind::BlueFlag: return car->drivingStateMachine->IsState(DrivingStateId::BlueFlag);
        default: return true;  // The rest tell of what has happened, which stays so.
    }
}

void RaceMessageListEntry::Serialise(Archive& archive) {
    archive("kind", kind)("driver", driver)("otherDriver", otherDriver);
    archive("number", number)("value", value)("place", place);
    // The range depends on the kind, so `kind` has to be read first.
    archive.InRange("contentIndex", contentIndex, 0, Count(GetBannerTexts(kind)) - 1);
}

void RaceMessageList::Add(RaceMessageKind kind) {
    Post(CreateBannerEntry(kind, nullptr));
}

void RaceMessageList::Add(RaceMessageKind kind, const DriverCar& car, const DriverCar* otherCar) {
    Post(CreateBannerEntry(kind, &car, otherCar));
}

// A whole number held in a variable and passed as the third argument also lands here and becomes
// `value`; setting `number` takes the overload with four arguments.
void RaceMessageList::Add(RaceMessageKind kind, const DriverCar& car, float value) {
    Add(kind, car, 0, value);
}

void RaceMessageList::Add(RaceMessageKind kind, const DriverCar& car, int number, float value) {
    RaceMessageListEntry entry = CreateBannerEntry(kind, &car);
    entry.number = number;
    entry.value = value;
    Post(std::move(entry));
}

// The event on show is never cut short. A waiting event gives way only to a strictly higher
// priority, unless it no longer holds: with priority 1 waiting, another 1 is dropped and a 2 takes
// its place.
void RaceMessageList::Post(RaceMessageListEntry entry) {
    if (!entry.PickContent()) return;
    if (!current)
        Show(std::move(entry));
    else if (!pending || !pending->StillHolds() || entry.GetPriority() > pending->GetPriority())
        pending = std::move(entry);
}

// An empty entry blanks the banner and leaves `shownCount` as it was.
void RaceMessageList::Show(std::optional<RaceMessageListEntry> entry) {
    current = std::move(entry);
    if (current) {
        remaining = current->GetDuration();
        ++shownCount;
    }
}

void RaceMessageList::Update() {
    if (!current) return;
    // Divides the game speed out of the step, so the banner stays readable when the race runs
    // fast: with a slowest speed of 1 and a current speed of 4, a step of 0.4 takes off 0.1.
    remaining -= GameClock::GetDeltaTime() * GameClock::GetSpeedAt(0) / Game::Current().clock->GetSpeed();
    if (remaining <= 0) {
        // The waiting place is emptied here, so the same event cannot come up twice.
        std::optional<RaceMessageListEntry> next = std::exchange(pending, std::nullopt);
        if (next && !next->StillHolds()) next.reset();
        Show(std::move(next));
    }
}

void RaceMessageList::Clear() {
    current.reset();
    pending.reset();
}

void RaceMessageList::Serialise(Archive& archive) {
    archive("current", current)("pending", pending)("remaining", remaining);
}

}  // namespace undercut
