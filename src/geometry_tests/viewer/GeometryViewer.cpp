/*
 * Shows one registered scene at a time, with lists of scenes and handles, editable settings, the
 * test's drawing and its log. Open builds a scene under the stage and rebuilds the lists and
 * settings for it. Update then follows changes among the handles, applies pointer and keys, lets
 * the test draw and last copies values back into the fields; in this order a handle moved in a
 * frame is also drawn moved in that frame. The log listener shares the inPass flag with DrawPass,
 * which tells the messages of a drawing pass from others.
 */
#include "geometry_tests/viewer/GeometryViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Time.h"
#include "engine/Ui.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineDrawer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace undercut::geometry_tests {
namespace {

// Limits the stored errors and the history separately, and also the lines shown from one pass.
constexpr size_t kLogLines = 40;
constexpr float kPickRadius = 18;  // Canvas units from a handle within which a press takes it.
constexpr float kTurnStep = 90;    // Degrees a second while Q or E is held.

void DestroyChildren(GameObject& parent) {
    for (GameObject* child : parent.GetChildren()) child->Destroy();
}

/// The objects under `parent` that a scene reads as handles, the children of handles too, and the points that a test
/// made as its own children, which may be moved without changing what it drew; a test's own object is none of them.
void CollectHandles(const GameObject& parent, std::vector<GameObject*>& handles) {
    // Goes into every child, even one that is a test and so is not listed itself, which is how
    // points made below a test are found. A parent comes before its children, and FollowObjectList
    // compares the handles in this order.
    for (GameObject* child : parent.GetChildren()) {
        if (!child->GetComponent<GeometryTestBase>()) handles.push_back(child);
        CollectHandles(*child, handles);
    }
}

/// Two triangles a face, glowing in their own colour.
void AddQuad(std::vector<Mesh::Vertex>& out, const std::array<Vector3, 4>& q, Color colour) {
    // Two triangles for the front and the same two wound the other way for the back, so the face
    // is seen from both sides: 12 vertices a quad. The corners in q must run round the outline,
    // since a crosswise order would fold the quad over itself.
    for (int index : {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}) out.push_back({q[index], {}, colour});
}

// Rings run from pole to pole along y and sectors go round it, which makes 6 * 10 = 60 quads, or
// 720 vertices. The last sector's far side is at a full turn and so meets sector 0 without a wrap
// of the index. At the poles one side of a quad shrinks to a point.
void AddSolidSphere(std::vector<Mesh::Vertex>& out, Vector3 centre, float radius, Color colour) {
    constexpr int kRings = 6, kSectors = 10;
    const auto at = [&](int ring, int sector) {
        const float theta = Math::Pi * static_cast<float>(ring) / kRings;
        const float phi = 2 * Math::Pi * static_cast<float>(sector) / kSectors;
        return centre +
               Vector3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)} * radius;
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            AddQuad(out, {at(ring, sector), at(ring, sector + 1), at(ring + 1, sector + 1), at(ring + 1, sector)},
                    colour);
        }
    }
}

// Three circles, one about each axis. For axis 0 the cosine goes to y and the sine to z, while x
// stays 0; the remainder by 3 wraps the indices, so axis 2 uses x and y.
void AddWireSphere(LineDrawer& lines, Vector3 centre, float radius, Color colour) {
    constexpr int kSteps = 32;
    for (int axis = 0; axis < 3; ++axis) {
        for (int i = 0; i < kSteps; ++i) {
            const auto point = [&](int k) {
                const float angle = 2 * Math::Pi * static_cast<float>(k) / kSteps;
                Vector3 p{0, 0, 0};
                p[(axis + 1) % 3] = std::cos(angle) * radius;
                p[(axis + 2) % 3] = std::sin(angle) * radius;
                return centre + p;
            };
            lines.DrawLine(point(i), point(i + 1), colour);
        }
    }
}

void AddCube(std::vector<Mesh::Vertex>& out, LineDrawer& lines, const GizmoShape& cube) {
    std::array<Vector3, 8> corners;
    // Bits 0, 1 and 2 of i pick the side in x, y and z: corner 5, binary 101, lies at +x, -y, +z.
    // The table of faces below depends on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        corners[i] = cube.matrix.MultiplyPoint(
            cube.from + Vector3{cube.size.x * sign.x, cube.size.y * sign.y, cube.size.z * sign.z});
    }
    // Just the faces are see-through; the edges keep the shape's own colour.
    const Color face = cube.colour.WithAlpha(0.35f);
    // The faces at -z, +z, -y, +y, -x and +x. Each lists its corners round the outline, as AddQuad
    // needs: 0, 1, 3, 2 walks along edges, where 0, 1, 2, 3 would cut across the face.
    for (const auto& q : {std::array{0, 1, 3, 2}, std::array{4, 5, 7, 6}, std::array{0, 1, 5, 4},
                          std::array{2, 3, 7, 6}, std::array{0, 2, 6, 4}, std::array{1, 3, 7, 5}}) {
        AddQuad(out, {corners[q[0]], corners[q[1]], corners[q[2]], corners[q[3]]}, face);
        for (int k = 0; k < 4; ++k) lines.DrawLine(corners[q[k]], corners[q[(k + 1) % 4]], cube.colour);
    }
}

}  // namespace

REGISTER_BEHAVIOUR(GeometryViewer);

void GeometryViewer::Wire(Fields& fields) {
    WIRE(fields, sceneButtonPrefab, fieldPrefab, sceneRows, objectRows, fieldRows, view, sceneTitle, logText);
}

void GeometryViewer::Start() {
    stage = &GameObject::Create("GeometryStage");
    GameObject& cameraObject = GameObject::Create("GeometryCamera", stage.Get());
    camera = &cameraObject.AddComponent<Camera>();
    camera->stage = stage;
    camera->screen = view;
    camera->environment.background = Color::FromRgb(0x1c2029);
    GameObject& drawing = GameObject::Create("Gizmos", stage.Get());
    lines = &drawing.AddComponent<LineDrawer>();
    solids = &MeshRenderer::Create(drawing, "Solids", {}, Surface::Translucent);
    // Set up before the first Open, so that messages logged while that scene is built are caught.
    // Errors go to their own list whether or not a pass is running. Other entries go to passLog
    // during a pass, which is emptied at the next one, and to history at other times.
    listener = std::make_unique<LogListener>([this](const LogEntry& entry) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception || entry.type == LogType::Assert) {
            // A scene that fails the same ways at every frame says so once.
            if (std::ranges::find(errors, entry.text) != errors.end()) return;
            errors.push_back(entry.text);
            // Drops the oldest error. One that has been dropped counts as new if it comes up
            // again.
            if (errors.size() > kLogLines) errors.erase(errors.begin());
        } else if (inPass) {
            passLog.push_back(entry.text);
        } else {
            history.push_back(entry.text);
            if (history.size() > kLogLines) history.erase(history.begin());
        }
    });
    BuildSceneList();
    // The first picture, rather than a panel or a tool.
    if (!test) {
        const auto& scenes = SceneRegistry::All();
        const auto first = std::ranges::find_if(scenes, &GeometryScene::drawsGizmos);
        if (first != scenes.end()) Open(first->name);
    }
    // Also needed when no scene was opened, as the new camera has not been placed yet.
    PlaceCamera();
}

void GeometryViewer::BuildSceneList() {
    for (const GeometryScene& scene : SceneRegistry::All()) {
        Button& button = sceneButtonPrefab.Instantiate<Button>(sceneRows);
        button.GetGameObject().GetComponentInChildren<Label>()->SetLiteralText(scene.name);
        // Takes its own copy of the name, and Open looks the scene up by it at the click.
        button.OnClick(*this, [this, name = scene.name] { Open(name); });
    }
}

// An unknown name returns false and leaves the open scene as it is. The logs are emptied before
// the build and not after it, so that what the new scene logs while it is built stays visible.
// True means that the scene was found; the build runs guarded, and test is checked before its
// signal is connected.
bool GeometryViewer::Open(const std::string& sceneName) {
    const GeometryScene* scene = SceneRegistry::Find(sceneName);
    if (!scene) return false;
    if (sceneRoot) sceneRoot->Destroy();
    errors.clear();
    history.clear();
    passLog.clear();
    sceneRoot = &GameObject::Create(scene->name, stage.Get());
    planar = scene->planar;
    World::Guarded([&] { test = &scene->build(*sceneRoot); });
    if (test) test->fieldsChanged.Connect(*this, [this] { RebuildFields(); });
    sceneTitle->SetLiteralText(scene->name);
    selected = nullptr;
    BuildObjectList();
    // Rebuilds the settings through RebuildFields, now with the new test's own entries and none
    // for a handle.
    Select(nullptr);
    return true;
}

// Runs at every update but rebuilds the rows only when the handles differ from the listed ones in
// number, identity or order, because a rebuild destroys the buttons. This form of std::equal takes
// both ends and answers false for lists of different lengths.
void GeometryViewer::FollowObjectList() {
    const std::vector<GameObject*> handles = Handles();
    const bool same =
        std::equal(handles.begin(), handles.end(), listedHandles.begin(), listedHandles.end(),
                   [](GameObject* handle, const Ref<GameObject>& listed) { return handle == listed.Get(); });
    if (same) return;
    BuildObjectList();
    if (!selected) RebuildFields();  // The chosen handle may be among those dropped.
}

void GeometryViewer::BuildObjectList() {
    DestroyChildren(*objectRows);
    listedHandles.clear();
    if (!sceneRoot) return;
    for (GameObject* handle : Handles()) {
        listedHandles.emplace_back(handle);
        Button& button = sceneButtonPrefab.Instantiate<Button>(objectRows);
        button.GetGameObject().GetComponentInChildren<Label>()->SetLiteralText(handle->name);
        // The handle is fetched from its Ref at the click, and Select accepts null as no choice.
        button.OnClick(*this, [this, target = Ref<GameObject>(handle)] { Select(target.Get()); });
    }
}

// Copies the handle's transform into members that the input fields can edit;
// ApplySelectedTransform carries edits back. The copies must be filled before RebuildFields, which
// turns them into the rows' first texts. With null the old copies stay, but no row refers to them.
void GeometryViewer::Select(GameObject* handle) {
    selected = handle;
    if (handle) {
        selectedPosition = handle->transform.localPosition;
        selectedAngles = handle->transform.localRotation.EulerAngles();
        selectedScale = handle->transform.localScale;
    }
    RebuildFields();
}

// Rows for the chosen handle come first and the test's own settings after them, and the edit
// callback relies on that order. The entries refer to the members themselves, so a successful
// Parse changes a test's setting at once, whereas a handle's row changes just the copy and needs
// ApplySelectedTransform as well.
void GeometryViewer::RebuildFields() {
    DestroyChildren(*fieldRows);
    fieldRowsShown.clear();
    testFields = {};
    if (selected) {
        testFields.Add(selected->name + " position", selectedPosition)
            .Add(selected->name + " angles", selectedAngles)
            .Add(selected->name + " scale", selectedScale);
    }
    if (test) test->ListFields(testFields);
    for (const TestFields::Entry& entry : testFields.GetEntries()) {
        GameObject& row = fieldPrefab.Instantiate(fieldRows);
        row.GetComponentInChildren<Label>()->SetLiteralText(entry.name);
        InputField& input = *row.GetComponentInChildren<InputField>();
        input.SetTextWithoutNotify(TestFields::Format(entry.target));
        // The row is added at the end of the loop, so the size is the index of the row being made.
        // With a handle chosen, rows 0, 1 and 2 are its position, angles and scale.
        const bool isHandleField = selected && fieldRowsShown.size() < 3;
        input.editEnded.Connect(*this, [this, name = entry.name, target = entry.target,
                                        isHandleField](const std::string& text) {
            // A text that is no such value leaves the setting as it was, and says so.
            if (!TestFields::Parse(target, text)) {
                Log::WarningFormat("{} keeps {}: \"{}\" is no value for it", name, TestFields::Format(target), text);
            } else if (isHandleField) {
                ApplySelectedTransform();
            }
        });
        fieldRowsShown.push_back({entry.target, &input});
    }
}

void GeometryViewer::RefreshFieldTexts() {
    if (selected) {
        selectedPosition = selected->transform.localPosition;
        // Read back only once the test has turned the handle, so that angles typed in keep the form they were given.
        const Quaternion rotation = selected->transform.localRotation;
        // Compares rotations and not angles, since many angles give the same rotation: a typed 370
        // about y equals 10, the difference is 0, and the field goes on showing 370.
        if (Quaternion::Angle(rotation, Quaternion::Euler(selectedAngles)) > 0.01f)
            selectedAngles = rotation.EulerAngles();
        selectedScale = selected->transform.localScale;
    }
    for (const FieldRow& row : fieldRowsShown) {
        // A field with the focus is left alone, as this runs at every update and would overwrite
        // what is being typed.
        if (row.input && !row.input->IsFocused()) row.input->SetTextWithoutNotify(TestFields::Format(row.target));
    }
}

// Writes all three parts after an edit to any one; the other two carry what RefreshFieldTexts last
// read from the handle.
void GeometryViewer::ApplySelectedTransform() {
    if (!selected) return;
    selected->transform.localPosition = selectedPosition;
    selected->transform.localRotation = Quaternion::Euler(selectedAngles);
    selected->transform.localScale = selectedScale;
}

void GeometryViewer::SetView(float newYaw, float newPitch, float newDistance) {
    yaw = newYaw;
    // The pitch stops short of straight up or down, where yaw would merely spin the picture about
    // the line of sight. The distance below stays at 1 or more, so the eye cannot reach the target
    // and zooming, which multiplies it, cannot get stuck at zero.
    pitch = Math::Clamp(newPitch, -89, 89);
    distance = Math::Clamp(newDistance, 1, 200);
    PlaceCamera();
}

void GeometryViewer::PlaceCamera() {
    // A view set before Start has made the camera is kept in yaw, pitch and distance, and Start
    // applies it when it calls this.
    if (!camera) return;
    const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0);
    Transform& t = camera->GetTransform();
    t.SetRotation(rotation);
    // Backs the eye away from the target along the line of sight: with no yaw or pitch and a
    // distance of 10 it stands 10 units towards -z.
    t.SetPosition(target - rotation * Vector3{0, 0, 1} * distance);
}

std::vector<GameObject*> GeometryViewer::Handles() const {
    std::vector<GameObject*> handles;
    if (sceneRoot) CollectHandles(*sceneRoot, handles);
    return handles;
}

// Measures the gap on the screen, so the handle closest to the pointer wins however deep it lies.
// A point behind the camera can project into the view too, which the test for a positive z rules
// out. A gap of exactly kPickRadius misses, and of two equal gaps the first listed handle wins.
GameObject* GeometryViewer::FindHandleAt(Vector2 screenPoint) const {
    if (!sceneRoot) return nullptr;
    GameObject* nearest = nullptr;
    float best = kPickRadius;
    for (GameObject* handle : Handles()) {
        const Vector3 projected = camera->WorldToScreenPoint(handle->transform.GetPosition());
        const float gap = Vector2::Distance({projected.x, projected.y}, screenPoint);
        if (projected.z > 0 && gap < best) {
            best = gap;
            nearest = handle;
        }
    }
    return nearest;
}

void GeometryViewer::HandlePointer() {
    const Vector2 mouse = Input::GetMousePosition();
    const bool inView = camera->GetScreenRect().Contains(mouse) && !Input::IsPointerOverUi();
    // A press starts a drag when it hits a handle and an orbit otherwise. Either one lasts until
    // the button is released, even if the pointer leaves the view, because inView is asked just
    // for the press and the wheel.
    if (Input::WasMousePressed(MouseButton::Left) && inView) {
        dragged = FindHandleAt(mouse);
        if (dragged) {
            Select(dragged.Get());
            // The depth is fixed at the press, so a free drag moves the handle parallel to the
            // screen and not towards the eye or away from it.
            dragDepth = camera->WorldToScreenPoint(dragged->transform.GetPosition()).z;
        } else {
            orbiting = true;
        }
        lastMouse = mouse;
    }
    if (!Input::IsMouseHeld(MouseButton::Left)) {
        dragged = nullptr;
        orbiting = false;
    }
    if (dragged) {
        const Vector3 eye = camera->GetTransform().GetPosition();
        const Vector3 direction = camera->ScreenPointToDirection(mouse);
        if (planar) {
            // Where the pointer meets the plane, so that the handle stays under it and where its shape is drawn;
            // nothing moves while the view runs along the plane.
            const float distanceToPlane = -eye.z / direction.z;
            // The plane is z = 0, so an eye at z = -10 with a direction whose z is 0.5 meets it
            // after 20. A negative result would lie behind the eye. The division above comes
            // before this check, but its result is used only when the check passes.
            if (std::abs(direction.z) > 1e-3f && distanceToPlane > 0)
                dragged->transform.SetPosition(eye + direction * distanceToPlane);
        } else {
            // dragDepth is measured along the camera's forward, while the pointer's direction is
            // slanted against it. At 60 degrees the cosine is 0.5, so a depth of 10 takes 20 along
            // the ray.
            const float along = Vector3::Dot(direction, camera->GetTransform().Forward());
            if (along > 1e-3f) dragged->transform.SetPosition(eye + direction * (dragDepth / along));
        }
    } else if (orbiting) {
        const Vector2 delta = mouse - lastMouse;
        // 100 units of pointer travel turn the view by 30 degrees; SetView keeps the pitch in
        // range.
        SetView(yaw + delta.x * 0.3f, pitch - delta.y * 0.3f, distance);
    }
    lastMouse = mouse;
    // Each wheel step scales the distance by 0.9, so steps in and out cancel: 10 becomes 9, and a
    // step back gives 10 again, within SetView's limits.
    if (inView && Input::GetWheelDelta() != 0) SetView(yaw, pitch, distance * std::pow(0.9f, Input::GetWheelDelta()));

    // A Q or E typed into a setting is a letter of its text.
    const bool typing =
        std::ranges::any_of(fieldRowsShown, [](const FieldRow& row) { return row.input && row.input->IsFocused(); });
    if (selected && !typing && (Input::IsKeyHeld(Key::Q) || Input::IsKeyHeld(Key::E))) {
        // Scaled by the frame's time to keep the speed even: at 60 frames a second a frame turns
        // it by 1.5 degrees. Q wins when both keys are held.
        const float turn = (Input::IsKeyHeld(Key::Q) ? 1.0f : -1.0f) * kTurnStep * Time::UnscaledDeltaTime();
        // About the line of sight; in the plane, about its normal, turned towards the eye, so that the handle's
        // directions stay in the plane and turn the same way on the screen.
        const Vector3 forward = camera->GetTransform().Forward();
        const Vector3 axis = !planar ? forward : forward.z < 0 ? Vector3{0, 0, -1} : Vector3{0, 0, 1};
        // The new turn is multiplied on the left, so it is about the axis in the parent's space;
        // on the right it would be about the handle's own, already turned axis.
        selected->transform.localRotation = Quaternion::AngleAxis(turn, axis) * selected->transform.localRotation;
        selectedAngles = selected->transform.localRotation.EulerAngles();
    }
}

void GeometryViewer::Update() {
    if (!camera) return;
    FollowObjectList();
    HandlePointer();
    DrawPass();
    RefreshFieldTexts();
}

void GeometryViewer::DrawPass() {
    GizmoList gizmos;
    passLog.clear();
    if (test) {
        // Collects what the test draws while this object lives. The block closes before the list
        // is read below, which ends the recording first.
        GizmoRecording recording(gizmos);
        inPass = true;
        World::Guarded([&] { test->OnDrawGizmos(); });
        inPass = false;
    }
    // Lines go to the drawer one by one, while the faces of spheres and cubes are gathered here
    // into a single mesh.
    std::vector<Mesh::Vertex> triangles;
    for (const GizmoShape& shape : gizmos) {
        switch (shape.kind) {
            case GizmoShape::Kind::Line: lines->DrawLine(shape.from, shape.to, shape.colour); break;
            case GizmoShape::Kind::Sphere: AddSolidSphere(triangles, shape.from, shape.radius, shape.colour); break;
            case GizmoShape::Kind::WireSphere: AddWireSphere(*lines, shape.from, shape.radius, shape.colour); break;
            case GizmoShape::Kind::Cube: AddCube(triangles, *lines, shape); break;
        }
    }
    DrawHandles(*lines);
    // Set even when the list is empty, so that faces from the previous pass do not stay on the
    // screen.
    solids->SetMesh({Mesh::Topology::Triangles, std::move(triangles)});

    // Errors come first, then this pass in its own order, then the history with the newest at the
    // top. passLog is not trimmed as it grows, so the limit here keeps its first 40 lines.
    std::string text;
    for (const std::string& line : errors) text += "ERROR " + line + "\n";
    for (size_t i = 0; i < passLog.size() && i < kLogLines; ++i) text += passLog[i] + "\n";
    if (!history.empty()) text += "-- earlier --\n";
    for (auto line = history.rbegin(); line != history.rend(); ++line) text += *line + "\n";
    logText->SetLiteralText(text.empty() ? "(nothing logged)" : text);
}

void GeometryViewer::DrawHandles(LineDrawer& drawer) {
    // A small frame at each handle: right red, up green, forward blue; the chosen one longer.
    drawer.DrawLine({-50, 0, 0}, {50, 0, 0}, Color{0.3f, 0.3f, 0.3f, 0.6f});
    // With the line before it this marks the world's x and y axes, 50 units to each side of the
    // origin; they lie in the plane in which handles of planar scenes are dragged.
    drawer.DrawLine({0, -50, 0}, {0, 50, 0}, Color{0.3f, 0.3f, 0.3f, 0.6f});
    // Reads the transforms after the test has drawn, so a handle that was dragged, or moved by the
    // test itself, in this frame is marked at its new place.
    for (GameObject* handle : Handles()) {
        const Transform& t = handle->transform;
        const float size = handle == selected.Get() ? 0.6f : 0.3f;
        const Vector3 p = t.GetPosition();
        drawer.DrawLine(p, p + t.Right() * size, Color::Red);
        drawer.DrawLine(p, p + t.Up() * size, Color::Green);
        drawer.DrawLine(p, p + t.Forward() * size, Color::Cyan);
        drawer.DrawPoint(p, handle == selected.Get() ? Color::Yellow : Color::White);
    }
}

}  // namespace undercut::geometry_tests
