#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class ClipPlayer;
enum class ViewKind;

/// What lies behind the screens: the plain ground, one of two quiet clips, or the 3D view.
class VideoOverlay : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void PlayVideo(BackgroundKind kind);
    void ResetBackground();

protected:
    void Awake() override;
    /// Follows a window resized under the current screen.
    void Update() override;

private:
    void ShowClip(ClipPlayer& player);
    void ShowNarrowAspectObject();
    void ShowTrack(ViewKind view);

    Ref<GameObject> plainObject;
    Ref<GameObject> narrowAspectObject;
    Ref<ClipPlayer> firstVideo;
    Ref<ClipPlayer> secondVideo;
    Ref<ClipPlayer> shownVideo;
};

}  // namespace undercut
