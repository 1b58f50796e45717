#pragma once

#include "base/Vector.h"
#include "engine/UiFwd.h"

namespace undercut {

class Camera;

enum class ScreenAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// An offset points into the screen from an edge, and right or down from the middle.
namespace ScreenAnchorUtil {

Vector2 GetScreenPoint(ScreenAnchor anchor, Vector2 screenSize, Vector2 offset);
/// Moves an object of the 3D world to where the camera sees it at the anchor, keeping its depth.
void PlaceAtAnchor(Transform& target, ScreenAnchor anchor, const Camera& camera, Vector2 offset = {});

}  // namespace ScreenAnchorUtil

/// Keeps the edge of its object, rather than its centre, at an anchor of the first active camera's picture.
class ScreenAnchorFitter : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Apply();

    ScreenAnchor anchor = ScreenAnchor::TopLeft;
    Vector2 offset;
    bool offsetInPercent = false;  // A percent is a whole number of units.
    bool applyOnlyOnStart = true;
    Ref<GameObject> measureTarget;  // Its own object unless set.

protected:
    void Start() override;
    void Update() override;
};

}  // namespace undercut
