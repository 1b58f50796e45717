/*
 * Keeps the scene names of each group of screens and tracks which scenes have been built. The
 * constructor reads the names from text files, Load merely lays out empty slots, and a scene is
 * built when Find first asks for it by name. Unload lets the screens release what they hold,
 * unloads the built scenes and drops the slots, after which Find knows those names only if another
 * loaded group lists them.
 */
#include "client/ui/navigation/ScreenGroups.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "client/services/NativeDialogs.h"
#include "engine/Ui.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

std::vector<std::string> ReadSceneLists(std::initializer_list<std::string_view> lists) {
    std::vector<std::string> names;
    for (const std::string_view list : lists) {
        const std::string path = fmt::format("screen-groups/{}.txt", list);
        const std::optional<std::string> text = Resources::LoadText(path);
        // Thrown out of the constructor, so no ScreenGroups ever exists with part of its names.
        if (!text) throw std::runtime_error(fmt::format("a file of the game is missing: {}", path));
        for (std::string& line : Strings::Split(*text, '\n')) {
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

void ScreenGroups::Load(ScreenGroup id) {
    Group& group = At(groups, id);
    if (group.loaded) return;
    group.loaded = true;
    for (const std::string& name : group.sceneNames) group.slots.push_back({name});
}

void ScreenGroups::Unload(ScreenGroup id) {
    Group& group = At(groups, id);
    if (!group.loaded) return;
    // The screens are told in a pass of their own, while the scenes of the whole group still
    // stand.
    for (const Slot& slot : group.slots) {
        if (slot.screen) slot.screen->Unload();
    }
    for (const Slot& slot : group.slots) {
        // Tests built and not screen, because a build that failed leaves no screen but may have
        // left its scene loaded.
        if (!slot.built) continue;
        // The persistent mark set by Build guards the root against unloading, so it is lifted
        // first.
        if (GameObject* root = Scenes::Find(slot.sceneName)) root->persistent = false;
        Scenes::Unload(slot.sceneName);
    }
    group.slots.clear();
    group.loaded = false;
}

bool ScreenGroups::IsLoaded(ScreenGroup id) const {
    return At(groups, id).loaded;
}

ScreenBase* ScreenGroups::Find(std::string_view name) {
    // A name can stand in two groups, as the hub's scenes do. The lowest id wins: with Hub (2) and
    // SeasonEnd (4) both loaded, the hub's slot answers.
    for (size_t id = 0; id < groups.size(); ++id) {
        for (Slot& slot : groups[id].slots) {
            if (slot.sceneName != name) continue;
            if (!slot.built) Build(slot, static_cast<ScreenGroup>(id));
            // Null if the build failed, now or on an earlier call.
            return slot.screen.Get();
        }
    }
    return nullptr;
}

bool ScreenGroups::Lists(std::string_view name) const {
    // Builds nothing, unlike Find, and stays true for a scene whose build failed. Groups that are
    // not loaded have no slots and so do not count.
    return std::ranges::any_of(groups, [&](const Group& group) {
        return std::ranges::any_of(group.slots, [&](const Slot& slot) { return slot.sceneName == name; });
    });
}

void ScreenGroups::Build(Slot& slot, ScreenGroup id) {
    slot.built = true;  // A scene that fails is not tried again until its group is loaded anew.
    try {
        // A copy the console loaded holds no data and would stay laid over the screens for good.
        Scenes::Unload(slot.sceneName);
        GameObject& root = Scenes::Load(slot.sceneName, false);
        root.persistent = true;  // Against the console, as the screens know no way back to an unloaded scene.
        ScreenBase* screen = root.GetComponent<ScreenBase>();
        if (!screen) return Log::Error("The scene ", slot.sceneName, " holds no screen");
        // Stored before SetupCanvases, so that a Find of this name made during set-up gets the
        // screen; built is already true by then, so it does not start a second build.
        slot.screen = screen;
        screen->groupIndex = id;
        screen->SetupCanvases();
    } catch (const std::exception& error) {
        // Without its screen the game cannot go on, so the player is told which file to blame.
        Log::Exception(error);
        TextArgs::text2 = slot.sceneName;
        TextArgs::text3 = error.what();
        NativeDialogs::ShowMessage(Localisation::GetText("Screen.Failed.Title"),
                                   Localisation::GetText("Screen.Failed.Message"));
    }
}

const std::vector<std::string>& ScreenGroups::GetSceneNames(ScreenGroup id) const {
    // Also answers for a group that is not loaded, since the names are read in the constructor and
    // Unload keeps them.
    return At(groups, id).sceneNames;
}

}  // namespace undercut
