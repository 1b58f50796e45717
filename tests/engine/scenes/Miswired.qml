import QtQuick
import Undercut

// Wrong in each way that a block can be.
Item {
    Script { type: "MiswiredPanel"; fields: ({ delay: "soon", dealy: 1 }) }
    Script { type: "NoSuchPanel" }
    Rectangle { id: okButton }
}
