import QtQuick
import Undercut

Column {
    width: parent.width

    Script { type: "LapsRemainingLabel"; fields: ({ lapsText: body.label, displaySeconds: 8 }) }

    NoticePill { id: body; icon: "loop"; visible: false }
}
