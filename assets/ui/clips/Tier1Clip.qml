import QtQuick
import Undercut

SeriesClip { tier: 1; textStem: "Championship.Middle"; metal: "#b9d4ee"; field: "#14467a" }
