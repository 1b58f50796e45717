import QtQuick
import Undercut

// The first scene: what lives as long as the program.
Item {
    anchors.fill: parent

    // Off in the game: every exception is logged with its stack, and one that ends a single callback must not end
    // the career unsaved as well.
    Script { type: "QuitOnException"; fields: ({ quitEnabled: false }) }
    Script { type: "GestureEventHub" }
    Script { type: "PointerTracker" }
    Script { type: "TapPressRecognizer" }
    Script { type: "SwipeRecognizer" }
    Script { type: "DragRecognizer" }
    Script { type: "PinchTwistRecognizer" }
    Script { type: "UiManager" }
    Script { type: "App" }

    AudioCues {}
}
