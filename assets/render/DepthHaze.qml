import QtQuick

// The settings of the depth haze, which the surfaces apply per vertex: every face is flat, and software rendering
// pays by the pixel. QtViewport sets them from the pass of a camera's depth effect.
QtObject {
    property bool active: false
    readonly property bool needsDepth: true // Without the camera's depth the pass is left out.

    property vector4d hazeColour
    property vector4d glareColour
    property real clearAir
    property real density
    property real clearAirPerHeight
    property vector4d lightDirection: Qt.vector4d(0, -1, 0, 0)
    property vector4d hazeFloor
    property vector4d cameraPosition
    property real glareFocus: 1
    property real glareStrength
    property matrix4x4 frustumCorners
    property real thinningRate
    property real greatestHaze: 1

    // The corner rays as the way straight ahead and the half-width and half-height of the view, each over the far
    // distance, worked out once for every vertex: before the perspective divide a point (x, y, _, w) lies at
    // rayAhead * w + rayRight * x + rayUp * y from the camera.
    readonly property vector4d farCentre: frustumCorners.row(0).plus(frustumCorners.row(1)).plus(frustumCorners.row(2))
                                                                .plus(frustumCorners.row(3)).times(0.25)
    readonly property real farDistance: Math.max(farCentre.length(), 1e-6)
    readonly property vector3d rayAhead: farCentre.toVector3d().times(1 / farDistance)
    readonly property vector3d rayRight: frustumCorners.row(1).plus(frustumCorners.row(2)).minus(frustumCorners.row(0))
                                                           .minus(frustumCorners.row(3)).times(0.25 / farDistance).toVector3d()
    readonly property vector3d rayUp: frustumCorners.row(0).plus(frustumCorners.row(1)).minus(frustumCorners.row(2))
                                                        .minus(frustumCorners.row(3)).times(0.25 / farDistance).toVector3d()
    // Towards the sun, across the ground.
    readonly property vector2d sunBearing: Qt.vector2d(-lightDirection.x, -lightDirection.z).normalized()
}
