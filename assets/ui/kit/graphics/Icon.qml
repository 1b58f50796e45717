import QtQuick
import Undercut

// A Material icon by its name. From code, its sprite is "icon:" and the name.
Picture {
    property string name
    property int size: 24

    implicitWidth: size
    implicitHeight: size
    source: name === "" ? "" : "icon:" + name
    color: Theme.quietText
}
