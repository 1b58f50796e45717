import QtQuick
import Undercut

// Labels that have the height for two lines but not the width for their words.
Column {
    Label { id: words; wraps: true; width: 110; height: 44; text: "Several short words" }
    Label { id: longWord; wraps: true; width: 90; height: 44; text: "Einarbeitungsprogramm" }
    Label { id: oneLine; width: 90; height: 44; text: "Einarbeitungsprogramm" }
}
