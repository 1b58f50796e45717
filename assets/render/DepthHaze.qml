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
}
