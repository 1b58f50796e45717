import QtQuick
import Undercut

SeriesClip { tier: 0; textStem: "Championship.Top"; metal: "#fcbf0f"; field: "#2a1f4d" }
