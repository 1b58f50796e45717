import QtQuick
import QtQuick.Layouts
import Undercut

// Items one below the other.
ColumnLayout {
    spacing: Theme.gap
}
