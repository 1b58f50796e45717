import QtQuick
import QtQuick.Layouts
import Undercut

// One line of text, which shrinks a little when it lacks room, but not below the size of a caption. With `wraps`
// set it fills its box with lines first, breaking a word only where it would not fit even at the smallest size.
Text {
    id: root

    property string textKey
    property bool styled // Set by the behaviour for a text with markup.
    property bool wraps
    // The width of the widest word at the smallest size, the words split at spaces and soft hyphens, after hyphens, and
    // after a slash that a digit does not follow ("Gehalt/Rennen"), where the line breaker may break too; "1/2" stays whole.
    readonly property real widestWord: !wraps ? 0 : Math.max(0, ...text.replace(/-/g, "- ").replace(/\/(?=[^\d\s])/g, "/ ").split(/[\s\u00ad]+/).map(word => smallest.advanceWidth(word)))
    // Whether each word fits across the box at the smallest size.
    readonly property bool wordsFit: widestWord <= width

    function findLink(x, y) {
        return linkAt(x, y)
    }

    Layout.fillWidth: Layout.preferredWidth < 0
    color: Theme.text
    linkColor: Theme.link
    font.pixelSize: Theme.textSize
    fontSizeMode: wraps ? Text.Fit : Text.HorizontalFit
    minimumPixelSize: Math.min(font.pixelSize, Math.max(Theme.captionSize, font.pixelSize * 0.6))
    wrapMode: !wraps ? Text.NoWrap : wordsFit ? Text.WordWrap : Text.Wrap
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    textFormat: styled ? Text.StyledText : Text.PlainText
    onTextKeyChanged: script.send("key", textKey)
    onLinkActivated: link => script.send("link", link)

    FontMetrics {
        id: smallest
        font { family: root.font.family; weight: root.font.weight; capitalization: root.font.capitalization; letterSpacing: root.font.letterSpacing; pixelSize: root.minimumPixelSize }
    }
    Script { id: script; type: "Label" }
}
