import QtQuick
import Undercut

// Timed states that the `Animator` behaviour plays. Draw them from `state` and `progress` or `eased`.
// Each entry of `states` has a name, and any of: seconds, loop, trigger, when, unless, next, branchOn, branchTo.
Script {
    property var states: []
    property var raised: [] // The flags that start true.
    property string state
    property real progress // 0 to 1 through the current state.
    readonly property real eased: 1 - Math.pow(1 - progress, 3)

    type: "Animator"
    fields: ({ states: states, raised: raised })
}
