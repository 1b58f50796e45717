/*
 * Keeps a behaviour's callbacks in step with its object's state. WakeIfDue runs Awake once, and
 * SyncRunning compares the wanted state with `running` and calls OnEnable or OnDisable when they
 * differ. Both set their flag before the callback, and Invoke logs a std::exception that leaves
 * it, so a callback that throws is not run again for the same change. Coroutines depend on the
 * object's activity and not on the enabled flag: disabling the behaviour alone leaves them going.
 */
#include "engine/scene/Behaviour.h"

#include <map>

#include "base/Log.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/World.h"

namespace undercut {
namespace {

std::map<std::string, BehaviourRegistry::Factory, std::less<>>& BehaviourFactories() {
    // Created on first use, so that static initialisers in other source files can register
    // whatever order they run in.
    static std::map<std::string, BehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::Wire(Fields&) {}

GameObject& Behaviour::GetGameObject() const {
    return Required(gameObject);
}
Transform& Behaviour::GetTransform() const {
    return GetGameObject().transform;
}
void Behaviour::SetActive(bool active) {
    GetGameObject().SetActive(active);
}
bool Behaviour::IsActiveSelf() const {
    return GetGameObject().IsActiveSelf();
}

void Behaviour::SetProperty(std::string_view property, const Value& value) {
    GetGameObject().SetProperty(property, value);
}

void Behaviour::SetEnabled(bool isEnabled) {
    if (!destroyed) SetEnabledNow(isEnabled);
}

void Behaviour::SetEnabledNow(bool isEnabled) {
    if (enabled == isEnabled) return;
    enabled = isEnabled;
    // Without an object there is nothing to call or run yet; the flag is simply kept.
    if (!gameObject) return;
    Invoke(&Behaviour::OnEnabledChanged);
    SyncRunning();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && gameObject && gameObject->IsActiveInHierarchy();
}

Ref<RunningCoroutine> Behaviour::StartCoroutine(Coroutine routine) {
    if (!GetGameObject().IsActiveInHierarchy()) {
        Log::Warning("A coroutine cannot start on the inactive object ", gameObject->GetPath());
        return nullptr;
    }
    const auto started = std::make_shared<RunningCoroutine>(std::move(routine));
    // Listed before its first run, so that stopping all coroutines during that run reaches this
    // one too.
    coroutines.push_back(started);
    started->Resume();
    if (started->HasEnded()) std::erase(coroutines, started);
    return started.get();
}

void Behaviour::StopCoroutine(const Ref<RunningCoroutine>& routine) {
    RunningCoroutine* target = routine;
    if (!target) return;
    target->Stop();
    std::erase_if(coroutines, [target](const auto& entry) { return entry.get() == target; });
}

void Behaviour::StopAllCoroutines() {
    // The list is emptied first, so the loop walks a vector that nothing else can change.
    for (const auto& routine : std::exchange(coroutines, {})) routine->Stop();
}

void Behaviour::ResumeCoroutines() {
    // The copy keeps a coroutine alive while it stops itself.
    for (const auto& routine : std::vector(coroutines)) routine->Resume();
    std::erase_if(coroutines, [](const auto& routine) { return routine->HasEnded(); });
}

void Behaviour::Invoke(void (Behaviour::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        Log::Warning("That exception left a behaviour of ", gameObject->GetPath());
    }
}

void Behaviour::WakeIfDue() {
    if (awake || !gameObject->IsActiveInHierarchy()) return;
    awake = true;
    Invoke(&Behaviour::Awake);
}

void Behaviour::SyncRunning() {
    // Done even for a disabled behaviour, as long as it is awake and its object is active.
    if (awake && gameObject->IsActiveInHierarchy()) World::Schedule(*this);
    const bool due = awake && IsActiveAndEnabled();
    if (due != running) {
        running = due;
        Invoke(due ? &Behaviour::OnEnable : &Behaviour::OnDisable);
    }
    if (!gameObject->IsActiveInHierarchy() && !coroutines.empty()) StopAllCoroutines();
}

bool BehaviourRegistry::Add(std::string_view type, Factory factory) {
    // A second class of the same name is refused: the first factory stays and the result is false.
    return BehaviourFactories().emplace(type, factory).second;
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view type) {
    const auto entry = BehaviourFactories().find(type);
    return entry == BehaviourFactories().end() ? nullptr : entry->second();
}

}  // namespace undercut
