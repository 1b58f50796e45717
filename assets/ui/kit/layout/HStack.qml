import QtQuick
import QtQuick.Layouts
import Undercut

// Items side by side.
RowLayout {
    spacing: Theme.gap
}
