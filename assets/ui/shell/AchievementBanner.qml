import QtQuick
import Undercut

// Slides in from the right edge just below the top bar, waits, and leaves: the controls of the bars stay in sight.
Card {
    readonly property real shown: animator.state === "In" ? animator.eased : animator.state === "Shown" ? 1
                                : animator.state === "Out" ? 1 - animator.eased : 0

    x: parent ? parent.width - shown * (width + Theme.margin) : 0
    y: Theme.barHeight + Theme.smallGap
    z: Layer.Banner
    width: 400
    height: 64
    color: Theme.raised

    Script { type: "AchievementBanner" }
    StateAnimator {
        id: animator
        states: [
            { name: "In", seconds: 0.3, next: "Shown" },
            { name: "Shown", seconds: 3, next: "Out" },
            { name: "Out", seconds: 0.3, next: "Closed" },
            { name: "Closed" }
        ]
    }

    HStack {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Icon { name: "emoji_events"; size: 36; color: Theme.accent }
        VStack {
            spacing: 0

            Caption { textKey: "Achievement.Unlocked" }
            Strong { id: nameText }
        }
    }
}
