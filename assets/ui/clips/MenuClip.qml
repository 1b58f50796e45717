import QtQuick
import Undercut

// Two cars trading the lead, beside the main menu.
Clip {
    id: root

    readonly property real phase: time / duration
    readonly property real sway: Math.sin(2 * Math.PI * phase)
    readonly property real roadY: Math.round(height / 2 + 150)

    duration: 12

    Backdrop {}
    ClipSlash { x: 800; width: 800; color: "#05ffffff" }
    ClipSlash { x: 1010; width: 210; color: Theme.withAlpha(Theme.accent, 0.9) }
    ClipSlash { x: 1240; width: 50; color: Theme.withAlpha(Theme.accent, 0.5) }
    ClipSlash { x: 1310; width: 18; color: Theme.withAlpha(Theme.accent, 0.25) }
    // Streaks of air. Each crosses a whole number of times, so that the loop has no seam.
    Repeater {
        model: [[-300, 7, 120], [-250, 11, 200], [-140, 13, 160], [34, 17, 240], [70, 19, 150], [110, 23, 200]]

        Rectangle {
            readonly property real travel: (root.phase * modelData[1] + index * 0.37) % 1

            x: root.width - travel * 720
            y: root.roadY + modelData[0]
            width: modelData[2]
            height: 2
            color: Theme.text
            opacity: 0.28 * Math.sin(Math.PI * travel)
        }
    }
    ClipCar {
        x: 740 - 36 * root.sway
        y: root.roadY - 290
        width: 480
        livery: "Stripe"
        paint: ["#2f7fd0", "#f0f0f0", "#12284a", "#2f7fd0"]
        wheelAngle: root.time * 420
    }
    ClipCar {
        x: 598 + 14 * root.sway
        y: root.roadY - height
        width: 660
        livery: "Arrow"
        paint: ["#e5383f", "#f0f0f0", "#2c3448", "#e5383f"]
        wheelAngle: root.time * 420
    }
}
