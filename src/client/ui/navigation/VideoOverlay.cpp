/*
 * Switches the backdrop between the plain object, two looping clips and the 3D track view.
 * PlayVideo first returns everything to the plain state and then turns on what the kind asks for,
 * so nothing of the previous backdrop carries over. UiManager calls it during a swap, after the
 * new screen has become current, which the letterbox test relies on.
 */
#include "client/ui/navigation/VideoOverlay.h"

#include "client/app/App.h"
#include "client/scene/SceneView.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "engine/media/ClipPlayer.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(VideoOverlay);

void VideoOverlay::Wire(Fields& fields) {
    WIRE(fields, plainObject, narrowAspectObject);
    for (auto [name, player] : {std::pair{"firstVideo", &firstVideo}, {"secondVideo", &secondVideo}}) {
        Ref<GameObject> surface;
        // Looks up the surface by its field name; the player is then taken from that object, or
        // added to it.
        fields(name, surface);
        *player = surface->GetOrAddComponent<ClipPlayer>();
    }
}

void VideoOverlay::Awake() {
    const auto prepare = [this](ClipPlayer& player, const std::string& clip) {
        player.loop = true;
        // Connected before Prepare, so the signal cannot be missed. A clip may be chosen before it
        // is ready; it then starts here, but only if it is still the one shown.
        player.prepared.Connect(*this, [this, &player] {
            if (shownVideo == &player) player.Play();
        });
        player.Prepare(clip);
    };
    prepare(*firstVideo, "MenuClip");
    prepare(*secondVideo, "SecondMenuClip");
    ResetBackground();
}

void VideoOverlay::PlayVideo(BackgroundKind kind) {
    ResetBackground();
    if (kind == BackgroundKind::MenuClip) ShowClip(*firstVideo);
    if (kind == BackgroundKind::SecondClip) ShowClip(*secondVideo);
    if (kind == BackgroundKind::TrackFlyby) ShowTrack(ViewKind::Flyby);
    if (kind == BackgroundKind::TrackLive) ShowTrack(ViewKind::Live);
    if (kind == BackgroundKind::TrackOrbit) ShowTrack(ViewKind::Orbit);
    ShowNarrowAspectObject();
}

void VideoOverlay::Update() {
    ShowNarrowAspectObject();
}

void VideoOverlay::ShowNarrowAspectObject() {
    const ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen();
    narrowAspectObject->SetActive(ScreenBase::IsNarrowScreen() && screen && screen->showLetterbox);
}

void VideoOverlay::ResetBackground() {
    shownVideo = nullptr;
    for (ClipPlayer* player : {firstVideo.Get(), secondVideo.Get()}) {
        player->Pause();
        player->GetGameObject().SetDrawn(false);
    }
    plainObject->SetActive(true);
    // The session is touched only when a game exists; the main menu can run without one.
    if (Game::HasGame()) RaceSession::Current().SetTrackVisible(false);
    App::get_Instance().sceneView->SetVisible(false);
}

void VideoOverlay::ShowTrack(ViewKind view) {
    // Without a game or a ready view, the plain object from the reset stays on.
    if (!Game::HasGame() || !RaceSession::Current().IsViewReady()) return;
    plainObject->SetActive(false);
    RaceSession::Current().SetTrackVisible(true);
    App::get_Instance().sceneView->SetVisible(true, view);
}

void VideoOverlay::ShowClip(ClipPlayer& player) {
    shownVideo = player;
    player.GetGameObject().SetDrawn(true);
    player.Play();
}

}  // namespace undercut
