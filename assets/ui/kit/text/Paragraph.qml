import QtQuick
import Undercut

// Text that wraps and grows downwards. Given a fixed height, set `fontSizeMode: Text.Fit`.
Label {
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    verticalAlignment: Text.AlignTop
    lineHeight: 1.15
}
