import QtQuick
import Undercut

// A turning 3D trophy that fills this item. Wire it as a Ref<TrophyModelView>.
Item {
    Script { type: "TrophyModelView" }

    implicitWidth: 360
    implicitHeight: 360
}
