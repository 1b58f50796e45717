import QtQuick
import Undercut

// Square icons on black, one where its pixels meet the window's and one between them at one and a half pixels a unit.
Rectangle {
    width: 1280
    height: 720
    color: "black"

    Icon { x: 100; y: 100; size: 48; name: "stop"; color: "white" }
    Icon { x: 301; y: 301; size: 48; name: "stop"; color: "white" }
}
