/*
 * Finds the QML files below the resource folder `ui` and any extra folders, and makes each one
 * usable in two ways. RegisterFileType turns it into a QML type, so that other files can name it,
 * and FindPrefab wraps it for the game. The constructor does the registering, so the types are
 * known before the first file is compiled.
 */
#include "engine/qt/SceneFiles.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <set>

#include "base/Log.h"
#include "base/Resources.h"
#include "engine/qt/RasterItems.h"
#include "engine/qt/SceneBuilder.h"
#include "engine/qt/Script.h"

namespace undercut {
namespace {

constexpr const char* QmlModule = "Undercut";
constexpr std::string_view ThemeName = "Theme";

QUrl FileUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

void RegisterNativeTypes() {
    qmlRegisterType<Script>(QmlModule, 1, 0, "Script");
    qmlRegisterType<SpriteItem>(QmlModule, 1, 0, "SpriteItem");
    qmlRegisterType<RingItem>(QmlModule, 1, 0, "RingItem");
    qmlRegisterType<PolylineItem>(QmlModule, 1, 0, "PolylineItem");
}

// Registrations last for the whole process, which in a test sees many windows.
void RegisterFileType(const std::string& name, const std::filesystem::path& path) {
    static std::set<std::string> registered;
    if (registered.empty()) RegisterNativeTypes();
    // A name that is already registered keeps its first path, also for a later SceneFiles.
    if (!registered.insert(name).second) return;
    if (name == ThemeName) {
        // A singleton has one instance for the whole engine, which the files that use it share.
        qmlRegisterSingletonType(FileUrl(path), QmlModule, 1, 0, name.c_str());
    } else {
        qmlRegisterType(FileUrl(path), QmlModule, 1, 0, name.c_str());
    }
}

}  // namespace

SceneFiles::SceneFiles(QQmlEngine& engine, const std::vector<std::string>& extraFolders) : engine(engine) {
    // This folder comes first, so its file wins over one of the same name in an extra folder.
    AddFolder(Resources::PathOf("ui"));
    for (const std::string& folder : extraFolders) AddFolder(folder);
}

void SceneFiles::AddFolder(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".qml") continue;
        const std::string name = entry.path().stem().string();
        if (files.try_emplace(name, File{entry.path()}).second) {
            RegisterFileType(name, entry.path());
        } else {
            Log::Error("Two scene files are named ", name);
        }
    }
}

Prefab SceneFiles::FindPrefab(const std::string& name) {
    const auto entry = files.find(name);
    if (entry == files.end()) return {};
    File& file = entry->second;
    // The engine as parent keeps the component alive, as the prefab needs, and later calls use it
    // again.
    if (!file.component) file.component = new QQmlComponent(&engine, FileUrl(file.path), &engine);
    return SceneBuilder::PrefabOf(*file.component, name);
}

std::vector<std::string> SceneFiles::NamesIn(const std::string& folder) const {
    // The empty last part adds a separator, so the folder `card` does not match files in `cards`.
    const std::string prefix = (Resources::PathOf("ui") / folder / "").string();
    std::vector<std::string> names;
    for (const auto& [name, file] : files) {
        if (name != ThemeName && file.path.string().starts_with(prefix)) names.push_back(name);
    }
    return names;
}

}  // namespace undercut
