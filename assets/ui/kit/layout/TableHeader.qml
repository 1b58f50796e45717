import QtQuick
import Undercut

// The captions above a table; give them the widths of the rows' cells.
TableRow {
    implicitHeight: Math.max(28, contentHeight)
    color: "transparent"
}
