#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/UiFwd.h"
#include "engine/scene/Prefab.h"
#include "geometry_tests/common/SceneRegistry.h"

namespace undercut {
class Camera;
class LineDrawer;
class MeshRenderer;
}  // namespace undercut

namespace undercut::geometry_tests {

/// The viewer's window: lists the scenes, opens one under an orbiting camera, draws its gizmo pass every frame,
/// lets its handles be dragged, turned and edited, and shows its settings and its log.
class GeometryViewer : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Closes the open scene and opens this one; false if there is none of that name.
    bool Open(const std::string& sceneName);
    /// Aims the camera: angles in degrees, distance in metres.
    void SetView(float yaw, float pitch, float distance);

protected:
    void Start() override;
    void Update() override;

private:
    /// One editable row of the settings panel.
    struct FieldRow {
        TestFields::Target target;
        Ref<InputField> input;
    };

    void BuildSceneList();
    /// Lists the handles again when the scene made or dropped some, as a test does with each new point set.
    void FollowObjectList();
    void BuildObjectList();
    void Select(GameObject* handle);
    void RebuildFields();
    void RefreshFieldTexts();
    void ApplySelectedTransform();
    void HandlePointer();
    void PlaceCamera();
    void DrawPass();
    void DrawHandles(LineDrawer& lines);
    /// What the open scene lets one take and move, in the order of the scene.
    std::vector<GameObject*> Handles() const;
    GameObject* FindHandleAt(Vector2 screenPoint) const;

    Prefab sceneButtonPrefab;
    Prefab fieldPrefab;
    Ref<GameObject> sceneRows;
    Ref<GameObject> objectRows;
    Ref<GameObject> fieldRows;
    Ref<GameObject> view;
    Ref<Label> sceneTitle;
    Ref<Label> logText;

    Ref<GameObject> stage;
    Ref<GameObject> sceneRoot;
    Ref<Camera> camera;
    Ref<LineDrawer> lines;
    Ref<MeshRenderer> solids;
    Ref<GeometryTestBase> test;
    Ref<GameObject> selected;
    std::vector<Ref<GameObject>> listedHandles;  // What the object list shows, in its order.
    TestFields testFields;
    std::vector<FieldRow> fieldRowsShown;
    Vector3 selectedPosition, selectedAngles, selectedScale;

    std::vector<std::string> passLog;  // What the last gizmo pass logged.
    std::vector<std::string> errors;   // Each error since the scene opened, once, in the order first seen.
    std::vector<std::string> history;  // What was logged outside the gizmo passes, newest last.
    std::unique_ptr<LogListener> listener;
    bool inPass = false;
    bool planar = false;  // The open scene's, whose handles are dragged and turned in the plane z = 0.

    float yaw = 30, pitch = 25, distance = 12;
    Vector3 target{0, 0, 0};
    Ref<GameObject> dragged;
    float dragDepth = 0;
    bool orbiting = false;
    Vector2 lastMouse;
};

}  // namespace undercut::geometry_tests
