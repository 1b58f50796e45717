#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/ui/navigation/ScreenBase.h"
#include "engine/scene/Coroutine.h"

namespace undercut {

/// The screens that are loaded, in the groups that assets/screen-groups lists. A scene may stand in several groups
/// as long as those are never loaded together.
class ScreenGroups {
public:
    ScreenGroups();

    /// Ends at once for a group that is loaded or loading.
    Coroutine Load(ScreenGroup id);
    /// Leaves a group that is still loading alone.
    void Unload(ScreenGroup id);
    bool IsLoaded(ScreenGroup id) const;
    bool IsAnyLoading() const;

    std::vector<ScreenBase*> GetScreens() const;
    ScreenBase* Find(std::string_view name) const;
    const std::vector<std::string>& GetSceneNames(ScreenGroup id) const;

private:
    enum class Status { Unloaded, Loading, Loaded };
    struct Group {
        std::vector<std::string> sceneNames;
        std::vector<Ref<ScreenBase>> screens;
        Status status = Status::Unloaded;
    };

    void RegisterSceneScreens(const std::string& sceneName, ScreenGroup id);

    std::array<Group, 6> groups;
};

}  // namespace undercut
