#include "client/ui/navigation/ScreenGroups.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace undercut {

namespace {

std::vector<std::string> ReadSceneLists(std::initializer_list<std::string_view> lists) {
    std::vector<std::string> names;
    for (const std::string_view list : lists) {
        const std::string text = Resources::LoadText(fmt::format("screen-groups/{}.txt", list)).value();
        for (std::string& line : Strings::Split(text, '\n')) {
            if (!line.empty() && line[0] != '#') names.push_back(std::move(line));
        }
    }
    return names;
}

}  // namespace

ScreenGroups::ScreenGroups() {
    At(groups, ScreenGroup::Boot).sceneNames = ReadSceneLists({"boot"});
    At(groups, ScreenGroup::Menu).sceneNames = ReadSceneLists({"menu"});
    At(groups, ScreenGroup::Hub).sceneNames = ReadSceneLists({"hub"});
    At(groups, ScreenGroup::Race).sceneNames = ReadSceneLists({"race"});
    At(groups, ScreenGroup::SeasonEnd).sceneNames = ReadSceneLists({"hub", "season-end"});
    At(groups, ScreenGroup::SingleEvent).sceneNames = ReadSceneLists({"single-event"});
}

Coroutine ScreenGroups::Load(ScreenGroup id) {
    Group& group = At(groups, id);
    if (group.status != Status::Unloaded) co_return;
    group.status = Status::Loading;
    std::vector<Wait> loads;
    for (const std::string& name : group.sceneNames) loads.push_back(Scenes::LoadAsync(name, false));
    if (!loads.empty()) co_await loads.back();  // They finish in order.
    for (const std::string& name : group.sceneNames) World::Guarded([&] { RegisterSceneScreens(name, id); });
    group.status = Status::Loaded;
}

void ScreenGroups::RegisterSceneScreens(const std::string& sceneName, ScreenGroup id) {
    const GameObject* root = Scenes::Find(sceneName);
    ScreenBase* screen = root ? root->GetComponent<ScreenBase>() : nullptr;
    if (!screen) return Log::Error("The scene ", sceneName, " holds no screen");
    At(groups, id).screens.emplace_back(screen);
    screen->groupIndex = id;
    screen->SetupCanvases();
}

void ScreenGroups::Unload(ScreenGroup id) {
    Group& group = At(groups, id);
    if (group.status != Status::Loaded) return;
    for (const auto& screen : group.screens) {
        if (screen) screen->Unload();
    }
    for (const std::string& name : group.sceneNames) Scenes::Unload(name);
    group.screens.clear();
    group.status = Status::Unloaded;
}

bool ScreenGroups::IsLoaded(ScreenGroup id) const {
    return At(groups, id).status == Status::Loaded;
}

bool ScreenGroups::IsAnyLoading() const {
    return std::ranges::any_of(groups, [](const Group& group) { return group.status == Status::Loading; });
}

std::vector<ScreenBase*> ScreenGroups::GetScreens() const {
    std::vector<ScreenBase*> all;
    for (const Group& group : groups) all.insert(all.end(), group.screens.begin(), group.screens.end());
    std::erase(all, nullptr);  // The console can unload a single scene.
    return all;
}

ScreenBase* ScreenGroups::Find(std::string_view name) const {
    for (ScreenBase* screen : GetScreens()) {
        if (screen->GetName() == name) return screen;
    }
    return nullptr;
}

const std::vector<std::string>& ScreenGroups::GetSceneNames(ScreenGroup id) const {
    return At(groups, id).sceneNames;
}

}  // namespace undercut
