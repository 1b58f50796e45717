/*
 * Places objects of the 3D world at one of nine points of a camera's picture. An anchor and an
 * offset become a screen point, the point a direction from the camera, and the direction a
 * position at the object's present depth. The fitter does this twice, the second time with half
 * the mesh's size on screen added to the offset.
 */
#include "tools/components/ScreenAnchor.h"

#include "base/Lists.h"
#include "engine/Ui.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace undercut {

namespace {

enum class Side { Start, Middle, End };

// The anchors are numbered row by row, three to a row: BottomCenter is 7, so its column is 7 % 3 =
// 1, Middle, and its row 7 / 3 = 2, End. Reordering the enum breaks both functions.
Side ColumnOf(ScreenAnchor anchor) {
    return static_cast<Side>(ToInt(anchor) % 3);
}
Side RowOf(ScreenAnchor anchor) {
    return static_cast<Side>(ToInt(anchor) / 3);
}

Vector2 MeasureOnScreen(const MeshRenderer& renderer, const Camera& camera) {
    // The first vertex replaces both infinities; a mesh without vertices would leave them, so
    // Apply rules that out first.
    Vector2 least = Vector2::One * Math::Infinity, most = -least;
    for (const Mesh::Vertex& vertex : renderer.GetMesh()->vertices) {
        const Vector2 point = renderer.GetTransform().TransformPoint(vertex.position).XY();
        least = Vector2::Min(least, point);
        most = Vector2::Max(most, point);
    }
    return (camera.WorldToScreenPoint(Vector3(most)) - camera.WorldToScreenPoint(Vector3(least))).XY();
}

}  // namespace

REGISTER_BEHAVIOUR(ScreenAnchorFitter);

Vector2 ScreenAnchorUtil::GetScreenPoint(ScreenAnchor anchor, Vector2 size, Vector2 offset) {
    const std::array xs{offset.x, std::floor(size.x / 2) + offset.x, size.x - offset.x};
    // Screen y grows upwards, so the top row subtracts the offset. For a size of 800 by 600 and an
    // offset of (10, 20), TopLeft is (10, 580) and MiddleCenter (410, 280).
    const std::array ys{size.y - offset.y, std::floor(size.y / 2) - offset.y, offset.y};
    return {At(xs, ColumnOf(anchor)), At(ys, RowOf(anchor))};
}

void ScreenAnchorUtil::PlaceAtAnchor(Transform& target, ScreenAnchor anchor, const Camera& camera, Vector2 offset) {
    // A value outside the enum sends the object to the world's origin.
    if (anchor < ScreenAnchor::TopLeft || anchor > ScreenAnchor::BottomRight) return target.SetPosition(Vector3::Zero);
    const Rect screen = camera.GetScreenRect();
    const Transform& eye = camera.GetTransform();
    const Vector3 direction =
        camera.ScreenPointToDirection(screen.Min() + GetScreenPoint(anchor, screen.Size(), offset));
    const float depth = target.GetPosition().z - eye.GetPosition().z;
    // Dividing by the part of the direction that points forward makes the object land at the
    // wanted depth, not at that distance along a slanted ray: for a depth of 8 and a part of 0.8
    // the factor is 10.
    target.SetPosition(eye.GetPosition() + direction * (depth / Vector3::Dot(direction, eye.Forward())));
}

void ScreenAnchorFitter::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, anchor, offset, offsetInPercent, applyOnlyOnStart, measureTarget);
}

void ScreenAnchorFitter::Apply() {
    const Camera& camera = Required(World::FindOfType<Camera>());
    // This placement stands when there is no mesh to measure.
    ScreenAnchorUtil::PlaceAtAnchor(GetTransform(), anchor, camera, offset);
    const auto* renderer = (measureTarget ? *measureTarget : GetGameObject()).GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh() || renderer->GetMesh()->vertices.empty()) return;

    const Vector2 percent = camera.GetScreenRect().Size() / 100;
    // On a picture 1930 wide a percent is 19 units, so an offset of 5 gives 95.
    const Vector2 units =
        offsetInPercent ? Vector2::Scale(offset, {std::floor(percent.x), std::floor(percent.y)}) : offset;
    // Half the size moves the centre inwards: an object 100 wide with an offset of 10 is centred
    // at 60, its edge at 10.
    Vector2 fitted = units + MeasureOnScreen(*renderer, camera) / 2;
    // On a middle axis the object is centred, without its offset.
    if (ColumnOf(anchor) == Side::Middle) fitted.x = 0;
    if (RowOf(anchor) == Side::Middle) fitted.y = 0;
    ScreenAnchorUtil::PlaceAtAnchor(GetTransform(), anchor, camera, fitted);
}

void ScreenAnchorFitter::Start() {
    if (applyOnlyOnStart) Apply();
}

void ScreenAnchorFitter::Update() {
    if (!applyOnlyOnStart) Apply();
}

}  // namespace undercut
