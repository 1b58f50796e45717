#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// The screens that are loaded, in the groups that assets/screen-groups lists. A scene may stand in several groups
/// as long as those are never loaded together. A loaded group builds each of its scenes on the first lookup of it,
/// so that a switch costs only the screens that it shows.
class ScreenGroups {
public:
    ScreenGroups();

    void Load(ScreenGroup id);
    void Unload(ScreenGroup id);
    bool IsLoaded(ScreenGroup id) const;

    /// Builds the screen if its group is loaded and it has not been built yet. Null if no loaded group lists it, or
    /// its scene fails to load (which is logged).
    ScreenBase* Find(std::string_view name);
    /// Whether a loaded group lists the screen, built or not.
    bool Lists(std::string_view name) const;
    const std::vector<std::string>& GetSceneNames(ScreenGroup id) const;

private:
    struct Slot {
        std::string sceneName;
        Ref<ScreenBase> screen;
        bool built = false;
    };
    struct Group {
        std::vector<std::string> sceneNames;
        std::vector<Slot> slots;  // While loaded, one for each scene name.
        bool loaded = false;
    };

    void Build(Slot& slot, ScreenGroup id);

    std::array<Group, 6> groups;
};

}  // namespace undercut
