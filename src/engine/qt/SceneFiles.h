#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

class QQmlComponent;
class QQmlEngine;

namespace undercut {

/// The QML files of the game by their bare names. Each is also a type of the module `Undercut`.
class SceneFiles {
public:
    SceneFiles(QQmlEngine& engine, const std::vector<std::string>& extraFolders);

    /// Compiles the file on first use. Empty if there is none.
    Prefab FindPrefab(const std::string& name);
    std::vector<std::string> NamesIn(const std::string& folder) const;

private:
    struct File {
        std::filesystem::path path;
        QQmlComponent* component = nullptr;  // Owned by the engine.
    };

    void AddFolder(const std::filesystem::path& folder);

    QQmlEngine& engine;
    std::map<std::string, File> files;
};

}  // namespace undercut
