import QtQuick
import Undercut

// A sponsor's logo on its plate, two wide to one high, or its square mark alone.
Picture {
    id: root

    property bool markOnly

    implicitWidth: markOnly ? 48 : 160
    implicitHeight: markOnly ? 48 : 80

    Script { type: "SponsorLogo"; fields: ({ markOnly: root.markOnly }) }
}
