import QtQuick
import Undercut

// The captions above a table; give them the widths of the rows' cells.
TableRow {
    implicitHeight: 28
    color: "transparent"
}
