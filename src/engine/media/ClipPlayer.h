#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Plays a video clip: a scene file with the kit's `Clip` as its root, drawn from the time that this player feeds it.
class ClipPlayer : public Behaviour {
public:
    /// Loads the clip into `target` (null: the player's own object) and raises `prepared` or `failed` on a later frame.
    void Prepare(const std::string& name, GameObject* target = nullptr);
    /// Starts or resumes the prepared clip.
    void Play();
    void Pause();
    /// Removes the clip, or abandons its preparation.
    void Stop();
    bool IsPlaying() const { return playing; }

    Signal<> prepared;
    /// Raised at every end of a looping clip.
    Signal<> ended;
    Signal<const std::string&> failed;
    bool loop = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Load(const std::string& name, GameObject& target);

    Ref<GameObject> clip;
    int request = 0;  // Counts preparations, so that an abandoned one is recognised.
    float seconds = 0;
    float duration = 0;
    bool playing = false;
};

}  // namespace undercut
