import QtQuick

// The settings of the blur towards the top and bottom of the picture. QtViewport sets them from the pass of a
// camera's screen effect.
QtObject {
    property bool active: false
    readonly property bool needsDepth: false

    property real topBlur
    property real bottomBlur
    property real blurSize: 2 // Canvas units.
}
