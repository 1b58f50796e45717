/*
 * Drives the object tree frame by frame from one shared `WorldState`. `Schedule` lists behaviours,
 * and `Step` walks that list once for each kind of callback. Destruction is only queued during the
 * frame and carried out at its end by `DeleteDestroyed`, after which `DropIdleBehaviours` shortens
 * the list. List and queues hold `Ref`s, which are tested before use because their targets may
 * have gone.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"

namespace undercut {
namespace {

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Ref<Behaviour>> scheduled;  // The behaviours of active objects, in the order of activation.
    std::vector<Ref<GameObject>> destroyed;
    std::vector<Ref<Behaviour>> destroyedBehaviours;
    std::vector<std::function<void()>> posted;
};

WorldState& TheWorld() {
    // Never deleted: at exit, what the behaviours' destructors would use may be gone already.
    static WorldState* state = new WorldState;
    return *state;
}

// A match on this level wins over a deeper one. Below it, the first object's whole subtree is
// searched before the second's. An inactive object hides everything under it.
template <class Predicate>
GameObject* FindActive(const std::vector<GameObject*>& objects, const Predicate& matches) {
    for (GameObject* object : objects) {
        if (object->IsActiveSelf() && matches(*object)) return object;
    }
    for (GameObject* object : objects) {
        if (!object->IsActiveSelf()) continue;
        if (GameObject* match = FindActive(object->GetChildren(), matches)) return match;
    }
    return nullptr;
}

}  // namespace

void World::Step(float seconds) {
    Time::Advance(seconds);
    Input::BeginFrame();
    // The queue is taken out before it is run, so a call that posts another leaves it for the next
    // frame.
    for (const auto& call : std::exchange(TheWorld().posted, {})) Guarded(call);
    Scenes::ProcessLoads();

    StartNewcomers();
    ForEachRunning(&Behaviour::FixedUpdate);
    ForEachRunning(&Behaviour::Update);
    auto& scheduled = TheWorld().scheduled;
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Behaviour* behaviour = scheduled[i];
        // Unlike `ForEachRunning`, this does not ask whether the behaviour is started or running.
        if (behaviour && !behaviour->coroutines.empty()) behaviour->ResumeCoroutines();
    }
    // Behaviours scheduled since the first pass get their Start here, as `ForEachRunning` would
    // otherwise skip them in LateUpdate and Render.
    StartNewcomers();
    ForEachRunning(&Behaviour::LateUpdate);
    ForEachRunning(&Behaviour::Render);

    DeleteDestroyed();
    DropIdleBehaviours();
}

void World::Post(std::function<void()> call) {
    TheWorld().posted.push_back(std::move(call));
}

void World::Clear() {
    // An OnDestroy may create new roots, so this repeats until none is left. The lists are cleared
    // afterwards because those callbacks may also schedule or post.
    while (!Roots().empty()) {
        const std::vector<GameObject*> roots = GetRoots();
        // Newest first, so that the application's own objects outlast the screens that use them.
        std::for_each(roots.rbegin(), roots.rend(), [](GameObject* root) { root->Destroy(); });
        DeleteDestroyed();
    }
    TheWorld().scheduled.clear();
    TheWorld().posted.clear();
    Scenes::Forget();
    Input::Reset();
}

std::vector<GameObject*> World::GetRoots() {
    std::vector<GameObject*> roots;
    for (const auto& root : Roots()) roots.push_back(root.get());
    return roots;
}

GameObject* World::Find(std::string_view name) {
    return FindActive(GetRoots(), [name](const GameObject& object) { return object.name == name; });
}

void World::NotifyPause(bool paused) {
    // Walks a copy, since a callback that schedules a behaviour could reallocate the list under
    // the iterators.
    for (const Ref<Behaviour>& behaviour : std::vector(TheWorld().scheduled)) {
        if (behaviour && behaviour->running) Guarded([&] { behaviour->OnApplicationPause(paused); });
    }
}

void World::NotifyQuit() {
    // Without this, behaviours that have not started yet would miss the quit callback.
    StartNewcomers();
    ForEachRunning(&Behaviour::OnApplicationQuit);
}

void World::Guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

std::vector<std::unique_ptr<GameObject>>& World::Roots() {
    return TheWorld().roots;
}

void World::Schedule(Behaviour& behaviour) {
    // The flag keeps a behaviour from being listed twice. `DropIdleBehaviours` lowers it on
    // removal, so that a later activation can list it again.
    if (!std::exchange(behaviour.scheduled, true)) TheWorld().scheduled.emplace_back(behaviour);
}

void World::ScheduleDestruction(GameObject& object) {
    TheWorld().destroyed.emplace_back(object);
}

void World::ScheduleDestruction(Behaviour& behaviour) {
    TheWorld().destroyedBehaviours.emplace_back(behaviour);
}

// The loops go by index because a callback may schedule more behaviours.
void World::StartNewcomers() {
    auto& scheduled = TheWorld().scheduled;
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Behaviour* behaviour = scheduled[i];
        if (!behaviour || behaviour->started || !behaviour->running) continue;
        // Set before the call, so that a pass entered from within Start does not start it again.
        behaviour->started = true;
        behaviour->Invoke(&Behaviour::Start);
    }
}

void World::ForEachRunning(void (Behaviour::*callback)()) {
    auto& scheduled = TheWorld().scheduled;
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Behaviour* behaviour = scheduled[i];
        if (behaviour && behaviour->started && behaviour->running) behaviour->Invoke(callback);
    }
}

void World::DropIdleBehaviours() {
    std::erase_if(TheWorld().scheduled, [](const Ref<Behaviour>& entry) {
        Behaviour* behaviour = entry;
        if (!behaviour) return true;
        // A disabled behaviour keeps its place while its object is active; only inactivity in the
        // hierarchy removes it.
        behaviour->scheduled = behaviour->gameObject->IsActiveInHierarchy();
        return !behaviour->scheduled;
    });
}

void World::DeleteDestroyed() {
    for (const Ref<Behaviour>& behaviour : std::exchange(TheWorld().destroyedBehaviours, {})) {
        if (behaviour) behaviour->gameObject->DeleteComponent(*behaviour);
    }
    // An OnDestroy may destroy further objects. They land in a fresh queue, which the next round
    // takes.
    while (!TheWorld().destroyed.empty()) {
        const std::vector<Ref<GameObject>> batch = std::exchange(TheWorld().destroyed, {});
        // OnDestroy runs for the whole batch before anything is detached, so the callbacks can
        // still reach the batch's other objects. Lowering `awake` keeps it to one call, even if a
        // parent and its child are both in the batch.
        for (const Ref<GameObject>& object : batch) {
            if (!object) continue;
            for (Behaviour* behaviour : object->CollectBehaviours(true)) {
                if (std::exchange(behaviour->awake, false)) behaviour->Invoke(&Behaviour::OnDestroy);
            }
        }
        for (const Ref<GameObject>& object : batch) {
            // Tested again because an object may have gone since the first pass.
            if (object) object->Detach();
        }
    }
}

}  // namespace undercut
