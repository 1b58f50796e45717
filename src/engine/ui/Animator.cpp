/*
 * Steps an animator through its list of states. Commands look for a state through `EnterFirst`,
 * and `Update` does the same by way of `Play` when the current state has run out. `Enter` then
 * sets the clock and gives the block the state's name, and `Draw` gives it the progress. Without a
 * block the states still run, but nothing is drawn.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Visual.h"

namespace undercut {
namespace {

// A slow frame, such as the one that builds a screen, must not swallow a short animation.
constexpr float LongestAnimatorStep = 1.0f / 15;

}  // namespace

REGISTER_BEHAVIOUR(Animator);

void Animator::State::Wire(Fields& fields) {
    WIRE(fields, name, seconds, loop, trigger, when, unless, next, branchOn, branchTo);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Wire(Fields& fields) {
    WIRE(fields, states, raised);
    block = fields.GetBlock();
    // Comes after the block is fetched, so that the block receives the first state.
    Restart();
}

void Animator::Define(std::vector<State> newStates, std::vector<std::string> raisedFlags) {
    states = std::move(newStates);
    raised = std::move(raisedFlags);
    Restart();
}

template <class Predicate>
bool Animator::EnterFirst(Predicate matches, float normalisedTime) {
    // The order of the list decides when several states match. False means no match or an inactive
    // object.
    const auto state = std::find_if(states.begin(), states.end(), matches);
    if (state == states.end() || !GetGameObject().IsActiveInHierarchy()) return false;
    Enter(state - states.begin(), normalisedTime);
    return true;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (EnterFirst([trigger](const State& state) { return state.trigger == trigger; })) return;
    EnterFirst([](const State& state) { return state.trigger == kAnyTrigger; });
}

void Animator::SetBool(std::string_view flag, bool value) {
    // Setting a flag to the value it has enters nothing, so repeated calls do not restart a state.
    if (!GetGameObject().IsActiveInHierarchy() || GetBool(flag) == value) return;
    flags[std::string(flag)] = value;
    EnterFirst([&](const State& state) { return (value ? state.when : state.unless) == flag; });
}

bool Animator::GetBool(std::string_view flag) const {
    const auto entry = flags.find(flag);
    return entry != flags.end() && entry->second;
}

void Animator::Play(std::string_view state, float normalisedTime) {
    EnterFirst([state](const State& candidate) { return candidate.name == state; }, normalisedTime);
}

const std::string& Animator::GetState() const {
    static const std::string none;
    return states.empty() ? none : states[current].name;
}

float Animator::GetNormalisedTime() const {
    // A state without a duration counts as played, so `Update` can leave it on its first frame.
    return states.empty() || states[current].seconds <= 0 ? 1 : elapsed / states[current].seconds;
}

void Animator::Update() {
    if (states.empty()) return;
    // The cap comes before the speed: a frame of 0.5 s adds about 0.067 s at speed 1, and twice
    // that at speed 2.
    elapsed += std::min(Time::UnscaledDeltaTime(), LongestAnimatorStep) * speed;
    Draw();
    const State& state = states[current];
    // The flag is read afresh each frame, so its value when the time runs out picks the successor.
    const std::string& next = GetBool(state.branchOn) ? state.branchTo : state.next;
    if (!next.empty() && GetNormalisedTime() >= 1) Play(next);
}

// Restarting on the way out lets a command given during the next activation stand, whoever is enabled first.
void Animator::OnDisable() {
    if (!GetGameObject().IsActiveInHierarchy()) Restart();
}

void Animator::Restart() {
    flags.clear();
    for (const std::string& flag : raised) flags[flag] = true;
    // Calls `Enter` directly because `EnterFirst` would refuse while the object is inactive, as it
    // is when `OnDisable` restarts.
    if (!states.empty()) Enter(0, 0);
}

void Animator::Enter(std::size_t index, float normalisedTime) {
    current = index;
    elapsed = normalisedTime * states[current].seconds;
    if (block) block->Set("state", GetState());
    Draw();
}

void Animator::Draw() {
    const float time = GetNormalisedTime();
    // At a time of 2.25 a looping state shows 0.25, while any other stays at 1.
    const float progress = states[current].loop ? std::fmod(time, 1.0f) : std::min(time, 1.0f);
    // Only a changed progress is sent, so a finished state that does not loop costs no further
    // updates.
    if (block && std::exchange(drawnProgress, progress) != progress) block->Set("progress", progress);
}

}  // namespace undercut
