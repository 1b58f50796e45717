import QtQuick
import Undercut

// A country's flag, three wide to two high.
Picture {
    radius: height / 8
    implicitWidth: 36
    implicitHeight: 24

    Script { type: "CountryFlagImage" }
}
