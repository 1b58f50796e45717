#pragma once

namespace undercut {

/// The physics layers of the game's 3D scenes, as a `GameObject::layer`.
enum class SceneLayer {
    Default = 0,
    Tappable = 11,  // What the player may pick out of the 3D view with a tap.
};

}  // namespace undercut
