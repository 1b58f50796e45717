#pragma once

namespace undercut {

enum class GameModeId { None = 0, Boot = 1, Splash = 2, SceneLoad = 3, FrontEnd = 4, Play = 5, LoadSave = 6, Save = 7 };

/// What the program as a whole is doing; exactly one mode is current.
class GameMode {
public:
    virtual ~GameMode() = default;

    virtual GameModeId GetId() const = 0;
    virtual void Enter(GameModeId /*previous*/) {}
    virtual void Exit(GameModeId /*next*/) {}
    virtual void Update() {}
};

}  // namespace undercut
