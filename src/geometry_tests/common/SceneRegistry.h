#pragma once

#include <functional>
#include <string>
#include <vector>

#include "geometry_tests/common/GeometryTestBase.h"

namespace undercut::geometry_tests {

/// Where a handle of a test scene starts out.
struct HandlePlacement {
    Vector3 position{0, 0, 0};
    Vector3 angles{0, 0, 0};  // Euler angles, in degrees.
    Vector3 scale{1, 1, 1};
};

/// One test scene: a component with the handles that it reads, laid out so that the routine has something to show.
struct GeometryScene {
    using Builder = std::function<GeometryTestBase&(GameObject& root)>;

    std::string name;  // The component's.
    Builder build;
    bool drawsGizmos = true;  // False for a panel of settings and log lines alone.
    bool planar = false;      // Its handles stand for points and directions of the plane z = 0.
};

/// Every test scene, one per component, in the order of their names.
namespace SceneRegistry {

/// Registers a scene; returns true, for a static initialiser.
bool Add(GeometryScene scene);
const std::vector<GeometryScene>& All();
/// Null when there is no scene of that name.
const GeometryScene* Find(std::string_view name);

/// A new handle under `root`.
Handle MakeHandle(GameObject& root, const std::string& name, const HandlePlacement& placement);
/// Adds the component `T` to a new object under `root`.
template <class T>
T& AddTest(GameObject& root, const std::string& name) {
    return GameObject::Create(name, &root).AddComponent<T>();
}

/// A scene of the test `T` alone, which needs no handles.
template <class T>
bool AddPlain(const char* name, bool drawsGizmos = true) {
    return Add({name, [name](GameObject& root) -> GeometryTestBase& { return AddTest<T>(root, name); }, drawsGizmos});
}

}  // namespace SceneRegistry

}  // namespace undercut::geometry_tests
