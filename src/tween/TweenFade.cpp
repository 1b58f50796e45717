/*
 * Keeps at most one live fade overlay, a GUITexture object placed at the given depth. The shorter
 * creators fill in a default depth or a black screen-sized texture and pass on to the fullest one.
 * The setters and the destroyer go through GetFadeOverlay, so they do nothing once the overlay is
 * gone.
 */
#include "base/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GuiElements.h"
#include "tween/Tween.h"

namespace undercut {

GameObject* Tween::CreateFadeOverlay(std::shared_ptr<const Texture> texture, int depth) {
    // Null means that an overlay is already up; it keeps its texture and depth.
    if (GetFadeOverlay()) return nullptr;
    GameObject& overlay = GameObject::Create("Screen fade");
    overlay.transform.localPosition = {0.5f, 0.5f, static_cast<float>(depth)};
    auto& picture = overlay.AddComponent<GUITexture>();
    picture.texture = std::move(texture);
    // Alpha 0: the overlay starts out invisible.
    picture.colour = {0.5f, 0.5f, 0.5f, 0};
    cameraFadeObject = overlay;
    return &overlay;
}

GameObject* Tween::CreateFadeOverlay(std::shared_ptr<const Texture> texture) {
    return CreateFadeOverlay(std::move(texture), TweenDefaults::Get().fadeObjectDepth);
}

GameObject* Tween::CreateFadeOverlay() {
    return CreateFadeOverlay(MakeSolidTexture(Color::Black));
}

GameObject* Tween::GetFadeOverlay() {
    GameObject* overlay = cameraFadeObject;
    // A destroyed overlay counts as none, so another can be created after it.
    return overlay && !overlay->IsDestroyed() ? overlay : nullptr;
}

void Tween::SetFadeOverlayDepth(int depth) {
    if (GameObject* overlay = GetFadeOverlay()) overlay->transform.localPosition.z = static_cast<float>(depth);
}

void Tween::SetFadeOverlayTexture(std::shared_ptr<const Texture> texture) {
    if (GameObject* overlay = GetFadeOverlay()) overlay->GetComponent<GUITexture>()->texture = std::move(texture);
}

void Tween::DestroyFadeOverlay() {
    if (GameObject* overlay = GetFadeOverlay()) overlay->Destroy();
}

std::shared_ptr<Texture> Tween::MakeSolidTexture(Color colour) {
    const Vector2 screen = SystemInfo::GetDisplaySize();
    auto texture = std::make_shared<Texture>();
    texture->width = static_cast<int>(screen.x);
    texture->height = static_cast<int>(screen.y);
    // Widened before multiplying, so the pixel count is not formed in int; 1920 by 1080 gives
    // 2073600 pixels.
    texture->pixels.assign(static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height),
                           colour);
    return texture;
}

}  // namespace undercut
