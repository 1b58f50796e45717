import QtQuick
import QtQuick.Layouts
import Undercut

// One line of text, which shrinks a little when it lacks room.
Text {
    property string textKey
    property bool styled // Set by the behaviour for a text with markup.

    function findLink(x, y) {
        return linkAt(x, y)
    }

    Layout.fillWidth: Layout.preferredWidth < 0
    color: Theme.text
    linkColor: Theme.link
    font.pixelSize: Theme.textSize
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(9, font.pixelSize * 0.6)
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    textFormat: styled ? Text.StyledText : Text.PlainText
    onTextKeyChanged: script.send("key", textKey)
    onLinkActivated: link => script.send("link", link)

    Script { id: script; type: "Label" }
}
