import QtQuick
import Undercut

SeriesClip { tier: 2; textStem: "Championship.Lowest"; metal: "#ee9455"; field: "#4a2118" }
