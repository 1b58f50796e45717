import QtQuick
import Undercut

// A `RatingGauge` of the way to the next development point. It keeps one colour, as a short way is not a bad one.
Ring {
    color: Theme.positive
    fill: follower.fill

    Script { type: "RatingGauge"; fields: ({ fillImage: follower, text: null }) }

    Bar { id: follower; visible: false }
}
