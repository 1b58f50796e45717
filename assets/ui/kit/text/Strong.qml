import QtQuick
import Undercut

// A line of text that stands out: a name in a row, a value beside its label.
Label {
    font.weight: Font.DemiBold
}
