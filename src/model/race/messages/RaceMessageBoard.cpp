/*
 * Creates the radio triggers for a session, runs them while the game clock is not paused, and
 * holds the messages they raise until a reader takes them out, oldest first. A message passes the
 * switch of its car's seat before it enters a queue. Pit entry, pit exit and retirement empty the
 * queue of that seat, while the general queue keeps what it has. RegisterTriggers has to run
 * before Update has anything to do, and loading an active board rebuilds the same triggers so that
 * their saved state has somewhere to go.
 */
#include "model/race/messages/RaceMessageBoard.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/CarMessageTriggers.h"
#include "model/race/messages/SessionMessageTriggers.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

namespace {

// An empty queue gives nullopt. The message is moved out before its slot is erased, and the others
// move up in their order.
std::optional<RaceMessage> TakeFirstMessage(std::vector<RaceMessage>& queue) {
    if (queue.empty()) return std::nullopt;
    RaceMessage first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

}  // namespace

// Both are defined here because the header only declares RaceMessageTrigger, and destroying the
// owned triggers needs the whole type.
RaceMessageBoard::RaceMessageBoard() = default;
RaceMessageBoard::~RaceMessageBoard() = default;

void RaceMessageBoard::RegisterTriggers() {
    // Clear also lowers `active`, so it has to come before the flag is raised below.
    Clear();
    CreateTriggers();
    for (const auto& trigger : triggers) trigger->Refresh();
    seatEnabled.fill(true);
    active = true;
}

void RaceMessageBoard::CreateTriggers() {
    triggers.clear();
    // Serialise names each trigger by its place in this list, so a new order would hand saved
    // state to the wrong one: NeutralisationMessageTrigger, the fifth, is stored as "trigger4".
    triggers.push_back(std::make_unique<CarConditionMessageTrigger>(*this));
    triggers.push_back(std::make_unique<IncidentMessageTrigger>(*this));
    triggers.push_back(std::make_unique<FuelMessageTrigger>(*this));
    triggers.push_back(std::make_unique<RunWideMessageTrigger>(*this));
    triggers.push_back(std::make_unique<NeutralisationMessageTrigger>(*this));
    triggers.push_back(std::make_unique<PracticeRadioTrigger>(*this));
    triggers.push_back(std::make_unique<TyreMessageTrigger>(*this));
    triggers.push_back(std::make_unique<TyreAdviceMessageTrigger>(*this));
    triggers.push_back(std::make_unique<TeamOrderMessageTrigger>(*this));
}

void RaceMessageBoard::Update() {
    if (Game::Current().clock->IsPaused()) return;
    for (const auto& trigger : triggers) trigger->Update();
}

void RaceMessageBoard::OnSessionFinishing() {
    for (const auto& trigger : triggers) trigger->Refresh();
    // No car leaves the garage once the flag is out, so a call that asks for one more run there is past doing.
    if (RaceSession::Current().IsRace()) return;
    for (int seat = 0; seat < RaceCarRegistry::kCarsPerTeam; ++seat) {
        const DriverCar* car = Game::Current().raceCars->GetPlayerCar(seat);
        if (car && car->sessionStateMachine->IsState(CarSessionStateId::Idle)) seatQueues.at(seat).clear();
    }
}

void RaceMessageBoard::OnSessionEnded() {
    Clear();
}

void RaceMessageBoard::Clear() {
    triggers.clear();
    generalQueue.clear();
    for (auto& queue : seatQueues) queue.clear();
    active = false;
}

void RaceMessageBoard::OnCarEnteredPits(DriverCar& car) {
    if (!car.IsPlayerCar()) return;
    // Emptied ahead of the triggers, so that a call one of them queues in answer to the pit entry
    // is kept.
    seatQueues.at(car.seat).clear();
    for (const auto& trigger : triggers) trigger->OnCarEnteredPits(car);
}

void RaceMessageBoard::OnCarLeftPits(DriverCar& car) {
    if (!car.IsPlayerCar()) return;
    seatQueues.at(car.seat).clear();
    for (const auto& trigger : triggers) trigger->OnCarLeftPits(car);
}

void RaceMessageBoard::OnCarRetired(const DriverCar& car) {
    if (car.IsPlayerCar()) seatQueues.at(car.seat).clear();
}

void RaceMessageBoard::AnnounceContact(DriverCar& first, DriverCar& second) {
    RaceEventAnnouncer::AnnounceContact(*this, first, second);
}

// The queue is found by seat alone, with no check of the team, so the car must be one of the
// player's.
void RaceMessageBoard::DropCallsForCar(const DriverCar& car, RadioIcon icon) {
    std::erase_if(seatQueues.at(car.seat), [icon](const RaceMessage& message) { return message.iconKind == icon; });
}

void RaceMessageBoard::QueueForCar(RaceMessage message) {
    if (const DriverCar& car = *message.car; IsSeatEnabled(car)) seatQueues[car.seat].push_back(std::move(message));
}

void RaceMessageBoard::QueueGeneral(RaceMessage message) {
    if (IsSeatEnabled(*message.car)) generalQueue.push_back(std::move(message));
}

void RaceMessageBoard::SetSeatEnabled(const DriverCar& car, bool enabled) {
    seatEnabled.at(car.seat) = enabled;
}

bool RaceMessageBoard::IsSeatEnabled(const DriverCar& car) const {
    return seatEnabled.at(car.seat);
}

// The pointer leads into the queue and is good only until that queue changes. GetCountForCar
// checks the seat's range, which covers the unchecked index.
const RaceMessage* RaceMessageBoard::PeekForCar(const DriverCar& car) const {
    return GetCountForCar(car) > 0 ? &seatQueues[car.seat].front() : nullptr;
}

std::optional<RaceMessage> RaceMessageBoard::DequeueForCar(const DriverCar& car) {
    return TakeFirstMessage(seatQueues.at(car.seat));
}

int RaceMessageBoard::GetCountForCar(const DriverCar& car) const {
    return Count(seatQueues.at(car.seat));
}

std::optional<RaceMessage> RaceMessageBoard::DequeueGeneral() {
    return TakeFirstMessage(generalQueue);
}

void RaceMessageBoard::Serialise(Archive& archive) {
    archive("generalQueue", generalQueue)("seatQueues", seatQueues)("seatEnabled", seatEnabled)("active", active);
    // `active` must have been read by now, and the triggers must exist before the loop below can
    // fill them.
    if (archive.IsLoading() && active) CreateTriggers();
    for (int i = 0; i < Count(triggers); ++i) archive("trigger" + std::to_string(i), *triggers[i]);
}

}  // namespace undercut
