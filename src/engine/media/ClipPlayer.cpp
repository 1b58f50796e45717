/*
 * Loads a clip as a scene object and drives its time property frame by frame. Prepare posts the
 * load, Play lets Update advance the time, and Stop destroys the object and invalidates any
 * pending load.
 */
#include "engine/media/ClipPlayer.h"

#include <algorithm>

#include "base/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace undercut {

REGISTER_BEHAVIOUR(ClipPlayer);

void ClipPlayer::Prepare(const std::string& name, GameObject* target) {
    Stop();
    const Ref<GameObject> parent = target ? target : &GetGameObject();
    // The task carries the request number of its own Prepare. If a second Prepare raises it from 1
    // to 2, the first task finds a mismatch and loads nothing. The references are tested too,
    // since either object may be gone by then.
    World::Post([self = Ref<ClipPlayer>(this), asked = request, name, parent] {
        if (self && parent && self->request == asked) self->Load(name, *parent);
    });
}

void ClipPlayer::Load(const std::string& name, GameObject& target) {
    try {
        clip = Prefab::Named(name).Instantiate(&target);
    } catch (const std::runtime_error& error) {
        failed.Emit(error.what());
        return;
    }
    seconds = 0;
    duration = clip->GetProperty("duration").ToFloat();
    prepared.Emit();
}

void ClipPlayer::Play() {
    // Without a loaded clip this does nothing, so callers wait for prepared.
    playing = static_cast<bool>(clip);
}
void ClipPlayer::Pause() {
    playing = false;
}

void ClipPlayer::Stop() {
    ++request;
    playing = false;
    if (GameObject* shown = std::exchange(clip, nullptr)) shown->Destroy();
}

void ClipPlayer::Update() {
    if (!playing || !clip) return;
    seconds += Time::UnscaledDeltaTime();
    clip->SetProperty("time", std::min(seconds, duration));
    if (seconds < duration) return;
    // The state is settled before ended is raised, so a listener can call Play or Stop and have it
    // last.
    seconds = 0;
    playing = loop;
    ended.Emit();
}

void ClipPlayer::OnDestroy() {
    Stop();
}

}  // namespace undercut
