import QtQuick
import QtQuick.Layouts
import Undercut

// A caption over the controls that it names.
VStack {
    property alias textKey: heading.textKey

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    spacing: 6

    Caption { id: heading }
}
