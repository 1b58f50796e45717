import QtQuick
import Undercut

// Fades its item in when it is activated, and out into the state "Closed" when the flag "Open" is lowered.
StateAnimator {
    property Item moved: item // Grows into place.
    readonly property real openness: state === "Opening" ? eased : state === "Closing" ? 1 - eased : state === "Closed" ? 0 : 1

    states: [
        { name: "Opening", seconds: 0.2, when: "Open", next: "Shown" },
        { name: "Shown" },
        { name: "Closing", seconds: 0.15, unless: "Open", next: "Closed" },
        { name: "Closed" }
    ]
    raised: ["Open"]
    onOpennessChanged: {
        item.opacity = openness
        moved.scale = 0.95 + 0.05 * openness
    }
}
