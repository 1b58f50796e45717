import QtQuick
import Undercut

Column {
    width: parent.width

    Script { type: "RaceMessageBanner"; fields: ({ kindIcon: body.image, messageText: body.label }) }

    NoticePill { id: body; wraps: true; visible: false }
}
