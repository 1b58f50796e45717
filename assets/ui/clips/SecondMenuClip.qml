import QtQuick
import Undercut

// A still, quiet ground for screens that are full of text.
Clip {
    Backdrop {}
    ClipSlash { x: 900; width: 700; color: "#04ffffff" }
    ClipSlash { x: 1130; width: 170; color: Theme.withAlpha(Theme.accent, 0.05) }
    ClipSlash { x: 1320; width: 44; color: Theme.withAlpha(Theme.accent, 0.05) }
}
